/*
 * Holds the pixel work behind an image: filling, growing, cropping, and PNG in and out. Decoding
 * and saving pass through an SDL surface, while the size alone comes from the first 24 bytes. Rows
 * are packed without padding, so whatever changes a dimension must resize the vector with it.
 */
#include "engine/draw/image.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/draw/sdl_handle.h"

namespace engine {
namespace {

// A PNG file starts with this, followed by its width and height.
constexpr std::string_view kPNG_START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // Without the cast, a byte of 0x80 or more could be sign-extended and fill the higher bits.
    // Bytes 00 00 01 02 give 258.
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::DecodePng(std::string_view bytes) {
    // SDL reads straight from the caller's bytes and refuses a length of zero, so empty input
    // gives nothing.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    const SdlHandle<SDL_Surface> surface(IMG_LoadPNG_RW(source));
    SDL_RWclose(source);
    if (!surface) return std::nullopt;
    return ImageFrom(surface.get());
}

std::optional<Image::Size> Image::ReadPngSize(std::string_view bytes) {
    if (!bytes.starts_with(kPNG_START) || bytes.size() < kPNG_START.size() + 8) return std::nullopt;
    return Size{ReadBigEndian(bytes, kPNG_START.size()), ReadBigEndian(bytes, kPNG_START.size() + 4)};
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
    // The width stays the same, so the old pixels keep their offsets and the new ones start at
    // zero.
    m_Pixels.resize(static_cast<size_t>(m_Width) * m_Height);
}

Image Image::Crop(int x, int y, int width, int height) const {
    Image part(width, height);
    for (int row = 0; row < height; ++row) std::copy_n(Row(y + row) + x, width, part.Row(row));
    return part;
}

}  // namespace engine
