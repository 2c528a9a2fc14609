#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);

/// Nothing when the text is not standard, padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace engine
