#pragma once

#include <optional>

#include "engine/draw/renderer.h"
#include "engine/draw/sdl_painter.h"

namespace engine {

/// The largest rectangle of that shape in the middle of `room`, in whole pixels.
Rect FitInside(Vec2 shape, Vec2 room);

/// Puts the scene's picture into a window: through the graphics card if there is one, else painted in memory.
class Presenter {
public:
    explicit Presenter(SDL_Window& window);

    /// Keeps the device's shape, with bars where the window has another.
    void Present(Vec2 deviceSize);
    void ForgetTextures();

private:
    void PresentByCard(Vec2 deviceSize);
    void PresentByHand(Vec2 deviceSize);

    SDL_Window& m_Window;
    SdlHandle<SDL_Renderer> m_Card;
    std::optional<SdlPainter> m_Painter;
    Renderer m_Renderer;
    Image m_Picture;
};

}  // namespace engine
