#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/draw/sdl_handle.h"

union SDL_Event;

namespace engine {

class Engine;
class Presenter;

/// Says in one line why there is no window.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game lays out portrait screens only. A size that is not taller than wide gets a screen of the design's shape
/// and the same height, which a window of that size shows between bars, as one resized to that shape does.
Vec2 PortraitScreen(Vec2 size);

/// The game's window, with the mouse as the finger and Esc as the back key. It is opened before the engine, whose
/// device size it gives; resizing it afterwards only scales the picture.
class Window {
public:
    /// Without a size it is as large as fits the desktop, up to the design screen. A size that the desktop cannot hold
    /// stays the device's, and the window shows it scaled down to fit. A size that is not taller than wide is the
    /// window's, with a portrait device of the same height between bars. Throws WindowError.
    Window(const std::string& title, std::optional<Vec2> size);
    ~Window();

    /// For Environment::screenSize.
    Vec2 DeviceSize() const { return m_DeviceSize; }

    /// Runs frames and shows them until the game quits or the window is closed.
    void Run(Engine& engine);

private:
    /// Keeps SDL's video running for as long as the members below it.
    struct Video {
        Video();
        ~Video();
    };

    void SetIcon();
    void Handle(const SDL_Event& event, Engine& engine);
    Vec2 ToDevice(int x, int y) const;

    Video m_Video;
    Vec2 m_DeviceSize;
    SdlHandle<SDL_Window> m_Window;
    std::unique_ptr<Presenter> m_Presenter;
    bool m_HasFocus = true;
};

}  // namespace engine
