#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Image;

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// A surface over the image's own pixels.
SdlHandle<SDL_Surface> SurfaceOver(const Image& image);
/// A copy of the pixels of a surface of any format; empty when there is no surface.
Image ImageFrom(SDL_Surface* surface);

}  // namespace engine
