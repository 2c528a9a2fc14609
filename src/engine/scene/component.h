#pragma once

#include <cstdint>
#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace engine {

class Binder;
class Collider;
struct ComponentType;

/// One piece of behaviour on a node. It is running while it is enabled and its node is active.
///
/// A class that templates may name lists its fields and handlers with BOOST_DESCRIBE_CLASS and says
/// REGISTER_COMPONENT (engine/scene/register.h) in its source file.
class Component : public Object {
public:
    Node& GetNode() const { return *m_Node; }
    template <class T>
    T* GetComponent() const {
        return m_Node->GetComponent<T>();
    }

    /// Null for a class that is not registered.
    const ComponentType* Type() const;
    std::string_view ClassName() const;

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsRunning() const { return m_IsRunning; }
    /// Removes this component from its node.
    void Destroy();

    /// Runs the routine up to its first wait. It stops when the node is hidden, and does not start on a hidden one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_RoutineGeneration; }

    /// Calls a described handler after that much game time, also if the node is hidden meanwhile.
    void Invoke(std::string_view handler, float seconds);
    void Invoke(Action call, float seconds);
    /// Without a name: every delayed call of this component.
    void CancelInvoke(std::string_view handler = {});

    /// Another collider began or ceased to overlap one on this node.
    virtual void OnContactEnter(Collider&) {}
    virtual void OnContactExit(Collider&) {}

    /// The finger on a touch area of this node.
    virtual void OnPress(bool /*isPressed*/) {}
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnClick() {}

protected:
    /// The template's fields are all filled in: check them, and look up what they name.
    virtual void OnBind(Binder&) {}
    /// Once, when the whole template is bound, whether the node is active or not.
    virtual void OnCreate() {}
    /// Once, before the first FrameStep.
    virtual void OnStart() {}
    /// The node itself, rather than an ancestor, was switched on again. Comes before OnEnable.
    virtual void OnShow() {}
    /// The component began or ceased to run.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Not called when the whole game shuts down.
    virtual void OnDestroy() {}
    /// The game lost or regained focus.
    virtual void OnFocus(bool /*hasFocus*/) {}

private:
    friend class Node;
    friend class Scene;
    friend class Template;
    friend struct Task;

    enum kSTEP : std::uint8_t { Physics, Frame, Animation, kSTEP_COUNT };

    // The three steps of a frame, in their order. A component that does not override one drops out of its list.
    virtual void PhysicsStep() { m_Wants[Physics] = false; }
    virtual void FrameStep() { m_Wants[Frame] = false; }
    virtual void AnimationStep() { m_Wants[Animation] = false; }

    void NotifyCreate();
    void NotifyDestroy();
    void RefreshRunning();

    Node* m_Node = nullptr;
    std::int64_t m_ShownAtPass = 0;
    unsigned m_RoutineGeneration = 0;
    bool m_IsEnabled = true;
    bool m_IsRunning = false;
    bool m_IsCreated = false;
    bool m_IsStarted = false;
    bool m_IsDying = false;
    bool m_Wants[kSTEP_COUNT] = {true, true, true};
    bool m_IsListed[kSTEP_COUNT] = {};

    BOOST_DESCRIBE_CLASS(Component, (), (), (), ())
};

}  // namespace engine
