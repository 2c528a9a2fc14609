#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One pixel, with straight (not premultiplied) alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    struct Size {
        std::uint32_t width = 0, height = 0;
    };

    /// Nothing when the bytes are not a PNG file.
    static std::optional<Image> DecodePng(std::string_view bytes);
    /// The size that a PNG file's header gives, read without decoding anything. Nothing when the bytes do not begin as
    /// a PNG file does.
    static std::optional<Size> ReadPngSize(std::string_view bytes);
    bool SavePng(const std::string& path) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Pixel* Row(int y) { return m_Pixels.data() + static_cast<size_t>(y) * m_Width; }
    const Pixel* Row(int y) const { return m_Pixels.data() + static_cast<size_t>(y) * m_Width; }
    Pixel At(int x, int y) const { return Row(y)[x]; }
    int BytesPerRow() const { return m_Width * static_cast<int>(sizeof(Pixel)); }

    /// Starts over at that size, in the same memory if it will do.
    void Reset(int width, int height, Pixel fill);
    /// Adds transparent rows at the bottom.
    void Extend(int height);
    /// Extending up to that height will move nothing.
    void Reserve(int height) { m_Pixels.reserve(static_cast<size_t>(m_Width) * height); }
    /// A copy of a rectangle that lies inside the image.
    Image Crop(int x, int y, int width, int height) const;

    bool operator==(const Image&) const = default;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

}  // namespace engine
