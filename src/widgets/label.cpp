/*
 * Turns a text into placed glyphs and draws them. Layout keeps the last result and redoes it when
 * the text or its box differs, and sizing, extent, audit and drawing all go through it. Drawing
 * walks the letters twice, for outlines and then for faces, with the same pen positions. Layout
 * also fetches the font, so it has to run before anything reads m_Font.
 */
#include "widgets/label.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/draw/canvas.h"
#include "engine/draw/font.h"
#include "engine/scene/register.h"

namespace widgets {
namespace {

// In font sizes.
constexpr float kBOLD_SPREAD = 0.022f;
constexpr float kRULE_THICKNESS = 0.07f;
constexpr float kUNDERLINE_HEIGHT = -0.16f;
constexpr float kSTRIKE_HEIGHT = 0.28f;

Color WithRgb(Color color, std::optional<std::uint32_t> rgb) {
    if (!rgb) return color;
    // The alpha stays the label's own, so a coloured part fades with the rest. 0xFF8000 gives red
    // 1, green 0.502 and blue 0.
    return {(*rgb >> 16) / 255.f, (*rgb >> 8 & 0xFF) / 255.f, (*rgb & 0xFF) / 255.f, color.a};
}

}  // namespace

REGISTER_COMPONENT(Label);

const TextLayout& Label::Layout() const {
    // Takes the raw `size` rather than Size(), which itself calls Layout for a side of 0 and would
    // recurse.
    const TextBox box{size.x, size.y, fontSize, fontSize * shrink, lineSpacing, wrap};
    if (!m_Font || box != m_LaidOutBox || text != m_LaidOutText) {
        if (!m_Font) m_Font = Font::Main();
        m_LaidOutText = text;
        m_LaidOutBox = box;
        m_Layout = TextLayout::Of(text, *m_Font, box);
    }
    return m_Layout;
}

Vec2 Label::Size() const {
    return {size.x > 0 ? size.x : Layout().width, size.y > 0 ? size.y : Layout().height};
}

std::optional<Rect> Label::Extent() const {
    const Rect area = Area();
    // The whole excess goes on both sides, since alignment may push it to either. A text 120 wide
    // in a box of 100 adds 20 left and right.
    const Vec2 spill{std::max(Layout().width - area.Size().x, 0.f), std::max(Layout().height - area.Size().y, 0.f)};
    const Vec2 margin = spill + OutlineWidth();
    return Rect{area.min - margin, area.max + margin};
}

float Label::OutlineWidth() const {
    // Uses the size after shrinking: at 20 the outline is 1.25 + 1.2 = 2.45 wide.
    return outline.value_or(1.25f + Layout().fontSize * 0.06f);
}

void Label::Audit() const {
    const TextLayout& layout = Layout();
    for (const char32_t code : layout.missing) {
        Warn(fmt::format("missing glyph U+{:04X} at {}", static_cast<std::uint32_t>(code), GetNode().Path()));
    }
    if (layout.overflows) Warn(fmt::format("text overflows its box: \"{}\" at {}", text, GetNode().Path()));
}

template <class Visit>
void Label::ForEachLetter(Visit visit) const {
    const TextLayout& layout = Layout();
    const Rect area = Area();
    // Left, Center and Right become 0, 0.5 and 1, the share of the spare width that goes before
    // the line.
    const float side = align == kALIGN::Auto ? PivotShare().x : (static_cast<int>(align) - 1) / 2.f;
    const float top = area.max.y - (area.Size().y - layout.height) * (1 - PivotShare().y);

    // Capitals and digits stand in the very middle of their line, which is where a button wants them.
    float baseline = top - (1 + m_Font->CapHeight()) / 2 * layout.fontSize;
    for (const TextLayout::Line& line : layout.lines) {
        // Line widths and advances are in font sizes, hence the factor.
        float x = area.min.x + (area.Size().x - line.width * layout.fontSize) * side;
        for (std::size_t i = line.first; i < line.end; ++i) {
            visit(layout.letters[i], Vec2{x, baseline});
            x += layout.letters[i].advance * layout.fontSize;
        }
        baseline -= lineSpacing * layout.fontSize;
    }
}

void Label::Draw(Canvas& canvas) const {
    // All outlines first, or each would cut into the letter before it.
    if (const float width = OutlineWidth(); width > 0) {
        // Multiplied by the text's alpha, so that the outline fades along with it.
        const Color tint = outlineColor * Color{1, 1, 1, color.a};
        ForEachLetter([&](const auto& letter, Vec2 pen) { DrawLetter(canvas, letter, pen, width, tint); });
    }
    ForEachLetter(
        [&](const auto& letter, Vec2 pen) { DrawLetter(canvas, letter, pen, 0, WithRgb(color, letter.style.rgb)); });
}

void Label::DrawLetter(Canvas& canvas, const TextLayout::Letter& letter, Vec2 pen, float spread, Color tint) const {
    const float em = m_Layout.fontSize;
    const TextStyle& style = letter.style;
    // Bold is the same glyph spread wider, in the outline pass too, so the outline still shows
    // around it.
    canvas.DrawGlyph(*m_Font, {letter.code, pen, em, spread + (style.bold ? kBOLD_SPREAD * em : 0), style.italic},
                     tint);

    // Heights count from the baseline, in font sizes: an underline fills -0.16 to -0.09. The
    // spread widens the bar on all sides, which gives it an outline in the first pass.
    const auto rule = [&](float height) {
        canvas.Fill(
            {pen + Vec2{0, height} * em - spread, pen + Vec2{letter.advance, height + kRULE_THICKNESS} * em + spread},
            tint);
    };
    if (style.underline) rule(kUNDERLINE_HEIGHT);
    if (style.strike) rule(kSTRIKE_HEIGHT);
}

}  // namespace widgets
