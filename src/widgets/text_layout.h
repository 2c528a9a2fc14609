#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "widgets/rich_text.h"

namespace engine {
class Font;
}

namespace widgets {

/// The room that a text is given, in design units. A side of 0 has no limit.
struct TextBox {
    float width = 0, height = 0;
    float fontSize = 0;
    float minFontSize = 0;  // how far it may shrink to fit
    float lineSpacing = 1;  // from baseline to baseline, in ems
    bool wrap = true;

    bool operator==(const TextBox&) const = default;
};

/// A text broken into lines, at the largest font size that fits its box.
struct TextLayout {
    struct Letter {
        char32_t code = 0;
        TextStyle style;
        float advance = 0;  // in ems
    };
    struct Line {
        size_t first = 0, end = 0;  // of `letters`
        float width = 0;            // in ems
    };

    static TextLayout Of(std::string_view text, const engine::Font& font, const TextBox& box);

    std::vector<Letter> letters;
    std::vector<Line> lines;
    float fontSize = 0;
    float width = 0, height = 0;
    bool overflows = false;
    std::u32string missing;  // what the font lacks; a question mark stands in for each
};

}  // namespace widgets
