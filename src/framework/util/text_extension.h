#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kelvarine {

namespace TextExtension {

/// 1234567 gives "1,234,567".
std::string ParseToCashFormat(std::int64_t value);

/// The same for a text that holds an integer; any other text comes back unchanged.
std::string ParseToCashFormat(std::string_view text);

/// Whether the text holds both a Latin letter and a digit.
bool IsEnglishAndNumber(std::string_view text);

std::string LastOfSlashString(std::string_view text);

/// An empty text stays empty.
std::string AppendLastSlash(std::string_view text);

/// Whether the text is an http or https address with a host, and nothing in it that is a space or a control
/// character.
bool IsWebAddress(std::string_view text);

/// Of the Latin letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

inline void Clear(std::string& builder) {
    builder.clear();
}

}  // namespace TextExtension

/// A value for a placeholder, as the player reads it. A fraction has no trailing zeros and no rounding noise.
struct FormatArgument {
    FormatArgument(std::integral auto value) : text(std::to_string(value)) {}
    FormatArgument(float value);
    FormatArgument(double value) : FormatArgument(static_cast<float>(value)) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& value) : text(value) {}

    std::string text;
};

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills "{0}", "{1}"… of a text from the tables. Texts are content, so a slip in one never stops the game: a
/// placeholder that has no argument stays as it is written.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FillPlaceholders(pattern, {FormatArgument(arguments)...});
}

}  // namespace Kelvarine
