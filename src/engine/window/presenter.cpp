#include "engine/window/presenter.h"

#include <SDL.h>

#include "engine/draw/rasterizer.h"

namespace engine {

Rect FitInside(Vec2 shape, Vec2 room) {
    const Vec2 exact = shape * std::min(room.x / shape.x, room.y / shape.y);
    const Vec2 size{std::max(std::round(exact.x), 1.f), std::max(std::round(exact.y), 1.f)};
    const Vec2 corner{std::floor((room.x - size.x) / 2), std::floor((room.y - size.y) / 2)};
    return {corner, corner + size};
}

Presenter::Presenter(SDL_Window& window)
    : m_Window(window), m_Card(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    // SDL_RENDER_DRIVER=software gives a renderer even so.
    SDL_RendererInfo info{};
    if (m_Card && SDL_GetRendererInfo(m_Card.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) m_Card.reset();
    if (m_Card) m_Painter.emplace(*m_Card);
}

void Presenter::Present(Vec2 deviceSize) {
    m_Card ? PresentByCard(deviceSize) : PresentByHand(deviceSize);
}

void Presenter::ForgetTextures() {
    if (m_Painter) m_Painter->ForgetTextures();
}

void Presenter::PresentByCard(Vec2 deviceSize) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_Card.get(), &width, &height);
    m_Renderer.Draw(FitInside(deviceSize, Vec2(width, height)));

    SDL_SetRenderDrawColor(m_Card.get(), kBACKDROP.r, kBACKDROP.g, kBACKDROP.b, kBACKDROP.a);
    SDL_RenderClear(m_Card.get());
    m_Painter->Paint(m_Renderer.GetCanvas().List(), m_Renderer.GetCanvas().GetPages());
    SDL_RenderPresent(m_Card.get());
}

void Presenter::PresentByHand(Vec2 deviceSize) {
    SDL_Surface* surface = SDL_GetWindowSurface(&m_Window);
    if (!surface) return;
    m_Renderer.Draw(FitInside(deviceSize, Vec2(surface->w, surface->h)));

    m_Picture.Reset(surface->w, surface->h, kBACKDROP);
    Rasterize(m_Renderer.GetCanvas().List(), m_Renderer.GetCanvas().GetPages(), m_Picture);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, m_Picture.Row(0), m_Picture.BytesPerRow(),
                      surface->format->format, surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(&m_Window);
}

}  // namespace engine
