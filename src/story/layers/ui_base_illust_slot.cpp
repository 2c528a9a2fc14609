/*
 * Plays one picture effect or one video, and tracks in m_IsProgress whether it is still going.
 * UpdateUI stores the data, places the picture and starts the routine that MakeEffect picks,
 * wrapped in PlayToEnd. FinishDirection stops that routine and sets the end state directly. A
 * video runs outside the routines, and its player's events lower the flag instead. DisposeObject
 * strips the slot before it goes back to the pool.
 */
#include "story/layers/ui_base_illust_slot.h"

#include "engine/core/log.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/util/text_extension.h"
#include "framework/util/util_manager.h"

namespace Kelvarine {
namespace {

using namespace VNEffects;
using kEFFECT = VNIllustData::kEFFECT;

// An old tube warming up: a dot spreads into a line, which thins for a moment and then opens into the picture.
constexpr Vec2 kDOT{1, 10};
constexpr float kLINE_HEIGHT = 4;

}  // namespace

REGISTER_COMPONENT(UIBaseIllustSlot);

void UIBaseIllustSlot::OnCreate() {
    // A video cannot be skipped, so one that will not play has to count as over.
    const auto end = [this] { m_IsProgress = false; };
    m_VideoPlayer->OnLoopPointReached.Subscribe(*this, end);
    m_VideoPlayer->OnError.Subscribe(*this, end);
}

void UIBaseIllustSlot::DisposeObject() {
    // Has to come first, because it reads m_IsProgress and m_Data, which are cleared below.
    SettleCamera();
    m_Coroutine.Stop();
    m_Texture->texture = nullptr;
    MakePlain(*m_Texture);
    m_RootOfVideo->SetActive(false);
    m_VideoPlayer->clip = nullptr;
    m_Data.reset();
    m_IsProgress = false;
    ReturnToPool();
}

void UIBaseIllustSlot::UpdateUI(const VNIllustData& data) {
    m_Data = data;
    DisableClipping();
    m_RootOfVideo->SetActive(false);
    m_Texture->SetEnabled(!IsVideo());
    Show();

    m_IsProgress = true;
    if (IsVideo()) return ShowVideo();
    // The picture has to be in place before MakeEffect runs, which takes the node's position as
    // the end of a slide.
    UpdateTexture();
    m_Coroutine = StartRoutine(PlayToEnd(MakeEffect()));
}

void UIBaseIllustSlot::FinishDirection() {
    if (!m_Data || IsVideo()) return;
    // A stopped routine never reaches the last line of PlayToEnd, so the flag is lowered here.
    // Stopping first also keeps the effect from moving the picture off its end state again.
    m_Coroutine.Stop();
    m_IsProgress = false;

    switch (m_Data->EFFECT) {
        case kEFFECT::TurnOff: m_Texture->alpha = 0; [[fallthrough]];
        case kEFFECT::TurnOn: return DisableClipping();
        case kEFFECT::RotateBottomToRight: return SetAngles(m_Texture->GetNode(), 0, 0);
        case kEFFECT::AppearLeft:
        case kEFFECT::AppearRight: return m_Texture->GetNode().SetLocalPosition({m_Data->POS_X, m_Data->POS_Y});
        default: return CommonEffect().Skip();
    }
}

/// A tilt that is dropped half-way must not leave the camera where it got to.
void UIBaseIllustSlot::SettleCamera() {
    // m_IsProgress rises only once m_Data is set, so testing it first also guards the access to
    // the data.
    if (m_IsProgress && !IsVideo() && m_Data->EFFECT == kEFFECT::Tilt) PutHome(m_Camera);
}

void UIBaseIllustSlot::ShowVideo() {
    const std::string file = Format(kBUNDLE_PATH, m_Data->IMAGE_NAME);
    m_VideoPlayer->clip = ResourceManager::Instance().LoadBundle<VideoClip>(kBUNDLE_NAME, file, VideoClip::kEXTENSION);
    if (!m_VideoPlayer->clip) Warn("missing video " + file);
    m_RootOfVideo->SetActive(true);
}

void UIBaseIllustSlot::UpdateTexture() {
    // A picture that is already shown skips the reset of alpha, pivot and size, but its position
    // is set again either way.
    if (!Shows(*m_Texture, m_Data->IMAGE_NAME)) {
        m_Texture->texture = LoadPicture(kBUNDLE_NAME, kBUNDLE_PATH, m_Data->IMAGE_NAME);
        m_Texture->alpha = 1;
        m_Texture->pivot = kPIVOT::Center;
        m_Texture->MakePixelPerfect();
    }
    m_Texture->GetNode().SetLocalPosition({m_Data->POS_X, m_Data->POS_Y});
}

void UIBaseIllustSlot::EnableClipping() {
    m_Panel->clipCenter = {0, 0};
    m_Panel->clip = m_Texture->Size();
}

Camera* UIBaseIllustSlot::MainCamera() {
    if (!m_Camera) m_Camera = UtilManager::Instance().FindObject<Camera>(kCAMERA_TAG);
    return m_Camera;
}

Routine UIBaseIllustSlot::PlayToEnd(Routine effect) {
    co_await std::move(effect);
    m_IsProgress = false;
}

Routine UIBaseIllustSlot::MakeEffect() {
    Node& node = m_Texture->GetNode();
    const float seconds = OrDefault(m_Data->DURATION, kDURATION);
    // With a game screen 1280 wide and POS_X 100, AppearLeft slides from -540 to 100 and
    // AppearRight from 740 to 100.
    const Vec2 place = node.LocalPosition(), halfScreen{GameManager::Instance().GameScreenSize.x / 2, 0};
    switch (m_Data->EFFECT) {
        case kEFFECT::TurnOn: return TurnOn(seconds);
        case kEFFECT::TurnOff: return TurnOff(seconds);
        case kEFFECT::RotateBottomToRight: return SwingUp(seconds);
        case kEFFECT::AppearLeft: return Slide(node, place - halfScreen, place, seconds);
        case kEFFECT::AppearRight: return Slide(node, place + halfScreen, place, seconds);
        default: return CommonEffect().Play();
    }
}

// The cast needs both enums to give the same number to the effects that are not handled in this
// class. The camera is looked up for a tilt alone.
PictureEffect UIBaseIllustSlot::CommonEffect() {
    return {.picture = *m_Texture,
            .code = static_cast<PictureEffect::kCODE>(m_Data->EFFECT),
            .seconds = OrDefault(m_Data->DURATION, kDURATION),
            .value = m_Data->VALUE,
            .zoomDelay = kZOOM_DELAY,
            .extremeZoom = kEXTREME_ZOOM_IN,
            .camera = m_Data->EFFECT == kEFFECT::Tilt ? MainCamera() : nullptr};
}

// For a picture of 400 by 300 over one second, the clip widens from 1 by 10 to 400 by 10 in the
// first half. It then drops to 400 by 4 and opens to 400 by 300 in the second.
Routine UIBaseIllustSlot::TurnOn(float seconds) {
    EnableClipping();
    const Vec2 whole = m_Texture->Size();
    co_await Clip(kDOT, Vec2(whole.x, kDOT.y), seconds / 2);
    co_await Clip(Vec2(whole.x, kLINE_HEIGHT), whole, seconds / 2);
}

Routine UIBaseIllustSlot::TurnOff(float seconds) {
    EnableClipping();
    const Vec2 whole = m_Texture->Size();
    co_await Clip(whole, Vec2(whole.x, kLINE_HEIGHT), seconds / 2);
    co_await Clip(Vec2(whole.x, kDOT.y), kDOT, seconds / 2);
}

Routine UIBaseIllustSlot::Clip(Vec2 from, Vec2 to, float seconds) {
    return Over(seconds, [this, from, to](float t) { m_Panel->clip = Lerp(from, to, t); });
}

Routine UIBaseIllustSlot::SwingUp(float seconds) {
    // This is a plain function that returns a routine, so the pivot moves to the left edge as soon
    // as it is called. The picture then turns about that edge, standing at -45 degrees when t is
    // 0.5.
    m_Texture->pivot = kPIVOT::Left;
    return Over(seconds, [this](float t) { SetAngles(m_Texture->GetNode(), Lerp(-90.f, 0.f, t), 0); });
}

}  // namespace Kelvarine
