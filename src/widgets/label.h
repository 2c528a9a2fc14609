#pragma once

#include <memory>
#include <string>

#include "widgets/text_layout.h"
#include "widgets/widget.h"

namespace widgets {

/// Shows a text, with the tags that ParseRichText knows. `size` is its box, and a side of 0 follows the text. A text
/// too large for its box wraps, then shrinks, and is reported if it still does not fit.
class Label final : public Widget {
public:
    /// Auto keeps to the side of the pivot.
    enum class kALIGN { Auto, Left, Center, Right };
    BOOST_DESCRIBE_NESTED_ENUM(kALIGN, Auto, Left, Center, Right)

    Vec2 Size() const override;
    /// Lets the height follow the text, so that it shows at its full font size.
    void MakePixelPerfect() override { size.y = 0; }
    /// Laid out anew when asked for after a change.
    const TextLayout& Layout() const;

    void Draw(Canvas& canvas) const override;
    std::optional<Rect> Extent() const override;
    void Audit() const override;

    std::string text;
    float fontSize = 28;
    kALIGN align = kALIGN::Auto;
    bool wrap = true;
    /// The share of the font size down to which the text may shrink; at 1 it does not.
    float shrink = 0.6f;
    /// From baseline to baseline, in font sizes.
    float lineSpacing = 1.15f;
    /// The outline's width. Unless given, it suits the font size.
    std::optional<float> outline;
    Color outlineColor{0x1a / 255.f, 0x14 / 255.f, 0x23 / 255.f};

private:
    float OutlineWidth() const;
    template <class Visit>
    void ForEachLetter(Visit visit) const;
    void DrawLetter(Canvas& canvas, const TextLayout::Letter& letter, Vec2 pen, float spread, Color tint) const;

    mutable std::shared_ptr<const Font> m_Font;
    mutable std::string m_LaidOutText;
    mutable TextBox m_LaidOutBox;
    mutable TextLayout m_Layout;

    BOOST_DESCRIBE_CLASS(Label, (Widget), (text, fontSize, align, wrap, shrink, lineSpacing, outline, outlineColor), (),
                         ())
};

}  // namespace widgets
