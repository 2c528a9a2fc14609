/*
 * Glides the battle camera from its start to its end position frame by frame, until it is switched
 * off and put back at the origin.
 */
#include "battle/screens/wave_break/tween_camera.h"

#include "battle/manager/in_game_manager.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"

namespace game {

namespace {

void PlaceCamera(Vec2 position) {
    if (const Camera* camera = InGameManager::Instance().Camera()) camera->GetNode().SetLocalPosition(position);
}

}  // namespace

void TweenCamera::EnableMoveCamera(bool isEnabled) {
    m_IsMoveCamera = isEnabled;
    m_Time = 0;
    if (!isEnabled) PlaceCamera({0, 0});
}

void TweenCamera::FrameStep() {
    if (!m_IsMoveCamera) return;
    m_Time += Time::Delta();
    // With the default values, 0.5 seconds give a fraction of 0.5 and a position of (0, 250).
    PlaceCamera(Lerp(m_StartPosition, m_EndPosition, m_Time / kDURATION));
}

}  // namespace game
