#include "engine/draw/font.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL_ttf.h>

#include "engine/assets/asset_store.h"
#include "engine/draw/sdl_handle.h"

namespace engine {
namespace {

// Measures come in whole pixels, so they are taken at a size where that is fine enough.
constexpr int kMEASURING_SIZE = 512;
constexpr Pixel kCLEAR_WHITE{255, 255, 255, 0};

/// How a character is moved from where the typeface has it, in ems.
struct Correction {
    float right = 0, up = 0, advance = 0;
};

// The typeface sets its punctuation for Hangul. Among Latin letters its apostrophe splits the word, and its full stop
// hangs below the line like a comma.
Correction CorrectionOf(char32_t character) {
    switch (character) {
        case U'\'': return {.right = -0.08f, .up = -0.08f, .advance = -0.18f};
        case U'.': return {.up = 0.06f, .advance = 0.03f};
        default: return {};
    }
}

GlyphImage Trimmed(const Image& image, int penX, int baseline) {
    int left = image.Width(), right = 0, top = image.Height(), bottom = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (left >= right) return {};

    GlyphImage glyph{Image(right - left, bottom - top, kCLEAR_WHITE), left - penX, baseline - top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) glyph.image.Row(y - top)[x - left].a = image.At(x, y).a;
    }
    return glyph;
}

bool IsInterior(const Image& image, int x, int y) {
    if (x == 0 || y == 0 || x + 1 == image.Width() || y + 1 == image.Height()) return false;
    return (image.At(x - 1, y).a & image.At(x + 1, y).a & image.At(x, y - 1).a & image.At(x, y + 1).a) == 255;
}

// Stamps a soft disc on every pixel of the rim. A pixel that the glyph covers in part reaches that much less far,
// which keeps the grown edge as smooth as the glyph's own.
GlyphImage Grown(const GlyphImage& glyph, float spread) {
    const Image& source = glyph.image;
    const int margin = static_cast<int>(std::ceil(spread));
    const int side = 2 * margin + 1;
    std::vector<int> disc(side * side);
    for (int i = 0; i < side * side; ++i) {
        disc[i] = static_cast<int>(255 * (spread - std::hypot(i % side - margin, i / side - margin)));
    }

    Image grown(source.Width() + 2 * margin, source.Height() + 2 * margin, kCLEAR_WHITE);
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            const int cover = source.At(x, y).a;
            if (cover == 0) continue;
            if (IsInterior(source, x, y)) {
                grown.Row(y + margin)[x + margin].a = 255;
                continue;
            }
            for (int row = 0; row < side; ++row) {
                Pixel* out = grown.Row(y + row) + x;
                for (int column = 0; column < side; ++column) {
                    out[column].a = std::clamp<int>(disc[row * side + column] + cover, out[column].a, 255);
                }
            }
        }
    }
    return {std::move(grown), glyph.left - margin, glyph.top + margin};
}

}  // namespace

std::shared_ptr<Font> Font::Decode(AssetStore&, const std::string&, std::string bytes) {
    return std::make_shared<Font>(std::move(bytes));
}

std::shared_ptr<const Font> Font::Main() {
    const auto font = Resources::Load<Font>("Fonts/Main");
    return font ? font : std::make_shared<Font>("");
}

Font::Font(std::string bytes) : m_Bytes(std::move(bytes)), m_PixelSize(kMEASURING_SIZE) {
    TTF_Init();
    if (SDL_RWops* source = SDL_RWFromConstMem(m_Bytes.data(), static_cast<int>(m_Bytes.size()))) {
        m_Face.reset(TTF_OpenFontRW(source, SDL_TRUE, m_PixelSize));
    }
    if (m_Face) TTF_SetFontHinting(m_Face.get(), TTF_HINTING_NONE);
}

Font::~Font() {
    m_Face.reset();
    TTF_Quit();
}

void Font::Closer::operator()(TTF_Font* face) const {
    TTF_CloseFont(face);
}

void Font::UseSize(int pixelSize) const {
    if (std::exchange(m_PixelSize, pixelSize) != pixelSize) TTF_SetFontSize(m_Face.get(), pixelSize);
}

const Font::Metrics& Font::Measure(char32_t character) const {
    const auto [entry, isNew] = m_Metrics.try_emplace(character);
    if (isNew && m_Face && TTF_GlyphIsProvided32(m_Face.get(), character)) {
        UseSize(kMEASURING_SIZE);
        int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
        TTF_GlyphMetrics32(m_Face.get(), character, &left, &right, &bottom, &top, &advance);
        // The font lists thousands of characters for which it has only an empty shape.
        const bool isSpace = character == U' ' || character == U'\u00a0';
        entry->second = {isSpace || right > left, float(advance) / kMEASURING_SIZE, float(top) / kMEASURING_SIZE};
        entry->second.advance += CorrectionOf(character).advance;
    }
    return entry->second;
}

GlyphImage Font::Render(char32_t character, int pixelSize, float spread, bool italic) const {
    if (!Has(character)) return {};
    UseSize(pixelSize);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(m_Face.get(), character, &left, nullptr, nullptr, &top, nullptr);
    if (italic) TTF_SetFontStyle(m_Face.get(), TTF_STYLE_ITALIC);
    const SdlHandle<SDL_Surface> line(TTF_RenderGlyph32_Blended(m_Face.get(), character, {255, 255, 255, 255}));
    if (italic) TTF_SetFontStyle(m_Face.get(), TTF_STYLE_NORMAL);

    // The surface is a whole line of text, shifted where the glyph would stick out of it.
    GlyphImage glyph = Trimmed(ImageFrom(line.get()), std::max(0, -left), std::max(top, TTF_FontAscent(m_Face.get())));
    const Correction correction = CorrectionOf(character);
    glyph.left += static_cast<int>(std::lround(correction.right * float(pixelSize)));
    glyph.top += static_cast<int>(std::lround(correction.up * float(pixelSize)));
    return spread > 0 && glyph.image.Width() > 0 ? Grown(glyph, spread) : glyph;
}

}  // namespace engine
