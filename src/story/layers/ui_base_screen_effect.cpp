/*
 * Plays a line's overlay and screen effect without holding the line up. UpdateUI ends an endless
 * effect, lets a timed one run on, sets the picture and starts the routine from MakeEffect inside
 * PlayAlongside. FinishDirection jumps to the end state of the current effect. Because routines of
 * several lines can overlap, m_RecordCount tells whose direction is open, and m_IsCameraShaken
 * tells whether the camera has to go back.
 */
#include "story/layers/ui_base_screen_effect.h"

#include "engine/scene/register.h"
#include "framework/util/util_manager.h"

namespace Kelvarine {
namespace {

using namespace VNEffects;
using kEFFECT = VNScreenData::kEFFECT;

// The largest offset on each axis, to either side.
constexpr float kSHAKE_REACH = 5;

}  // namespace

REGISTER_COMPONENT(UIBaseScreenEffect);

void UIBaseScreenEffect::DisposeObject() {
    // Effects of earlier lines may still run without a handle, so all routines are stopped. This
    // comes before SettleCamera, or a shake could move the camera again, and m_Camera is dropped
    // only after it has been put back.
    StopAllRoutines();
    SettleCamera();
    m_Camera = nullptr;
    m_Data.reset();
    if (m_Texture) m_Texture->texture = nullptr;
    SLayer::DisposeObject();
}

void UIBaseScreenEffect::Hide() {
    SLayer::Hide();
    m_Texture->texture = nullptr;
}

void UIBaseScreenEffect::UpdateUI(const VNScreenData& data) {
    // Reads the effect and duration of the previous line, so it has to run before m_Data is
    // replaced.
    EndEndlessEffect();
    // Lets go of a timed effect without stopping it.
    m_Coroutine = {};
    m_Data = data;
    // Counted before the early return, so that a line without picture or effect also cuts earlier
    // routines off from the direction.
    ++m_RecordCount;
    if (data.IMAGE_NAME.empty() && data.EFFECT == kEFFECT::None) return Hide();

    m_IsEnableDirection = true;
    Show();
    UpdateTexture();
    StartVNCoroutine(PlayAlongside(MakeEffect()));
}

void UIBaseScreenEffect::FinishDirection() {
    if (!m_IsEnableDirection) return;

    switch (m_Data ? m_Data->EFFECT : kEFFECT::None) {
        case kEFFECT::FadeOut:
        case kEFFECT::FadeIn:
        case kEFFECT::FadeInOut:
        case kEFFECT::FadeOutIn: CommonEffect().Skip(); break;
        case kEFFECT::Flicker: m_Texture->SetEnabled(false); break;
        case kEFFECT::FlashOut:
            if (auto* flash = m_Animation ? UtilManager::Instance().GetAnimationState(*m_Animation, 1) : nullptr) {
                flash->SetTime(flash->Length());
            }
            break;
        case kEFFECT::Bounce: m_Texture->GetNode().SetLocalScale(Vec2{1}); break;
        case kEFFECT::Shaking: SettleCamera(); break;
        case kEFFECT::None: break;
    }
    m_Data.reset();
    EndDirection();
}

void UIBaseScreenEffect::EndEndlessEffect() {
    // The data is read only while the routine runs, since a skip or a disposal resets it. A
    // DURATION of kLIMITED marks an endless effect, and just the flicker and the shake are ended
    // here.
    if (!m_Coroutine.IsRunning() || m_Data->DURATION != kLIMITED) return;
    if (m_Data->EFFECT == kEFFECT::Flicker) {
        StopVNCoroutine();
        RemoveOverlay();
    } else if (m_Data->EFFECT == kEFFECT::Shaking) {
        StopVNCoroutine();
        SettleCamera();
    }
}

void UIBaseScreenEffect::UpdateTexture() {
    // An effect without a picture, such as a shake, still takes away the overlay of the line
    // before.
    if (m_Data->IMAGE_NAME.empty()) return RemoveOverlay();
    if (Shows(*m_Texture, m_Data->IMAGE_NAME)) return;
    m_Texture->texture = LoadPicture(kBUNDLE_NAME, kBUNDLE_PATH, m_Data->IMAGE_NAME);
    m_Texture->MakePixelPerfect();
    m_Texture->SetEnabled(true);
}

Camera* UIBaseScreenEffect::MainCamera() {
    if (!m_Camera) m_Camera = UtilManager::Instance().FindObject<Camera>(kCAMERA_TAG);
    return m_Camera;
}

Routine UIBaseScreenEffect::PlayAlongside(Routine effect) {
    // If this routine starts as record 1 and the next line raises the count to 2, the end of this
    // one leaves the direction alone.
    const unsigned record = m_RecordCount;
    co_await std::move(effect);
    // The direction may belong to a later line by now, whose effect has to stay skippable.
    if (record == m_RecordCount) EndDirection();
}

Routine UIBaseScreenEffect::MakeEffect() {
    const float seconds = OrDefault(m_Data->DURATION, kDURATION);
    switch (m_Data->EFFECT) {
        case kEFFECT::FadeOut:
        case kEFFECT::FadeIn:
        case kEFFECT::FadeInOut:
        case kEFFECT::FadeOutIn: return CommonEffect().Play();
        case kEFFECT::Flicker: return Flicker(seconds);
        case kEFFECT::FlashOut: return Flash();
        case kEFFECT::Bounce: return Bounce(OrDefault(m_Data->VALUE, kBOUNCE_SCALE), seconds);
        case kEFFECT::Shaking: return Shake(seconds);
        case kEFFECT::None: break;
    }
    // A line with a picture and no effect still gets a routine, so its direction ends the same way
    // as the others.
    return Pause(0);
}

// Called for the four fades alone, whose numbers have to match those of PictureEffect.
PictureEffect UIBaseScreenEffect::CommonEffect() const {
    return {*m_Texture, static_cast<PictureEffect::kCODE>(m_Data->EFFECT), OrDefault(m_Data->DURATION, kDURATION)};
}

Routine UIBaseScreenEffect::Flicker(float seconds) {
    // The qualifier is needed, because the member of the same name would hide the shared function.
    co_await VNEffects::Flicker(*m_Texture, kFLICKER_DELAY, seconds);
    RemoveOverlay();
}

Routine UIBaseScreenEffect::Flash() {
    if (!m_Animation) co_return;
    m_Animation->Play(kFLASH_OUT_CLIP);
    while (m_Animation->IsPlaying()) co_await NextFrame{};
}

Routine UIBaseScreenEffect::Bounce(float peak, float seconds) {
    // With a peak of 1.5 over one second, the picture grows to 1.5 in half a second and is back at
    // 1 after the other half.
    co_await Zoom(m_Texture->GetNode(), 1, peak, seconds / 2);
    co_await Zoom(m_Texture->GetNode(), peak, 1, seconds / 2);
}

Routine UIBaseScreenEffect::Shake(float seconds) {
    if (!MainCamera()) co_return;
    co_await Repeat(seconds, [this] {
        // Each offset is set from the origin and not added to the last, so the camera cannot drift
        // away.
        const Vec2 offset{m_Jitter.Float(-kSHAKE_REACH, kSHAKE_REACH), m_Jitter.Float(-kSHAKE_REACH, kSHAKE_REACH)};
        if (m_Camera) m_Camera->GetNode().SetLocalPosition(offset);
        m_IsCameraShaken = true;
    });
    SettleCamera();
}

/// The tilts move the same camera, so it is left alone unless a shake has moved it.
void UIBaseScreenEffect::SettleCamera() {
    // The flag is cleared as it is read, so the calls from a skip, a disable, a disposal and the
    // shake's own end can follow each other without moving the camera twice.
    if (std::exchange(m_IsCameraShaken, false) && m_Camera) m_Camera->GetNode().SetLocalPosition({0, 0});
}

void UIBaseScreenEffect::RemoveOverlay() {
    m_Texture->texture = nullptr;
    m_Texture->SetEnabled(false);
}

}  // namespace Kelvarine
