#pragma once

#include "framework/core/singleton.h"

namespace game {

using namespace Kelvarine;

/// Lifts the battle's camera after the heroes as they walk out of a won wave.
class TweenCamera final : public SingletonGameObject<TweenCamera> {
public:
    /// True starts the glide; false puts the camera straight back.
    void EnableMoveCamera(bool isEnabled);

private:
    void FrameStep() override;

    float kDURATION = 1;
    Vec2 m_StartPosition{0, 0};
    Vec2 m_EndPosition{0, 500};
    float m_Time = 0;
    bool m_IsMoveCamera = false;
};

}  // namespace game
