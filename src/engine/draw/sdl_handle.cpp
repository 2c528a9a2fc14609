/*
 * Ties SDL objects to owning handles that free them with the matching SDL call, and carries pixels
 * between Image and SDL surfaces, without a copy in one direction and with one in the other.
 */
#include "engine/draw/sdl_handle.h"

#include <cstring>

#include <SDL.h>

#include "engine/draw/image.h"

namespace engine {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}
void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

// The surface borrows the pixels: the image must outlive it, and freeing the surface leaves them
// alone. Writing to the surface would change the image in spite of its const.
SdlHandle<SDL_Surface> SurfaceOver(const Image& image) {
    return SdlHandle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.Row(0)), image.Width(),
                                                                     image.Height(), 32, image.BytesPerRow(),
                                                                     SDL_PIXELFORMAT_RGBA32));
}

Image ImageFrom(SDL_Surface* surface) {
    const SdlHandle<SDL_Surface> rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    // A failed conversion ends here too, as SDL then gives null.
    if (!rgba || rgba->w == 0) return {};
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Goes row by row because SDL may pad its rows, so the pitch can exceed the bytes that a
        // row of the image takes.
        std::memcpy(image.Row(y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, image.BytesPerRow());
    }
    return image;
}

}  // namespace engine
