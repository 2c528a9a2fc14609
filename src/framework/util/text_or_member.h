#pragma once

#include <concepts>
#include <string_view>

#include "engine/core/enums.h"
#include "framework/core/kelvarine.h"

namespace Kelvarine {

/// A parameter that takes a key, a tag or a bundle's name either as text or as an enumeration member, which stands
/// for its name. Like a string view it owns nothing.
struct TextOrMember : std::string_view {
    constexpr TextOrMember(const std::convertible_to<std::string_view> auto& text) : std::string_view(text) {}
    constexpr TextOrMember(Enum auto member) : std::string_view(EnumName(member)) {}
};

}  // namespace Kelvarine
