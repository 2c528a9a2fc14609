/*
 * Formats numbers, tests and trims texts, and fills placeholders. Everything works on single bytes
 * and compares with ASCII ranges, so letters outside ASCII pass through unchanged and no locale
 * plays a part.
 */
#include "framework/util/text_extension.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace Kelvarine {
namespace {

bool HasAnyIn(std::string_view text, char first, char last) {
    return std::ranges::any_of(text, [=](char c) { return first <= c && c <= last; });
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        // 'B' is 66, and 66 - 65 + 97 gives 98, which is 'b'. Bytes outside the 26 letters stay as
        // they are, which keeps UTF-8 sequences whole.
        if (from <= c && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    }
    return shifted;
}

}  // namespace

std::string TextExtension::ParseToCashFormat(std::int64_t value) {
    std::string text = std::to_string(value);
    const int sign = value < 0 ? 1 : 0;
    // Works from the right so that earlier positions stay valid: "-1234567" gets commas at 5 and
    // then 2, giving "-1,234,567". Stopping at the sign keeps "-123" from becoming "-,123", and
    // the signed size lets short numbers skip the loop.
    for (auto at = std::ssize(text) - 3; at > sign; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string TextExtension::ParseToCashFormat(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits 64 bits; "12a" or an overflowing value comes back
    // unchanged.
    return error == std::errc() && end == text.data() + text.size() ? ParseToCashFormat(value) : std::string(text);
}

bool TextExtension::IsEnglishAndNumber(std::string_view text) {
    // Asks for at least one letter and one digit, and other characters do not matter: "a-1"
    // passes, "abc" does not.
    return (HasAnyIn(text, 'a', 'z') || HasAnyIn(text, 'A', 'Z')) && HasAnyIn(text, '0', '9');
}

std::string TextExtension::LastOfSlashString(std::string_view text) {
    const size_t slash = text.rfind('/');
    return std::string(slash == std::string_view::npos ? text : text.substr(slash + 1));
}

std::string TextExtension::AppendLastSlash(std::string_view text) {
    // An empty text stays empty, so that no path turns into the root "/".
    return std::string(text) + (text.empty() || text.ends_with('/') ? "" : "/");
}

bool TextExtension::IsWebAddress(std::string_view text) {
    const bool isPlain =
        std::ranges::all_of(text, [](unsigned char character) { return character > ' ' && character != 0x7f; });
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!text.starts_with(scheme)) continue;
        const std::string_view rest = text.substr(scheme.size());
        return isPlain && !rest.empty() && !rest.starts_with('/');
    }
    return false;
}

std::string TextExtension::ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string TextExtension::ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

// Seven significant digits without trailing zeros: 1.5 gives "1.5" and 10000000 gives "1e+07".
FormatArgument::FormatArgument(float value) : text(fmt::format("{:.7g}", value)) {}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const bool isPlaceholder = pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}';
        // A character below '0' wraps to a huge index, so the range check below rejects it as
        // well.
        const size_t index = isPlaceholder ? static_cast<size_t>(pattern[at + 1] - '0') : arguments.size();
        if (index < arguments.size()) {
            text += std::data(arguments)[index].text;
            // Together with the loop's own step this skips all three characters. Filled-in text is
            // not scanned again, and with two arguments "{1}/{2}" fills the first and leaves "{2}"
            // as it stands.
            at += 2;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

}  // namespace Kelvarine
