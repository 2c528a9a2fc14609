/*
 * Reads a text from front to back into characters that carry their style. At each place a tag is
 * tried first; if none fits, the view is left untouched and one character is decoded from it. Both
 * steps shorten the same view, so the loop moves on whatever the input.
 */
#include "widgets/rich_text.h"

#include <bit>
#include <charconv>

namespace widgets {
namespace {

constexpr char32_t kREPLACEMENT = 0xFFFD;

// Needs a text that is not empty. The leading ones of the first byte give the length: C3 A9 has
// two, keeps the bits 3 and 0x29, and yields 0xE9. A byte that breaks a sequence off is left for
// the next call.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    const size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kREPLACEMENT;

    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kREPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The smallest code for each length, so that longer spellings are refused: C0 80 would be 0,
    // below 0x80.
    constexpr char32_t kSHORTEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSHORTEST[length] || code > 0x10FFFF || isSurrogate ? kREPLACEMENT : code;
}

/// The style in force while a text is read.
class StyleReader {
public:
    const TextStyle& Style() const { return m_Style; }

    /// Consumes the tag that `text` starts with, if any.
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('[')) return false;
        // The sizeof counts the closing zero, which makes 8: just enough for "[RRGGBB]".
        const size_t close = text.substr(0, sizeof "[RRGGBB").find(']');
        if (close == std::string_view::npos || !Apply(text.substr(1, close - 1))) return false;
        text.remove_prefix(close + 1);
        return true;
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "-") {
            if (!m_Colors.empty()) m_Colors.pop_back();
            // After [FF0000][00FF00][-] the red is back. With no colour left, the label's own
            // applies.
            m_Style.rgb = m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back());
            return true;
        }
        if (tag.size() == 6) {
            uint32_t rgb = 0;
            // Parsing stops at the first character that is no hex digit, so all six must have been
            // read.
            if (std::from_chars(tag.data(), tag.data() + 6, rgb, 16).ptr != tag.data() + 6) return false;
            m_Style.rgb = m_Colors.emplace_back(rgb);
            return true;
        }
        const bool closes = tag.starts_with('/');
        // `closes` doubles as the number of characters to skip. Flags do not nest: one [/b] ends
        // any number of [b].
        bool* flag = FlagFor(tag.substr(closes));
        if (flag) *flag = !closes;
        return flag != nullptr;
    }

    bool* FlagFor(std::string_view name) {
        if (name == "b") return &m_Style.bold;
        if (name == "i") return &m_Style.italic;
        if (name == "u") return &m_Style.underline;
        if (name == "s") return &m_Style.strike;
        return nullptr;
    }

    TextStyle m_Style;
    std::vector<uint32_t> m_Colors;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    StyleReader reader;
    while (!text.empty()) {
        if (reader.TakeTag(text)) continue;
        char32_t code = TakeCharacter(text);
        if (code == U'\t') code = U' ';
        if (code >= U' ' || code == U'\n') characters.push_back({code, reader.Style()});
    }
    return characters;
}

}  // namespace widgets
