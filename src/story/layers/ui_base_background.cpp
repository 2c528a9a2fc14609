/*
 * Shows a story line's background and plays its effect. UpdateUI cuts off what is still running,
 * stores the line's data and gives the routine from MakeEffect to Direct; an empty image name
 * hides the layer instead. FinishDirection jumps to an end state through ApplySkip. The side last
 * panned to is kept between lines, so the next pan starts from there.
 */
#include "story/layers/ui_base_background.h"

#include "engine/scene/register.h"
#include "framework/util/util_manager.h"

namespace Kelvarine {
namespace {

using namespace VNEffects;
using kEFFECT = VNBackgroundData::kEFFECT;

constexpr float kFULL_TURN = 360;
constexpr float kFLIP_SHARE_PER_FRAME = 0.03f;

}  // namespace

REGISTER_COMPONENT(UIBaseBackground);

void UIBaseBackground::Initialization() {
    SLayer::Initialization();
    IsEscapeEvent = IsTopCheckable = false;
    // The effects test the camera before use, so without one Tilt does nothing and the others
    // still work.
    m_Camera = UtilManager::Instance().FindObject<Camera>(kCAMERA_TAG);
}

void UIBaseBackground::DisposeObject() {
    CutOff();
    m_Texture->texture = nullptr;
    SLayer::DisposeObject();
}

void UIBaseBackground::Hide() {
    CutOff();
    SLayer::Hide();
    m_CameraMoveType = kCAMERA_MOVE_TYPE::None;
    m_Texture->texture = nullptr;
}

void UIBaseBackground::UpdateUI(const VNBackgroundData& data, Action endCallback) {
    // Must come before the new data is stored, because CutOff reads the effect of the line that is
    // still running.
    CutOff();
    m_Data = data;
    UpdateEndCallback(std::move(endCallback));
    if (data.IMAGE_NAME.empty()) {
        Hide();
        return ExecuteEndCallback();
    }

    Show();
    Direct(MakeEffect());
}

void UIBaseBackground::FinishDirection() {
    if (!m_IsEnableDirection) return;
    // The skip reads the data, so it is dropped only afterwards. A later call then finds nothing
    // to apply.
    if (m_Data) ApplySkip();
    m_Data.reset();
    EndDirection();
}

/// An effect that is dropped half-way must not leave the camera tilted or the picture switched off.
void UIBaseBackground::CutOff() {
    if (m_Coroutine.IsRunning() && (m_Data->EFFECT == kEFFECT::Tilt || m_Data->EFFECT == kEFFECT::Flicker)) ApplySkip();
    StopVNCoroutine();
    DestroyDummy();
}

Routine UIBaseBackground::MakeEffect() {
    // These four have a use for the picture that is there.
    switch (m_Data->EFFECT) {
        case kEFFECT::FadeOut: return CommonEffect().Play();
        case kEFFECT::FadeIn: return CrossFade();
        case kEFFECT::FadeOutIn: return Dip(*m_Texture, Duration(), [this] { UpdateTexture(); });
        case kEFFECT::Reset: return ResetLater();
        default: break;
    }

    // The effects below work on the line's own picture, so it has to be in place before they read
    // its width or change its pose.
    UpdateTexture();
    switch (m_Data->EFFECT) {
        case kEFFECT::Flicker: return Flicker();
        case kEFFECT::HorizontalRotate: return Spin(Duration(), false);
        // Here a duration of 0 asks for the half-turn flip, whereas HorizontalRotate takes it as
        // the default duration.
        case kEFFECT::VerticalRotate: return m_Data->DURATION == 0 ? Flip() : Spin(m_Data->DURATION, true);
        case kEFFECT::MoveCamera:
        case kEFFECT::LookLeft:
        case kEFFECT::LookRight: return Pan();
        case kEFFECT::LookAround: return LookAround();
        default: return CommonEffect().Play();
    }
}

void UIBaseBackground::ApplySkip() {
    Node& node = m_Texture->GetNode();
    switch (m_Data->EFFECT) {
        case kEFFECT::FadeIn: DestroyDummy(); break;
        case kEFFECT::FadeOutIn: UpdateTexture(); break;
        case kEFFECT::Flicker: m_Texture->SetEnabled(true); break;
        case kEFFECT::HorizontalRotate:
        case kEFFECT::VerticalRotate: SetAngles(node, 0, 0); break;
        case kEFFECT::Reset: ResetPicture(); break;
        case kEFFECT::MoveCamera:
        case kEFFECT::LookLeft:
        case kEFFECT::LookRight:
            if (const auto goal = PanGoal()) node.SetLocalPosition(PlaceOf(m_CameraMoveType = *goal));
            break;
        case kEFFECT::LookAround: node.SetLocalPosition({0, 0}); break;
        default: break;
    }
    // Some effects need both parts. For FadeIn the dummy goes above and the alpha is set here; for
    // FadeOutIn the texture is swapped above and the colour restored here. Codes that belong to
    // this layer alone pass through without effect.
    CommonEffect().Skip();
}

PictureEffect UIBaseBackground::CommonEffect() const {
    // The cast relies on both enumerations using the same numbers for the shared effects. A change
    // to either must keep them in step.
    return {.picture = *m_Texture,
            .code = static_cast<PictureEffect::kCODE>(m_Data->EFFECT),
            .seconds = Duration(),
            .value = m_Data->VALUE,
            .zoomDelay = kZOOM_DELAY,
            .extremeZoom = kEXTREME_ZOOM_IN,
            .camera = m_Camera};
}

// The dummy takes over the old texture at a depth one lower, and must do so before UpdateTexture
// replaces it. The new picture then fades in from 0 while the old one is still there.
Routine UIBaseBackground::CrossFade() {
    m_DummyTexture = &Node::Create("dummy", &GetNode()).AddComponent<Picture>();
    m_DummyTexture->texture = m_Texture->texture;
    m_DummyTexture->size = m_Texture->size;
    m_DummyTexture->depth = m_Texture->depth - 1;

    UpdateTexture();
    m_Texture->alpha = 0;
    co_await CommonEffect().Play();
    DestroyDummy();
}

Routine UIBaseBackground::Flicker() {
    co_await VNEffects::Flicker(*m_Texture, kFLICKER_DELAY, Duration());
    m_Texture->SetEnabled(true);
}

Routine UIBaseBackground::Spin(float seconds, bool isVertical) {
    const auto turn = [this, isVertical](float share) {
        const float angle = kFULL_TURN * share;
        SetAngles(m_Texture->GetNode(), isVertical ? 0 : angle, isVertical ? angle : 0);
    };
    if (seconds != kLIMITED) return Over(seconds, turn);
    return Repeat(kLIMITED, [turn, period = kLIMITED_RATOTE_TIME, clock = 0.f]() mutable {
        clock += Time::Delta();
        turn(Clamp01(clock / period));
        // Subtracting the period keeps the surplus, so the speed stays even. With a period of 1, a
        // clock of 1.02 shows the full turn and goes on from 0.02.
        if (clock >= period) clock -= period;
    });
}

/// Half a turn, like a card: face down if it was face up, and back again if not.
Routine UIBaseBackground::Flip() {
    Node& node = m_Texture->GetNode();
    // A picture turned by 180 starts at -180 and heads for 0; one at 0 or 360 starts at 0 and
    // heads for 180.
    const float from = std::fmod(node.LocalTurn(), kFULL_TURN) != 0 ? -kFULL_TURN / 2 : 0;
    // Counts frames and not seconds: at 0.03 a frame, the loop runs 34 times.
    for (float share = 0; share < 1;) {
        share += kFLIP_SHARE_PER_FRAME;
        SetAngles(node, 0, Lerp(from, from + kFULL_TURN / 2, share));
        co_await NextFrame{};
    }
}

Routine UIBaseBackground::ResetLater() {
    // Uses the line's own duration without the default, so 0 resets the picture at once.
    co_await Pause(m_Data->DURATION);
    ResetPicture();
}

Routine UIBaseBackground::Pan() {
    const auto goal = PanGoal();
    if (goal) co_await Slide(m_Texture->GetNode(), PlaceOf(m_CameraMoveType), PlaceOf(*goal), Duration());
    m_CameraMoveType = goal.value_or(kCAMERA_MOVE_TYPE::None);
}

Routine UIBaseBackground::LookAround() {
    Node& node = m_Texture->GetNode();
    const Vec2 center{0}, left = PlaceOf(kCAMERA_MOVE_TYPE::Left), right = PlaceOf(kCAMERA_MOVE_TYPE::Right);
    // The moves and waits add up to the whole duration. For 4 seconds they take 0.45, 1.2, 0.7,
    // 1.2 and 0.45.
    const float quarter = Duration() / 4, wait = Duration() * kLOOK_WAIT_TIME;

    co_await Slide(node, center, left, quarter * kLOOK_CENTER_MOVE_SPEED);
    co_await Pause(wait);
    co_await Slide(node, left, right, quarter * kLOOK_LEFT_RIGHT_MOVE_SPEED);
    co_await Pause(wait);
    co_await Slide(node, right, center, quarter * kLOOK_CENTER_MOVE_SPEED);
}

std::optional<UIBaseBackground::kCAMERA_MOVE_TYPE> UIBaseBackground::PanGoal() const {
    using enum kCAMERA_MOVE_TYPE;
    // MoveCamera alternates: from the middle or the right it goes left, and from the left it goes
    // right.
    if (m_Data->EFFECT == kEFFECT::MoveCamera) return m_CameraMoveType == Left ? Right : Left;

    const kCAMERA_MOVE_TYPE side = m_Data->EFFECT == kEFFECT::LookLeft ? Left : Right;
    if (m_CameraMoveType == None) return side;
    // Looking again to the side already in view brings the picture back to the middle.
    if (m_CameraMoveType == side) return None;
    return std::nullopt;
}

Vec2 UIBaseBackground::PlaceOf(kCAMERA_MOVE_TYPE side) const {
    // A quarter of the width brings the middle of one half to the centre: a picture 1440 wide
    // moves by 360.
    if (side == kCAMERA_MOVE_TYPE::None) return {0, 0};
    // To look left, the picture moves right.
    return {m_Texture->Width() / (side == kCAMERA_MOVE_TYPE::Left ? 4 : -4), 0};
}

void UIBaseBackground::UpdateTexture() {
    // The same picture on the next line is not reset, which lets its zoom, tint and pan carry
    // over.
    if (Shows(*m_Texture, m_Data->IMAGE_NAME)) return;
    m_Texture->texture = LoadPicture(kBUNDLE_NAME, kBUNDLE_PATH, m_Data->IMAGE_NAME);
    ResetPicture();
    // Each side is raised on its own, so 600 by 1280 becomes 720 by 1280.
    m_Texture->size = {std::max(m_Texture->size.x, kIMAGE_MIN_WIDTH), std::max(m_Texture->size.y, kIMAGE_MIN_HEIGHT)};
}

void UIBaseBackground::ResetPicture() {
    m_Texture->MakePixelPerfect();
    MakePlain(*m_Texture);
    m_Texture->GetNode().SetLocalPosition({0, 0});
    m_CameraMoveType = kCAMERA_MOVE_TYPE::None;
}

void UIBaseBackground::DestroyDummy() {
    if (m_DummyTexture) m_DummyTexture->GetNode().Destroy();
}

}  // namespace Kelvarine
