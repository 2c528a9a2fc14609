/*
 * Checks the pace of frames, the window's size and pointer, and which links are opened. The pacer
 * gets its times as plain numbers, so those tests need no clock. Most window tests run on SDL's
 * dummy driver, which needs no display, and reach the window through SDL to resize it, measure it
 * and send it events.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/window/desktop.h"
#include "engine/window/frame_pacer.h"

namespace engine {
namespace {

TEST(FramePacer, KeepsSixtyFramesASecondOnAnyDisplay) {
    for (const int rate : {24, 60, 144}) {
        FramePacer pacer(0);
        int frames = 0;
        // Ten seconds of pictures. At 24 a second each picture owes two or three frames, at 144
        // many owe none, and both come to about 600.
        for (int picture = 0; picture < 10 * rate; ++picture) frames += pacer.TakeDueFrames(double(picture) / rate);
        EXPECT_NEAR(frames, 600, 2) << rate;
    }
}

TEST(FramePacer, DoesNotCatchUpOnALongStall) {
    FramePacer pacer(0);
    // Thirty seconds would owe 1800 frames. The pacer hands out its maximum and drops the rest, so
    // a millisecond later nothing is due.
    EXPECT_EQ(pacer.TakeDueFrames(30), FramePacer::kMOST_FRAMES_PER_PICTURE);
    EXPECT_EQ(pacer.TakeDueFrames(30.001), 0);
    EXPECT_NEAR(pacer.TimeToNextFrame(30), Time::kFRAME, 1e-6);
}

/// The one window that is open.
SDL_Window* OpenWindow() {
    SDL_Window* handle = nullptr;
    // SDL numbers windows upwards as they are created and returns null for closed ones, so the
    // search passes over those of earlier tests.
    for (Uint32 id = 1; !handle && id < 100; ++id) handle = SDL_GetWindowFromID(id);
    return handle;
}

TEST(Window, ThePointerStaysInDevicePixelsAfterAResize) {
    // SDL reads the driver's name when its video starts, so this comes before the window.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
    Window window("test", Vec2{360, 640});
    Engine engine({.screenSize = window.DeviceSize(), .isHeadless = false});

    // Half the size, with a bar of 100 pixels on either side.
    SDL_Window* handle = OpenWindow();
    // At 320 high the picture is 180 wide, which leaves (380 - 180) / 2 = 100 on each side.
    SDL_SetWindowSize(handle, 380, 320);
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 110, .y = 19}};
    SDL_PushEvent(&press);

    Object owner;
    // Run returns once the engine has been told to quit, which the press brings about.
    engine.OnInput.Subscribe(owner, [&] { engine.Quit(); });
    window.Run(engine);
    EXPECT_TRUE(Input::WasPressed());
    // The middle of the pressed pixel counts, and y runs upwards: (110.5 - 100) × 2 = 21 and (320
    // - 19.5) × 2 = 601.
    EXPECT_LT(Distance(Input::Pointer(), {21, 601}), 0.01f);
}

TEST(Window, ASizeIsShownInItsOwnShapeAndTheDeviceIsAlwaysPortrait) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", true);  // whose desktop is 1024 × 768
    struct Case {
        Vec2 asked;
        SDL_Point window;
        Vec2 device;
    };
    // Windows end at 942 wide or 707 high here: 1080 × 2340 becomes 707 × 1080 / 2340 = 326 wide.
    // A shape that is not portrait gets a device 9/16 as wide as it is high: 1080 gives 607.5,
    // rounded to 608.
    const Case cases[] = {
        {{360, 640}, {360, 640}, {360, 640}},
        // Larger than the desktop: scaled down to fit.
        {{1080, 2340}, {326, 707}, {1080, 2340}},
        // Not taller than wide: a portrait screen of the same height, between bars.
        {{2340, 1080}, {942, 435}, {608, 1080}},
        {{720, 720}, {707, 707}, {405, 720}},
        // Smaller than a window may be shrunk to by hand, and still in the shape asked.
        {{200, 300}, {200, 300}, {200, 300}},
        {{180, 180}, {180, 180}, {101, 180}},
    };
    for (const auto& [asked, expected, device] : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", asked.x, asked.y));
        // Closed at the end of each turn, so that OpenWindow finds the current one.
        Window window("test", asked);
        EXPECT_EQ(window.DeviceSize(), device);

        SDL_Point size, corner;
        SDL_GetWindowSize(OpenWindow(), &size.x, &size.y);
        SDL_GetWindowPosition(OpenWindow(), &corner.x, &corner.y);
        EXPECT_EQ(std::pair(size.x, size.y), std::pair(expected.x, expected.y));
        // Centred, in whole pixels: a width of 326 starts at (1024 - 326) / 2 = 349.
        EXPECT_EQ(std::pair(corner.x, corner.y), std::pair((1024 - size.x) / 2, (768 - size.y) / 2));
    }
}

TEST(Window, WithoutADisplayItSaysSo) {
    // The driver is among them because the tests above choose the dummy one, which opens windows
    // without a display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) SDL_setenv(variable, "", true);
    EXPECT_THROW(Window("test", std::nullopt), WindowError);
}

TEST(Desktop, OpensOnlyWebAndMailAddresses) {
    Engine engine({});
    for (const char* address :
         {"file:///bin/sh", "/bin/sh", "--help", "https://example.org/a b;c", "mailto:a@example.org"})
        Desktop::OpenLink(address);
    // The space and the semicolon arrive unchanged, within a single address.
    EXPECT_EQ(Desktop::OpenedLinks(), (std::vector<std::string>{"https://example.org/a b;c", "mailto:a@example.org"}));
}

}  // namespace
}  // namespace engine
