#pragma once

#include <cstdint>
#include <numbers>

#include "bake/art/image.h"
#include "bake/source/value.h"

namespace bake {

constexpr double kDEGREE = std::numbers::pi / 180;

/// `value` modulo `period`, never negative.
inline int Wrap(int value, int period) {
    return (value % period + period) % period;
}
inline int FloorDivide(int value, int by) {
    return (value - Wrap(value, by)) / by;
}

/// The threshold of a 4 × 4 ordered dither, between 0 and 1.
inline double Dither(int x, int y) {
    constexpr int kORDER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (kORDER[y & 3][x & 3] + 0.5) / 16;
}

/// A random number from 0 up to 1 that depends on nothing but its arguments, so that every bake gives the same picture.
inline double Chance(int seed, int x, int y) {
    uint32_t bits = uint32_t(seed) * 0x9e3779b1U + uint32_t(x) * 0x85ebca6bU + uint32_t(y) * 0xc2b2ae35U + 1;
    bits = (bits ^ bits >> 16) * 0x7feb352dU;
    bits = (bits ^ bits >> 15) * 0x846ca68bU;
    return (bits ^ bits >> 16) / 4294967296.0;
}

/// `[x, y]`, or one number for both.
inline Point ReadPoint(const Value& value) {
    if (value.IsScalar()) return {value.AsInt(), value.AsInt()};
    value.AsNumbers(2);
    return {value.items[0].AsInt(), value.items[1].AsInt()};
}

/// A point whose two numbers are a sensible width and height.
inline Point ReadSize(const Value& value) {
    const Point size = ReadPoint(value);
    if (size.x < 1 || size.y < 1 || size.x > 4096 || size.y > 4096) value.Fail("a size lies between 1 and 4096");
    return size;
}

/// `[x, y, width, height]`.
inline Box ReadBox(const Value& value) {
    value.AsNumbers(4);
    return {value.items[0].AsInt(), value.items[1].AsInt(), value.items[2].AsInt(), value.items[3].AsInt()};
}

}  // namespace bake
