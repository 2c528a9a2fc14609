#include "engine/draw/image.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/draw/sdl_handle.h"

namespace engine {

Image::Image(int width, int height, Pixel fill)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::DecodePng(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    const SdlHandle<SDL_Surface> surface(IMG_LoadPNG_RW(source));
    SDL_RWclose(source);
    if (!surface) return std::nullopt;
    return ImageFrom(surface.get());
}

bool Image::SavePng(const std::string& path) const {
    const auto surface = SurfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Image::Reset(int width, int height, Pixel fill) {
    m_Width = width;
    m_Height = height;
    m_Pixels.assign(static_cast<size_t>(width) * height, fill);
}

void Image::Extend(int height) {
    if (height <= m_Height) return;
    m_Height = height;
    m_Pixels.resize(static_cast<size_t>(m_Width) * m_Height);
}

Image Image::Crop(int x, int y, int width, int height) const {
    Image part(width, height);
    for (int row = 0; row < height; ++row) std::copy_n(Row(y + row) + x, width, part.Row(row));
    return part;
}

}  // namespace engine
