#pragma once

#include <functional>

#include "engine/draw/camera.h"
#include "framework/core/kelvarine.h"
#include "widgets/picture.h"

/// What the story's layers do to their pictures, written once. A routine here must run on the picture's own layer or
/// slot, so that it stops before the picture goes.
namespace Kelvarine::VNEffects {

/// The duration of an effect that loops until it is skipped.
inline constexpr float kLIMITED = -1;
/// Where the clock of such an effect starts, so that it never runs out.
inline constexpr float kLIMITED_TIME = -1'000'000'000;

/// A record leaves a number at 0 to ask for the default.
constexpr float OrDefault(float value, float fallback) {
    return value != 0 ? value : fallback;
}

/// Null, with a warning, when the bundle lacks it. `path` has a "{0}" for the name.
std::shared_ptr<Texture> LoadPicture(std::string_view bundle, std::string_view path, std::string_view name);
bool Shows(const Picture& picture, std::string_view name);
/// Opaque, untinted, unscaled and upright. It stays where it is.
void MakePlain(Picture& picture);
void SetAngles(Node& node, float rotation, float turn);
void PutHome(Camera* camera);

/// Calls `apply` in every frame with the share of the time that has passed, and never when there is no time.
Routine Over(float seconds, std::function<void(float)> apply);
/// Calls `step` in every frame, for good when the time is kLIMITED.
Routine Repeat(float seconds, Action step);
/// Unlike Seconds, takes no frame when there is no time.
Routine Pause(float seconds);

Routine Slide(Node& node, Vec2 from, Vec2 to, float seconds);
Routine Zoom(Node& node, float from, float to, float seconds);
Routine Flicker(Picture& picture, float interval, float seconds);
/// To black and back again.
Routine Dip(Picture& picture, float seconds, Action whileBlack = {});

/// One of the fades and zooms, or the tilt, which have the same code and the same look in every layer. Any other code
/// does nothing.
struct PictureEffect {
    enum class kCODE {
        FadeOut = 1,
        FadeIn,
        FadeInOut,
        FadeOutIn,
        Tilt = 7,
        ZoomIn,
        ZoomOut,
        ZoomIn3Step,
        ZoomOut3Step,
        ExtremeZoomIn,
    };

    Routine Play() const;
    /// Leaves what a skip leaves, which for FadeInOut and ZoomIn3Step is not what Play does.
    void Skip() const;

    Picture& picture;
    kCODE code;
    float seconds;
    float value = 0;
    float zoomDelay = 0;
    float extremeZoom = 0;
    Camera* camera = nullptr;
};

}  // namespace Kelvarine::VNEffects
