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

private:
    std::map<char, Color> m_Colors;
};

}  // namespace bake
