#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace engine {

class AssetStore;

/// The states of an Animator as an asset, so that figures of one template can move in different ways.
struct AnimatorController {
    static constexpr std::string_view kEXTENSION = ".controller";
    /// A controller may come from a server, and every animator that takes it reads it again: a larger one is broken.
    static constexpr std::size_t kMOST_BYTES = 1 << 20;
    static std::shared_ptr<AnimatorController> Decode(AssetStore&, const std::string& path, std::string bytes);

    std::string file;
    Json states;
};

/// Moves a figure through states, each a clip. It begins in the first, also whenever its own node is shown again. A
/// trigger leads from any state to the last one listed that answers to it; leaving a state undoes what it changed.
class Animator final : public Component {
public:
    /// Throws TemplateError if the controller names a node or a handler that this figure lacks.
    void SetController(std::shared_ptr<AnimatorController> next);
    const std::shared_ptr<AnimatorController>& GetController() const { return controller; }

    /// Takes effect in this frame's animation step, with the integers as they are then.
    void SetTrigger(std::string_view name);
    void SetTrigger(Enum auto name) { SetTrigger(EnumName(name)); }
    void SetInteger(std::string_view name, int value) { m_Integers[std::string(name)] = value; }
    /// Whether some state answers to a trigger, or asks for an integer, of that name.
    bool HasParameter(std::string_view name) const;

    /// Empty without states.
    std::string_view StateName() const;

    float speed = 1;
    /// Whether it goes on at time scale 0.
    bool realTime = false;

private:
    struct State {
        AnimationState playback;
        std::string trigger;
        std::map<std::string, int, std::less<>> when;
        std::string next;
    };
    using States = std::vector<State>;

    void OnBind(Binder& binder) override;
    void OnCreate() override { Restart(); }
    void OnShow() override { Restart(); }
    void AnimationStep() override;

    static State ReadState(Binder& binder, const std::string& name, const Json& description);
    void ReadStates(Binder& binder, const Json& descriptions);
    void ReadController();
    State* FindState(std::string_view name) const;
    State* TakeTriggeredState();
    void Restart();
    void Enter(State* state);

    std::shared_ptr<AnimatorController> controller;
    Json states;

    /// The top of the template, beyond which a controller's names are not looked for.
    Ref<Node> m_Scope;
    /// Shared with the step that is playing one of them, whose event may change the controller.
    std::shared_ptr<States> m_States = std::make_shared<States>();
    State* m_Current = nullptr;
    std::vector<std::string> m_Triggers;
    std::map<std::string, int> m_Integers;

    BOOST_DESCRIBE_CLASS(Animator, (Component), (speed, realTime), (), (controller, states))
};

}  // namespace engine
