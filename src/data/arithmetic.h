#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

#include "engine/core/math.h"

// The rules count in single precision and truncate toward zero. Their inputs come from files, so every result stops at
// the end of its type's range instead of wrapping.

namespace game {

template <std::signed_integral T>
constexpr T ClampedAdd(T a, std::type_identity_t<T> b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T ClampedSubtract(T a, std::type_identity_t<T> b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T ClampedMultiply(T a, std::type_identity_t<T> b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Adds `amount` to a count.
template <std::signed_integral T>
constexpr void Increase(T& count, std::type_identity_t<T> amount = 1) {
    count = ClampedAdd(count, amount);
}

/// The whole part of `percent` percent of `value`.
constexpr int PercentOf(float percent, float value) {
    return engine::ToInt(percent / 100 * value);
}

/// `value` plus `percent` percent of itself.
constexpr int RaiseByPercent(int value, float percent) {
    return ClampedAdd(value, PercentOf(percent, static_cast<float>(value)));
}

}  // namespace game
