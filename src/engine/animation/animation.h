#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays the clips that its template gives it, one at a time.
///
/// When its own node is shown again it starts afresh: with the clip that was played while the node was hidden, or else,
/// if `autoPlay` is set, with the first.
class Animation final : public Component {
public:
    /// The first clip, from its beginning.
    void Play();
    void Play(std::string_view name);
    void Play(Enum auto name) { Play(EnumName(name)); }
    /// Everything stays in the pose that it has reached.
    void Stop();
    bool IsPlaying() const { return m_Current && m_Current->IsPlaying(); }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && m_Current->Name() == name; }

    int StateCount() const { return static_cast<int>(m_States.size()); }
    /// Counting from 0 in the template's order. Null when there is no such clip.
    AnimationState* GetState(int index);
    AnimationState* GetState(std::string_view name);

    bool autoPlay = true;
    /// Whether it goes on at time scale 0.
    bool realTime = false;
    float speed = 1;

private:
    void OnBind(Binder& binder) override;
    void OnCreate() override;
    void OnShow() override;
    void AnimationStep() override;

    void Start(AnimationState& state);

    Json clips;
    std::vector<AnimationState> m_States;
    AnimationState* m_Current = nullptr;
    bool m_WasStartedHidden = false;

    BOOST_DESCRIBE_CLASS(Animation, (Component), (autoPlay, realTime, speed, Stop), (), (clips))
};

}  // namespace engine
