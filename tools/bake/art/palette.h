#pragma once

#include <map>

#include "bake/art/image.h"
#include "bake/source/files.h"
#include "bake/source/value.h"

namespace bake {

/// The game's colours, a letter each. '.' is clear. The digits 1 to 9 are placeholders, which stay in a picture until
/// a ramp gives them their colours.
class Palette {
public:
    explicit Palette(const Path& file);

    Color Letter(char letter, const Location& where) const;
    /// A letter, a letter with its opacity in percent ("k/40"), or "#rrggbb" with an optional alpha.
    Color Read(const Value& value) const;
    /// A list of colours, or their letters in one word.
    std::vector<Color> ReadRamp(const Value& value) const;

    static Color Placeholder(int digit) { return {static_cast<uint8_t>(digit), 254, 1, 255}; }
    /// The digit that `color` stands for, or 0 for a real colour.
    static int Digit(Color color) {
        return color.a > 0 && color.g == 254 && color.b == 1 && color.r < 10 ? color.r : 0;
    }

private:
    std::map<char, Color> m_Colors;
};

}  // namespace bake
