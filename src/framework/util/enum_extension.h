#pragma once

#include <charconv>

#include "framework/core/enum_value.h"

/// Converts between enumerations by member name. A name that T lacks throws `std::invalid_argument`.
namespace Kelvarine::EnumExtension {

/// How a screen reads the code that it is notified with.
template <Enum T>
T Parse(EnumValue value) {
    return value.As<T>();
}

/// Every integer converts, also one that names no member.
template <Enum T>
constexpr T Parse(int number) {
    return static_cast<T>(number);
}

/// A member's name in its exact case, or a decimal number.
template <Enum T>
T Parse(std::string_view text) {
    if (const auto member = EnumFromName<T>(text)) return *member;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) return Parse<T>(number);
    throw std::invalid_argument("no enumeration member is named \"" + std::string(text) + '"');
}

template <Enum T>
constexpr bool IsDefined(int number) {
    return !EnumName(Parse<T>(number)).empty();
}

template <Enum T>
constexpr bool IsDefined(Enum auto value) {
    return IsDefined<T>(static_cast<int>(value));
}

}  // namespace Kelvarine::EnumExtension
