/*
 * Builds the story's picture effects from a few small routines. Over and Repeat advance a clock
 * each frame and call a function; the tints, fades, slides and zooms are interpolations run by
 * Over. PictureEffect picks one of them by its code in Play, while Skip sets an end state
 * directly, without a routine.
 */
#include "story/effects.h"

#include "engine/core/log.h"
#include "framework/core/game_manager.h"
#include "framework/resources/resource_manager.h"
#include "framework/util/text_extension.h"

namespace Kelvarine::VNEffects {
namespace {

constexpr float kDEFAULT_ZOOM = 2;
constexpr int kZOOM_STEPS = 3;
constexpr float kTILT_CAMERA_SIZE = 0.5f;

/// The colours are opaque, so they also bring back a picture that had faded out.
void Paint(Picture& picture, Color color) {
    picture.color = color;
    picture.alpha = 1;
}

Routine Tint(Picture& picture, Color from, Color to, float seconds) {
    return Over(seconds, [&picture, from, to](float t) { Paint(picture, Lerp(from, to, t)); });
}

Routine Fade(Picture& picture, float from, float to, float seconds) {
    return Over(seconds, [&picture, from, to](float t) { picture.alpha = Lerp(from, to, t); });
}

// The mirror image of Dip: it begins and ends on black, with the picture fully lit half-way.
Routine Glimpse(Picture& picture, float seconds) {
    co_await Tint(picture, kBLACK, kWHITE, seconds / 2);
    co_await Tint(picture, kWHITE, kBLACK, seconds / 2);
}

// Each step zooms to the next scale and then waits. From 1 to 2 with a stride of 1, the steps are
// 1 to 2, 2 to 3 and 3 to 4; from 4 to 3 with a stride of -1, they end at 1.
Routine StepZoom(Node& node, float from, float to, float stride, float seconds, float delay) {
    if (seconds < 0) co_return;
    for (int step = 0; step < kZOOM_STEPS; ++step) {
        co_await Zoom(node, from, to, seconds);
        co_await Pause(delay);
        from = std::exchange(to, to + stride);
    }
}

/// Close up, from the foot of the picture to its top, and then back to the whole of it.
Routine Tilt(Ref<Camera> camera, float seconds) {
    if (!camera) co_return;
    // At half size the view is half as high, so its centre may move a quarter of the screen either
    // way. For a height of 1280 that is 1280 * 0.5 / 2 = 320.
    const Vec2 top{0, GameManager::Instance().GameScreenSize.y * (1 - kTILT_CAMERA_SIZE) / 2};
    const auto aim = [&camera](Vec2 position, float size) {
        // Tested in every frame, since the camera may go while the tilt is running.
        if (!camera) return;
        camera->GetNode().SetLocalPosition(position);
        camera->size = size;
    };

    camera->size = kTILT_CAMERA_SIZE;
    co_await Over(seconds / 2, [&](float t) { aim(Lerp(-top, top, t), kTILT_CAMERA_SIZE); });
    co_await Over(seconds / 2, [&](float t) { aim(Lerp(top, Vec2{0}, t), Lerp(kTILT_CAMERA_SIZE, 1.f, t)); });
}

}  // namespace

std::shared_ptr<Texture> LoadPicture(std::string_view bundle, std::string_view path, std::string_view name) {
    const std::string file = Format(path, name);
    auto texture = ResourceManager::Instance().LoadBundle<Texture>(bundle, file, Texture::kEXTENSION);
    if (!texture) Warn("missing picture " + file);
    return texture;
}

bool Shows(const Picture& picture, std::string_view name) {
    return picture.texture && picture.texture->Name() == name;
}

void MakePlain(Picture& picture) {
    Paint(picture, kWHITE);
    picture.GetNode().SetLocalScale(Vec2{1});
    SetAngles(picture.GetNode(), 0, 0);
}

void SetAngles(Node& node, float rotation, float turn) {
    node.SetLocalRotation(rotation);
    node.SetLocalTurn(turn);
}

void PutHome(Camera* camera) {
    if (!camera) return;
    camera->size = 1;
    camera->GetNode().SetLocalPosition({0, 0});
}

Routine Over(float seconds, std::function<void(float)> apply) {
    // The clock moves before the call and the share is clamped, so the last call gets exactly 1.
    // For 1 second and frames of 0.4 the shares are 0.4, 0.8 and 1.
    for (float clock = 0; clock < seconds;) {
        clock += Time::Delta();
        apply(Clamp01(clock / seconds));
        co_await NextFrame{};
    }
}

Routine Repeat(float seconds, Action step) {
    // An endless run starts at -1,000,000,000 and would end at -1. Floats of that size lie 64
    // apart, so adding a frame's time leaves the clock unchanged.
    for (float clock = seconds == kLIMITED ? kLIMITED_TIME : 0; clock < seconds;) {
        clock += Time::Delta();
        step();
        co_await NextFrame{};
    }
}

Routine Pause(float seconds) {
    if (seconds > 0) co_await Seconds{seconds};
}

Routine Slide(Node& node, Vec2 from, Vec2 to, float seconds) {
    return Over(seconds, [&node, from, to](float t) { node.SetLocalPosition(Lerp(from, to, t)); });
}

Routine Zoom(Node& node, float from, float to, float seconds) {
    return Over(seconds, [&node, from, to](float t) { node.SetLocalScale(Vec2{Lerp(from, to, t)}); });
}

// The picture may be left switched off at the end, so the caller has to switch it on again.
// Intervals are rounded up to whole frames: 0.05 at 0.02 a frame switches on every third.
Routine Flicker(Picture& picture, float interval, float seconds) {
    return Repeat(seconds, [&picture, interval, clock = 0.f]() mutable {
        clock += Time::Delta();
        if (clock < interval) return;
        clock = 0;
        picture.SetEnabled(!picture.IsEnabled());
    });
}

Routine Dip(Picture& picture, float seconds, Action whileBlack) {
    co_await Tint(picture, kWHITE, kBLACK, seconds / 2);
    // Called between the two halves, when a change of texture is hidden by the black. It also runs
    // when there is no time and neither half paints anything.
    RunOnce(whileBlack);
    co_await Tint(picture, kBLACK, kWHITE, seconds / 2);
}

Routine PictureEffect::Play() const {
    using enum kCODE;
    Node& node = picture.GetNode();
    switch (code) {
        case FadeOut: return Fade(picture, 1, 0, seconds);
        case FadeIn: return Fade(picture, 0, 1, seconds);
        case FadeInOut: return Glimpse(picture, seconds);
        case FadeOutIn: return Dip(picture, seconds);
        case Tilt: return VNEffects::Tilt(camera, seconds);
        case ZoomIn: return Zoom(node, 1, OrDefault(value, kDEFAULT_ZOOM), seconds);
        case ZoomOut: return Zoom(node, OrDefault(value, kDEFAULT_ZOOM), 1, seconds);
        // The first step starts from the scale the picture has now; the later ones run from 2 to 3
        // and from 3 to 4 regardless.
        case ZoomIn3Step: return StepZoom(node, node.LocalScale().x, 2, +1, seconds, zoomDelay);
        case ZoomOut3Step: return StepZoom(node, kZOOM_STEPS + 1, kZOOM_STEPS, -1, seconds, zoomDelay);
        case ExtremeZoomIn: return Zoom(node, 1, OrDefault(value, extremeZoom), seconds);
    }
    // Layers cast their own codes to this type, so unlisted values do arrive here. They get a
    // routine that ends without taking a frame.
    return Pause(0);
}

void PictureEffect::Skip() const {
    using enum kCODE;
    const auto scaleTo = [this](float scale) { picture.GetNode().SetLocalScale(Vec2{scale}); };
    switch (code) {
        case FadeOut:
        case FadeInOut: picture.alpha = 0; break;
        case FadeIn: picture.alpha = 1; break;
        case FadeOutIn: Paint(picture, kWHITE); break;
        case Tilt: PutHome(camera); break;
        case ZoomIn: scaleTo(OrDefault(value, kDEFAULT_ZOOM)); break;
        case ZoomOut:
        case ZoomOut3Step: scaleTo(1); break;
        case ZoomIn3Step: scaleTo(OrDefault(value, kZOOM_STEPS)); break;
        case ExtremeZoomIn: scaleTo(OrDefault(value, extremeZoom)); break;
    }
}

}  // namespace Kelvarine::VNEffects
