/*
 * Keeps one colour per character and turns the colour text of recipes into Color values. The
 * constructor fills the map once, and the const readers then end in a lookup there or in the hex
 * parser. The location travels along with the text, so that a mistake points to the place where
 * the colour was written.
 */
#include "bake/art/palette.h"

#include <sstream>

namespace bake {
namespace {

// The digits are checked before std::stoi sees them, so it cannot fail or stop halfway.
// "#ff000080" gives red with an alpha of 128, and the short form gets 255.
Color ReadHex(const std::string& text, const Location& where) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw Mistake(where, "'" + text + "' is not a colour");
    }
    const auto pair = [&](size_t at) { return static_cast<uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)); };
    return {pair(1), pair(3), pair(5), text.size() == 9 ? pair(7) : uint8_t{255}};
}

}  // namespace

Palette::Palette(const Path& file) {
    // These entries go in before the file is read, so that a line in the file cannot claim '.' or
    // a digit: emplace refuses a key that is taken.
    m_Colors['.'] = {};
    for (int digit = 1; digit <= 9; ++digit) m_Colors[static_cast<char>('0' + digit)] = Color::Placeholder(digit);

    std::istringstream lines(ReadFile(file));
    Location where{file};
    for (std::string line; std::getline(lines, line);) {
        ++where.line;
        std::string letter, hex;
        // Lines with fewer than two words are skipped, and so is a first word that starts with
        // '#', which is why '#' cannot be a letter.
        if (!(std::istringstream(line) >> letter >> hex) || letter.starts_with('#')) continue;
        if (letter.size() != 1 || !m_Colors.emplace(letter[0], ReadHex(hex, where)).second) {
            throw Mistake(where, "'" + letter + "' is not a free letter");
        }
    }
}

Color Palette::Letter(char letter, const Location& where) const {
    const auto color = m_Colors.find(letter);
    if (color == m_Colors.end()) throw Mistake(where, std::string("'") + letter + "' is not in the palette");
    return color->second;
}

Color Palette::Read(const Value& value) const {
    const std::string& text = value.AsText();
    if (text.size() == 1) return Letter(text[0], value.where);
    // "k/40" looks up 'k' and fades it by 40 / 100 = 0.4.
    if (text.size() > 2 && text[1] == '/') {
        return Letter(text[0], value.where).Faded(Value::Text(text.substr(2), value.where).AsNumber() / 100);
    }
    return ReadHex(text, value.where);
}

std::vector<Color> Palette::ReadRamp(const Value& value) const {
    std::vector<Color> ramp;
    if (value.IsList()) {
        for (const Value& item : value.items) ramp.push_back(Read(item));
    } else {
        // In the one-word form each character is a colour of its own, so "k12" gives three. Hex
        // colours and faded letters need the list form.
        for (const char letter : value.AsText()) ramp.push_back(Letter(letter, value.where));
    }
    if (ramp.empty()) value.Fail("expected at least one colour");
    return ramp;
}

}  // namespace bake
