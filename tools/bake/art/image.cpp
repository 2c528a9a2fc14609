/*
 * Does the arithmetic on colours and handles images as boxes of texels with a position. Drawing
 * goes through Blend, which rests on Over and in turn on Mix, so the rule for placeholders in Mix
 * reaches Over, Behind and Inside alike. Reading outside an image gives clear, which lets cropping
 * and drawing work on boxes that overlap only in part.
 */
#include "bake/art/image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <png.h>

namespace bake {
namespace {

uint8_t Channel(double value) {
    // Adding 0.5 before the cast rounds to the nearest whole number. The clamp comes first, so the
    // largest sum is 255.5, which still becomes 255.
    return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0) + 0.5);
}

Color Blend(Color top, Color bottom, kBLEND blend) {
    switch (blend) {
        case kBLEND::Behind: return Over(bottom, top);
        // Paints on the bottom as if it were opaque, then gives it back its own opacity, so the
        // silhouette stays as it was.
        case kBLEND::Inside: return Over(top, {bottom.r, bottom.g, bottom.b, 255}).Faded(bottom.a / 255.0);
        case kBLEND::Erase: return bottom.Faded(1 - top.a / 255.0);
        case kBLEND::Keep: return bottom.Faded(top.a / 255.0);
        default: return Over(top, bottom);
    }
}

}  // namespace

Color Color::Faded(double opacity) const {
    const uint8_t alpha = Channel(a * opacity);
    // A colour faded to nothing loses its hue too, so it compares equal to a default Color.
    return alpha == 0 ? Color{} : Color{r, g, b, alpha};
}

Color Mix(Color from, Color to, double share) {
    // Weighted by opacity, so that fading to clear does not also fade to black.
    const double fromWeight = from.a * (1 - share), toWeight = to.a * share, alpha = fromWeight + toWeight;
    // Also keeps the division below from meeting a zero alpha.
    if (alpha < 0.5) return {};
    // A placeholder has no colour to mix yet. No ramp covers the digit 0, so the attempt is found and reported.
    if ((from.IsPlaceholder() || to.IsPlaceholder()) && fromWeight > 0 && toWeight > 0 && !from.SameHue(to)) {
        return Color::Placeholder(0);
    }
    const auto mix = [&](uint8_t a, uint8_t b) { return Channel((a * fromWeight + b * toWeight) / alpha); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), Channel(alpha)};
}

Color Over(Color top, Color bottom) {
    if (top.a == 0) return bottom;
    if (top.a == 255 || bottom.a == 0) return top;
    // The weights in Mix become bottom.a * (1 - share) and top.a. With both opacities at 128 they
    // are about 63.7 and 128, which makes 192.
    return Mix(bottom, {top.r, top.g, top.b, 255}, top.a / 255.0);
}

Box Box::Union(const Box& other) const {
    // An empty box adds nothing, wherever it lies. Without this, InkBounds, which starts from an
    // empty box, would stretch to take in the origin.
    if (Empty() || other.Empty()) return Empty() ? other : *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

// An empty box becomes the zero box, so a negative width never reaches the cast. m_Box must stay
// declared before m_Texels, whose size comes from it.
Image::Image(Box box) : m_Box(box.Empty() ? Box{} : box), m_Texels(static_cast<size_t>(m_Box.width) * m_Box.height) {}

Box Image::InkBounds() const {
    Box ink;
    for (int y = m_Box.y; y < m_Box.Bottom(); ++y) {
        for (int x = m_Box.x; x < m_Box.Right(); ++x) {
            if (At(x, y).a > 0) ink = ink.Union({x, y, 1, 1});
        }
    }
    return ink;
}

void Image::Move(Point by) {
    m_Box.x += by.x;
    m_Box.y += by.y;
}

Image Image::Cropped(Box box) const {
    return Generate(box, [this](int x, int y) { return At(x, y); });
}

void Image::Draw(const Image& other, Point offset, kBLEND blend) {
    Box area = other.m_Box;
    area.x += offset.x;
    area.y += offset.y;
    if (blend == kBLEND::Over || blend == kBLEND::Behind) {
        const Box needed = m_Box.Union(area);
        // The union contains the present box, so an equal size means an equal box and the copy can
        // be skipped.
        if (needed.width != m_Box.width || needed.height != m_Box.height) *this = Cropped(needed);
    } else if (blend == kBLEND::Keep) {
        // Texels that the other image does not cover must be cleared, so the whole target is
        // visited.
        area = m_Box;
    }
    for (int y = std::max(area.y, m_Box.y); y < std::min(area.Bottom(), m_Box.Bottom()); ++y) {
        for (int x = std::max(area.x, m_Box.x); x < std::min(area.Right(), m_Box.Right()); ++x) {
            Texel(x, y) = Blend(other.At(x - offset.x, y - offset.y), Texel(x, y), blend);
        }
    }
}

std::string Image::ToPng() const {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(m_Box.width),
                     .height = static_cast<png_uint_32>(m_Box.height),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound; the write puts the true length in `size`, and the string is then cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, m_Texels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot make a PNG: ") + header.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace bake
