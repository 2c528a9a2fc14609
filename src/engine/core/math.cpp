/*
 * Inverts plane transforms and reads colors from hexadecimal text.
 */
#include "engine/core/math.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Affine> Affine::Inverse() const {
    const float determinant = Determinant();
    // Also refuses infinite, "not a number" and subnormal determinants.
    if (!std::isnormal(determinant)) return std::nullopt;

    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // Vector uses only the two axes, which are already inverted here.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hexadecimal digit, so "12G456" is refused.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    // Without alpha the color is opaque: ff8000 becomes ff8000ff.
    if (text.size() == 6) bits = bits << 8 | 0xff;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine
