#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/draw/image.h"

struct _TTF_Font;

namespace engine {

class AssetStore;

/// A character as white pixels, and where their top left corner lies from the pen on the baseline (y up).
struct GlyphImage {
    Image image;
    int left = 0, top = 0;
};

/// A typeface. Its measures are in ems, so a text is laid out alike at every window size, and only the glyphs are
/// made anew.
class Font {
public:
    static constexpr std::string_view kEXTENSION = ".ttf";
    static std::shared_ptr<Font> Decode(AssetStore&, const std::string& path, std::string bytes);
    /// The game's one font, from the resources.
    static std::shared_ptr<const Font> Main();

    /// Takes the bytes of a TrueType file. A font made of anything else has no characters.
    explicit Font(std::string bytes);
    ~Font();

    /// Whether the character is a space or has a shape.
    bool Has(char32_t character) const { return Measure(character).present; }
    float Advance(char32_t character) const { return Measure(character).advance; }
    /// The height of a capital letter.
    float CapHeight() const { return Measure(U'H').top; }

    /// Draws a character at `pixelSize` pixels to the em, grown by `spread` pixels in every direction.
    GlyphImage Render(char32_t character, int pixelSize, float spread, bool italic) const;

private:
    struct Metrics {
        bool present = false;
        float advance = 0, top = 0;
    };
    struct Closer {
        void operator()(_TTF_Font* face) const;
    };

    const Metrics& Measure(char32_t character) const;
    void UseSize(int pixelSize) const;

    std::string m_Bytes;  // the face reads from them for as long as it lives
    std::unique_ptr<_TTF_Font, Closer> m_Face;
    mutable int m_PixelSize;
    mutable std::unordered_map<char32_t, Metrics> m_Metrics;
};

}  // namespace engine
