/*
 * Turns every sprite into a card, its enlarged picture with the name beneath, and sets the cards
 * in rows from left to right. The sheet is made last, because its size is known only when all
 * cards have their place.
 */
#include "bake/art/contact_sheet.h"

#include <algorithm>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "bake/art/filters.h"

namespace bake {
namespace {

constexpr int kGAP = 10;
constexpr int kTEXT_HEIGHT = 14;
constexpr Color kTEXT_COLOR{255, 255, 255, 255};
constexpr Color kCANVAS_SHADE{0, 0, 0, 24};

/// Writes the captions.
class Pen {
public:
    explicit Pen(const Path& font) {
        FT_Library library = nullptr;
        const bool ready = FT_Init_FreeType(&library) == 0;
        // Handed over before anything can throw, so that the library is released even when the
        // font cannot be opened.
        m_Library.reset(library);
        if (!ready || FT_New_Face(library, font.c_str(), 0, &m_Face) != 0) throw Mistake({font}, "is not a font");
        FT_Set_Pixel_Sizes(m_Face, 0, kTEXT_HEIGHT);
    }

    Image Write(const std::string& text) const {
        Image line;
        int penX = 0;
        for (const char letter : text) {
            // A character that cannot be loaded is left out and takes no room.
            if (FT_Load_Char(m_Face, static_cast<unsigned char>(letter), FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot glyph = m_Face->glyph;
            const FT_Bitmap& ink = glyph->bitmap;
            // Rows are `pitch` bytes apart, which may be more than their width.
            const auto colorAt = [&](int x, int y) { return kTEXT_COLOR.Faded(ink.buffer[y * ink.pitch + x] / 255.0); };
            line.Draw(Image::Generate({0, 0, static_cast<int>(ink.width), static_cast<int>(ink.rows)}, colorAt),
                      {penX + glyph->bitmap_left, kTEXT_HEIGHT - glyph->bitmap_top});
            // FreeType counts the advance in 64ths of a pixel, so 576 moves the pen by 9.
            penX += static_cast<int>(glyph->advance.x / 64);
        }
        return line;
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_Library{nullptr, FT_Done_FreeType};
    FT_Face m_Face = nullptr;  // owned by the library
};

Image Filled(Box box, Color color) {
    return Image::Generate(box, [&](int, int) { return color; });
}

}  // namespace

Image DrawContactSheet(const std::vector<Sprite>& sprites, const SheetOptions& options) {
    const Pen pen(options.font);
    std::vector<Image> cards;
    Box used;
    Point next{kGAP, kGAP};
    for (const Sprite& sprite : sprites) {
        Image& card = cards.emplace_back(Zoomed(sprite.image, options.zoom, options.zoom));
        // Must come before the caption, while the bounds are still those of the picture alone.
        card.Draw(Filled(card.Bounds(), kCANVAS_SHADE), {}, kBLEND::Behind);
        card.Draw(pen.Write(sprite.name), {0, card.Bounds().height});
        // A card wider than the sheet still gets placed, as the first of its row. The caption
        // counts towards the width, so a long name pushes the next card away.
        if (next.x > kGAP && next.x + card.Bounds().width > options.width) next = {kGAP, used.Bottom() + kGAP};
        card.Move(next);
        used = used.Union(card.Bounds());
        next.x = card.Bounds().Right() + kGAP;
    }

    Image sheet = Filled(used.Grown(kGAP), options.background);
    for (const Image& card : cards) sheet.Draw(card);
    return sheet;
}

}  // namespace bake
