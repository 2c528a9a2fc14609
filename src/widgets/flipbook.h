#pragma once

#include <string>

#include "widgets/sprite.h"

namespace widgets {

/// Steps the Sprite on its node through the frames `prefix`1, `prefix`2, … for as many as the atlas has. It starts
/// afresh when its own node is shown.
class Flipbook final : public Component {
public:
    void Play();
    bool IsPlaying() const { return m_IsPlaying; }

    /// Unless given, the sprite's own name without its number.
    std::string prefix;
    float fps = 10;
    bool loop = true;
    bool realTime = false;
    /// Hides the sprite after the last frame of a single pass.
    bool hideAtEnd = false;

private:
    void OnBind(Binder& binder) override;
    void OnCreate() override { Play(); }
    void OnShow() override { Play(); }
    void AnimationStep() override;

    std::string FrameName(int index) const { return prefix + std::to_string(index + 1); }
    void ShowFrame(int index);

    Ref<Sprite> m_Sprite;
    bool m_IsPlaying = false;
    double m_Clock = 0;
    int m_Count = 0;
    int m_Frame = 0;

    BOOST_DESCRIBE_CLASS(Flipbook, (Component), (prefix, fps, loop, realTime, hideAtEnd, Play), (), ())
};

}  // namespace widgets
