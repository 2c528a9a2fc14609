#pragma once

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/collider.h"
#include "engine/scene/component_type.h"

namespace engine {

/// Counts the calls that it gets, and does at each what a test has told it to.
class Probe final : public Component {
public:
    /// For the calls that come before a test can reach the probe.
    static inline std::function<void(Probe&)> s_OnCreate;

    std::map<std::string, int> calls;
    std::map<std::string, Action> on;

    int amount = 0;
    Ref<Node> other;
    Ref<Collider> collider;
    Handler handler;

    void Ping() { Note("ping"); }

private:
    void Note(const std::string& call) {
        if (on[call]) on[call]();
        ++calls[call];
    }

    void OnCreate() override {
        if (const auto act = std::exchange(s_OnCreate, nullptr)) act(*this);
        Note("create");
    }
    void OnShow() override { Note("show"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void PhysicsStep() override { Note("physics"); }
    void FrameStep() override { Note("frame"); }
    void OnContactEnter(Collider&) override { Note("enter"); }
    void OnContactExit(Collider&) override { Note("exit"); }

    BOOST_DESCRIBE_CLASS(Probe, (Component), (amount, other, collider, handler, Ping), (), ())
};

class ProbeTest : public testing::Test {
protected:
    static Probe& AddProbe(Node* parent = nullptr) { return Node::Create("probe", parent).AddComponent<Probe>(); }

    /// A probe with a box of 10 by 10 around it.
    static Probe& AddBody(Vec2 position) {
        Probe& probe = AddProbe();
        probe.GetNode().SetLocalPosition(position);
        probe.GetNode().AddComponent<Collider>().size = {10, 10};
        return probe;
    }

    void Run(int frames) {
        while (frames-- > 0) m_Engine.Step();
    }

    Engine m_Engine{{}};
};

}  // namespace engine
