#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include <glm/ext/vector_float2.hpp>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr float kPI = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPI / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPI);
}

/// Also turns "not a number" into 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.f) : 0.f;
}

/// From `from` at t = 0 to exactly `to` at t = 1, and no further either way.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

/// Truncates toward zero, and stops at the ends of the range where a plain cast would be undefined.
constexpr int ToInt(double value) {
    return value == value ? static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0)) : 0;
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
/// The zero vector stays as it is.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 0 ? v / length : v;
}
/// Degrees counter-clockwise from the x axis.
inline float AngleOf(Vec2 v) {
    return Degrees(std::atan2(v.y, v.x));
}

/// An axis-aligned box. Its edges belong to it.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Intersects(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
};

/// A place in the plane: where its two unit axes point, and where its origin lies.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    /// The smallest upright box around that one's image.
    Rect Bounds(const Rect& box) const {
        const Vec2 a = x * box.Size().x, b = y * box.Size().y;
        return Rect::Around(Point(box.Center()), {std::abs(a.x) + std::abs(b.x), std::abs(a.y) + std::abs(b.y)});
    }

    /// None when the plane is squashed flat.
    std::optional<Affine> Inverse() const;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWHITE{1, 1, 1, 1};
inline constexpr Color kBLACK{0, 0, 0, 1};

}  // namespace engine
