#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace widgets {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    std::optional<uint32_t> rgb;  // replaces the label's colour
};

struct StyledCharacter {
    char32_t code = 0;
    TextStyle style;
};

/// Reads UTF-8 with the tags [b] [i] [u] [s], their closing forms such as [/b], [RRGGBB] for a colour and [-] for the
/// colour before it. A bracket that starts no tag is text. A byte that is not UTF-8 becomes U+FFFD, a tab a space, and
/// other control characters than the line feed are dropped.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

}  // namespace widgets
