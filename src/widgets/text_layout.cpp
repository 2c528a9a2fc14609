/*
 * Turns a text into measured letters and breaks them into lines at the largest size tried that
 * fits the box. Letters are measured once, in font sizes, so trying a smaller size means breaking
 * the lines again with a wider limit. At the smallest size the result is returned as it is, with
 * `overflows` telling whether it fits.
 */
#include "widgets/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/draw/font.h"

namespace widgets {
namespace {

constexpr float kNO_LIMIT = std::numeric_limits<float>::infinity();
constexpr float kBOLD_ADVANCE = 0.04f;  // ems
constexpr float kSLACK = 0.01f;         // a box that was sized from its text must hold it, rounding or not

// Breaks at spaces, in Korean as in English. Returns false when a word was too long and had to be cut.
bool BreakLines(TextLayout& layout, float limit) {
    const auto& letters = layout.letters;
    bool wordsAreWhole = true;
    layout.lines.clear();
    // The `<=` gives an empty text, or one that ends in a line feed, its last empty line. So there
    // is at least one line, which the width and height in Of rely on.
    for (size_t first = 0; first <= letters.size();) {
        TextLayout::Line line{first, first, 0};  // up to the last letter so far, without trailing spaces
        TextLayout::Line atLastSpace = line;
        size_t next = first;
        for (float pen = 0; next < letters.size() && letters[next].code != U'\n'; ++next) {
            pen += letters[next].advance;
            if (letters[next].code == U' ') {
                // The line as it was before the space. With a limit of 5 and advances of 1, "ab
                // cde" breaks at the e and falls back to "ab".
                atLastSpace = line;
            } else if (pen <= limit || line.end == first) {
                // The first letter is taken even if it is too wide, or the loop would never
                // advance.
                line = {first, next + 1, pen};
            } else {
                break;
            }
        }

        if (next == letters.size() || letters[next].code == U'\n') {
            first = next + 1;
        } else {
            if (atLastSpace.end > first) {
                line = atLastSpace;
            } else {
                wordsAreWhole = false;
            }
            // The skipping ends at letters[next] at the latest, which is in range and no space.
            first = line.end;
            while (letters[first].code == U' ') ++first;
        }
        layout.lines.push_back(line);
    }
    return wordsAreWhole;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const engine::Font& font, const TextBox& box) {
    TextLayout layout;
    for (auto [code, style] : ParseRichText(text)) {
        if (code != U'\n' && !font.Has(code)) {
            // Each missing character is listed once, however often it occurs.
            if (layout.missing.find(code) == std::u32string::npos) layout.missing += code;
            code = U'?';
        }
        layout.letters.push_back({code, style, font.Advance(code) + (style.bold ? kBOLD_ADVANCE : 0)});
    }

    const float maxWidth = box.width > 0 ? box.width + kSLACK : kNO_LIMIT;
    const float maxHeight = box.height > 0 ? box.height + kSLACK : kNO_LIMIT;
    const float smallest = std::max(box.minFontSize, 1.f);
    // From 28 the next sizes are 26.88 and about 25.8. The max makes the last try land exactly on
    // the smallest size.
    for (float size = std::max(box.fontSize, 1.f);; size = std::max(size * 0.96f, smallest)) {
        const bool wordsAreWhole = BreakLines(layout, box.wrap ? maxWidth / size : kNO_LIMIT);
        layout.fontSize = size;
        layout.width = std::ranges::max(layout.lines, {}, &Line::width).width * size;
        // Three lines at size 20 and spacing 1.15 are (1 + 2.3) * 20 = 66 high.
        layout.height = (1 + (layout.lines.size() - 1) * box.lineSpacing) * size;
        layout.overflows = !layout.letters.empty() && (layout.width > maxWidth || layout.height > maxHeight);
        // A cut word also calls for a smaller size, even when the text fits the box.
        if ((!layout.overflows && wordsAreWhole) || size <= smallest) return layout;
    }
}

}  // namespace widgets
