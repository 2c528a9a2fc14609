/*
 * Draws the scene at the largest size that fits the window and shows it by one of two routes,
 * chosen once in the constructor. With a renderer in m_Card, the canvas is painted through SDL;
 * without one, it is rasterized into m_Picture and copied to the window's surface. Both routes lay
 * out with FitInside, and the backdrop fills whatever the scene leaves uncovered.
 */
#include "engine/window/presenter.h"

#include <SDL.h>

#include "engine/draw/rasterizer.h"

namespace engine {
namespace {

/// Only X11 takes a picture straight from memory. Elsewhere SDL sends it through OpenGL, real or not.
bool IsX11() {
    return SDL_GetCurrentVideoDriver() == std::string_view("x11");
}

/// Without a graphics card, SDL's own renderer and an emulated OpenGL both take at least twice as long as Rasterize.
bool IsSlowerThanByHand(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    // Beyond this point the driver's name decides. Off X11, with a driver chosen by hint, or
    // without a current OpenGL context, the renderer is kept.
    if (!IsX11() || SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !SDL_GL_GetCurrentContext()) return false;

    constexpr unsigned kGL_RENDERER = 0x1F01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    // The function is looked up at run time, and a missing function or name counts as not slow.
    const char* name = getString ? getString(kGL_RENDERER) : nullptr;
    return name && std::string_view(name).starts_with("llvmpipe");
}

}  // namespace

Rect FitInside(Vec2 shape, Vec2 room) {
    // The tighter side sets the scale. A 9 × 16 shape in a room of 100 × 100 is scaled by 6.25 to
    // 56.25 × 100, rounded to 56 × 100, and its corner lies at 22, 0. Neither side drops below one
    // pixel. The shape's own sides must not be zero.
    const Vec2 exact = shape * std::min(room.x / shape.x, room.y / shape.y);
    const Vec2 size{std::max(std::round(exact.x), 1.f), std::max(std::round(exact.y), 1.f)};
    const Vec2 corner{std::floor((room.x - size.x) / 2), std::floor((room.y - size.y) / 2)};
    return {corner, corner + size};
}

Presenter::Presenter(SDL_Window& window)
    : m_Window(window), m_Card(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    // The slow renderer has to be destroyed, not just ignored: SDL does not allow a window's
    // surface to be used alongside a renderer.
    if (m_Card && IsSlowerThanByHand(*m_Card)) m_Card.reset();
    if (m_Card) {
        m_Painter.emplace(*m_Card);
    } else if (IsX11()) {
        // This must be set before the window's surface is first asked for, since SDL decides then
        // how to deliver it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

void Presenter::Present(Vec2 deviceSize) {
    m_Card ? PresentByCard(deviceSize) : PresentByHand(deviceSize);
}

void Presenter::ForgetTextures() {
    if (m_Painter) m_Painter->ForgetTextures();
}

void Presenter::PresentByCard(Vec2 deviceSize) {
    int width = 0, height = 0;
    // The output is measured in real pixels, which can outnumber the window's units on a
    // high-density display.
    SDL_GetRendererOutputSize(m_Card.get(), &width, &height);
    m_Renderer.Draw(FitInside(deviceSize, Vec2(width, height)));

    SDL_SetRenderDrawColor(m_Card.get(), kBACKDROP.r, kBACKDROP.g, kBACKDROP.b, kBACKDROP.a);
    SDL_RenderClear(m_Card.get());
    m_Painter->Paint(m_Renderer.GetCanvas().List(), m_Renderer.GetCanvas().GetPages());
    SDL_RenderPresent(m_Card.get());
}

void Presenter::PresentByHand(Vec2 deviceSize) {
    // Resizing the window invalidates its surface, so it is fetched anew for each picture and
    // never stored.
    SDL_Surface* surface = SDL_GetWindowSurface(&m_Window);
    if (!surface) return;
    m_Renderer.Draw(FitInside(deviceSize, Vec2(surface->w, surface->h)));

    m_Picture.Reset(surface->w, surface->h, kBACKDROP);
    Rasterize(m_Renderer.GetCanvas().List(), m_Renderer.GetCanvas().GetPages(), m_Picture);
    // The window's surface has its own pixel format and row length, so the RGBA picture is
    // converted rather than copied.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, m_Picture.Row(0), m_Picture.BytesPerRow(),
                      surface->format->format, surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(&m_Window);
}

}  // namespace engine
