/*
 * Runs strings through the rich text parser and through a label on a 240 by 120 test screen, and
 * checks the letters, the line breaks and the warnings that come out. The fixture's one label is
 * shared by the helpers, so a test sets its fields first and then asks for lines, warnings or a
 * captured screen. Layouts are read as ranges of letters, which the last test checks against
 * random bytes.
 */
#include "widgets/label.h"

#include "engine/draw/canvas.h"
#include "engine/draw/draw_fixture.h"

namespace widgets {
namespace {

class LabelTest : public DrawTest {
protected:
    LabelTest() : DrawTest({240, 120}) {}

    // Joins the letters of the half-open range from `first` to `end`; an empty range stays in the
    // result as an empty string, so blank lines count.
    std::vector<std::u32string> Lines() const {
        std::vector<std::u32string> lines;
        for (const TextLayout::Line& line : m_Label.Layout().lines) {
            lines.emplace_back();
            for (size_t i = line.first; i < line.end; ++i) lines.back() += m_Label.Layout().letters[i].code;
        }
        return lines;
    }

    static std::vector<std::string> Warnings() {
        AuditScreen();
        return Log::TakeWarnings();
    }

    Label& m_Label = Make("{}").AddComponent<Label>();
};

TEST(RichText, TagsAreTakenAndAllElseIsText) {
    // Broken UTF-8 gives one U+FFFD for each ill-formed sequence, not for each byte: the nine
    // bytes of the last case make three.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"[b]a[/b][i][u][s][-][00ff00]한", U"a한"},
        {"[x][/][12345g][-12345][b", U"[x][/][12345g][-12345][b"},
        {"a\r\n\tb", U"a\n b"},
        {"\xff\x80z\xed\x95", U"\uFFFD\uFFFDz\uFFFD"},
        {"\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, expected] : cases) {
        std::u32string shown;
        for (const StyledCharacter& character : ParseRichText(text)) shown += character.code;
        EXPECT_EQ(shown, expected) << text;
    }
}

TEST(RichText, ColoursNestAndStylesClose) {
    // There are two colours but three `[-]`: the first returns from green to red, the second to no
    // colour, and the third finds nothing left to close.
    const auto text = ParseRichText("[ff0000]a[00FF00][b]b[-]c[/b][-][-]d");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].style.rgb, 0x00ff00u);
    EXPECT_EQ(text[2].style.rgb, 0xff0000u);
    EXPECT_TRUE(text[2].style.bold);
    EXPECT_FALSE(text[3].style.bold || text[3].style.rgb);
}

TEST_F(LabelTest, WrapsAtSpacesAndCutsOnlyWordsThatCannotFit) {
    m_Label.text = "다섯 깃발";
    // The width is measured from the four letters and a space of the first line, so the six-letter
    // word at the end is cut after its fourth letter.
    m_Label.size = {m_Label.Width(), 0};
    m_Label.shrink = 1;
    m_Label.text = "다섯 깃발  성문\n\n가나다라마바";
    EXPECT_EQ(Lines(), (std::vector<std::u32string>{U"다섯 깃발", U"성문", U"", U"가나다라", U"마바"}));
    EXPECT_GT(m_Label.Height(), 5 * m_Label.fontSize);
}

TEST_F(LabelTest, ShrinksToItsBoxAndReportsWhatStillOverflows) {
    m_Label.text = "Leaderboard";
    m_Label.size = {m_Label.Width() * 0.8f, 70};
    EXPECT_EQ(Lines().size(), 1u);
    // The text has to fill between 94 and 100 percent of the box's width.
    EXPECT_NEAR(m_Label.Layout().width, m_Label.size.x * 0.97f, m_Label.size.x * 0.03f);
    EXPECT_TRUE(Warnings().empty());

    m_Label.size = {40, 20};
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("text overflows its box"));
}

TEST_F(LabelTest, ReportsAMissingGlyph) {
    m_Label.text = "a\U0001F600";
    EXPECT_EQ(Lines()[0], U"a?");
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("missing glyph U+1F600"));
}

TEST_F(LabelTest, AScaledLabelIsAsSharpAsALargeOne) {
    m_Label.text = "H한";
    m_Label.fontSize = 64;
    m_Label.outline = 4;
    const Image large = CaptureScreen();
    // Two blank screens would be equal too, so the large label must first be seen to draw
    // something.
    EXPECT_FALSE(large == Image(240, 120, large.At(0, 0)));

    // 16 times 4 is the 64 from above, and an outline of 1 times 4 is the 4.
    m_Label.fontSize = 16;
    m_Label.outline = 1;
    m_Label.GetNode().SetLocalScale({4, 4});
    EXPECT_TRUE(CaptureScreen() == large);
}

TEST_F(LabelTest, SurvivesAnyBytesInAnyBox) {
    Canvas canvas;
    canvas.Begin();
    canvas.Place({}, {{-99, -99}, {99, 99}}, 1);
    RandomStream random(7);
    // Bytes are picked singly, so the three-byte letter at the end mostly arrives in pieces.
    constexpr std::string_view kLIKELY = "[[]]/-bius0f  \n\xed\x95\x9c";
    for (int round = 0; round < 200; ++round) {
        m_Label.text.resize(random.Int(0, 40));
        for (char& byte : m_Label.text)
            byte = random.Int(0, 3) ? kLIKELY[random.Int(0, kLIKELY.size() - 1)] : random.Int(0, 255);
        m_Label.size = Vec2(random.Int(-1, 40), random.Int(-1, 40));
        for (const TextLayout::Line& line : m_Label.Layout().lines)
            ASSERT_LE(line.end, m_Label.Layout().letters.size());
        m_Label.Draw(canvas);
    }
    EXPECT_FALSE(canvas.List().polygons.empty());
}

}  // namespace
}  // namespace widgets
