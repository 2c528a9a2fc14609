#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
/// The same of what a stream holds from where it stands to its end, read a piece at a time, after which it stands at
/// its start; nothing when it cannot be read.
std::optional<std::string> Md5Hex(std::FILE* stream);

std::string ToBase64(std::string_view bytes);

/// Nothing when the text is not standard, padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace engine
