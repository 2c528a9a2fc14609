/*
 * Draws small pictures of lettered texels on a screen of 8 by 4 and compares the rows of letters,
 * so a wrong texel shows by its name. Further tests cover the size a sprite takes, templates that
 * must be refused, warnings for missing pictures, and two components that change what is shown
 * while the scene runs. Most build their nodes from templates or by hand, change fields, and then
 * read the screen, the log or the sprite itself.
 */
#include "widgets/sprite.h"

#include "engine/draw/draw_fixture.h"
#include "engine/scene/binder.h"
#include "widgets/flipbook.h"
#include "widgets/panel.h"
#include "widgets/picture.h"

namespace widgets {
namespace {

using SpriteTest = DrawTest;

TEST_F(SpriteTest, EveryTexelLandsWhereItShould) {
    // The picture is 4 by 4 with a border of 1. Sliced to a width of 8, `a` and `d` keep one texel
    // and `bc` shares the other six as `bbbccc`; tiled to a width of 7, `bc` repeats over five and
    // breaks off after a `b`. A clockwise fill of 0.75 starts at the top, so the upper left
    // quarter is the one left out. The clip of 2 by 4 turns with its node and covers 4 by 2 of the
    // screen.
    const struct {
        const char* what;
        std::function<void(Sprite&)> change;
        Rows expected;
    } cases[] = {
        {"its own size", [](Sprite&) {}, {"..abcd..", "..efgh..", "..ijkl..", "..mnop.."}},
        {"sliced",
         [](Sprite& s) {
             s.size = {8, 4};
         },
         {"abbbcccd", "efffgggh", "ijjjkkkl", "mnnnooop"}},
        {"tiled",
         [](Sprite& s) {
             s.size = {7, 4}, s.type = Sprite::kTYPE::Tiled;
         },
         {".abcbcbd", ".efgfgfh", ".ijkjkjl", ".mnononp"}},
        {"simple",
         [](Sprite& s) {
             s.size = {8, 4}, s.type = Sprite::kTYPE::Simple;
         },
         {"aabbccdd", "eeffgghh", "iijjkkll", "mmnnoopp"}},
        {"only borders fit",
         [](Sprite& s) {
             s.size = {2, 2};
         },
         {"........", "...ad...", "...mp...", "........"}},
        {"flipped about a pivot",
         [](Sprite& s) { s.flipX = s.flipY = true, s.pivot = kPIVOT::Left; },
         {"....ponm", "....lkji", "....hgfe", "....dcba"}},
        {"mirrored node",
         [](Sprite& s) { s.GetNode().SetLocalTurn(180); },
         {"..dcba..", "..hgfe..", "..lkji..", "..ponm.."}},
        {"turned",
         [](Sprite& s) { s.GetNode().SetLocalRotation(90); },
         {"..dhlp..", "..cgko..", "..bfjn..", "..aeim.."}},
        {"half off the screen",
         [](Sprite& s) {
             s.GetNode().SetLocalPosition({-4, 1});
         },
         {"gh......", "kl......", "op......", "........"}},
        {"filled to the right", [](Sprite& s) { s.fill = 0.75f; }, {"..abc...", "..efg...", "..ijk...", "..mno..."}},
        {"filled upwards",
         [](Sprite& s) { s.fill = 0.25f, s.fillDirection = Sprite::kFILL::Up; },
         {"........", "........", "........", "..mnop.."}},
        {"filled clockwise",
         [](Sprite& s) { s.fill = 0.75f, s.fillDirection = Sprite::kFILL::Clockwise; },
         {"....cd..", "....gh..", "..ijkl..", "..mnop.."}},
        {"turned and clipped",
         [](Sprite& s) {
             s.GetNode().SetLocalRotation(90), s.GetNode().AddComponent<Panel>().clip = {2, 4};
         },
         {"........", "..cgko..", "..bfjn..", "........"}},
        {"nowhere",
         [](Sprite& s) {
             s.GetNode().SetLocalPosition({NAN, INFINITY});
         },
         Rows(4, "........")},
    };
    for (const auto& [what, change, expected] : cases) {
        Node& node = Make("{}");
        change(AddSprite(node, {"abcd", "efgh", "ijkl", "mnop"}, 1));
        EXPECT_EQ(Screen(), expected) << what;
        // The next case must start from an empty screen.
        node.Destroy();
    }
}

TEST_F(SpriteTest, TakesItsPixelSizeUnlessItIsAFrame) {
    Sprite& sprite = *Make(R"({"Sprite": {"atlas": "Common", "sprite": "glyph_gear"}})").GetComponent<Sprite>();
    // The template gives no size, so the sprite takes four units for each texel.
    EXPECT_EQ(sprite.size, sprite.Shown()->texels.Size() * 4.f);

    sprite.size = {300, 90};
    sprite.sprite = "button_blue";
    sprite.MakePixelPerfect();
    // `MakePixelPerfect` leaves the size that was set for `button_blue`, but replaces it for
    // `star_on`.
    EXPECT_EQ(sprite.size, Vec2(300, 90));

    sprite.sprite = "star_on";
    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.size, sprite.atlas->Find("star_on")->PixelSize());
}

TEST_F(SpriteTest, TemplatesMayNotNameWhatIsMissing) {
    // These must fail while the node is built, not when it is drawn. The missing frame stands last
    // in its list, so checking the first one would not do.
    for (const char* json :
         {R"({"Sprite": {"atlas": "Nowhere"}})", R"({"Sprite": {"atlas": "Common", "sprite": "nothing"}})",
          R"({"Sprite": {"sprite": "white"}})",
          R"({"ParticleSystem": {"atlas": "Common", "frames": ["white", "nothing"]}})",
          R"({"Sprite": {"atlas": "Common", "sprite": "white"}, "Flipbook": {}})"}) {
        EXPECT_THROW(Make(json), TemplateError) << json;
    }
}

TEST_F(SpriteTest, AMissingPictureIsReportedOnlyWhileItWouldShow) {
    Sprite& sprite = AddSprite(Make("{}"), {"a"});
    // Code can set a name that a template would be refused for, so the audit has to catch it.
    sprite.sprite = "gone";
    AuditScreen();
    EXPECT_EQ(Log::TakeWarnings().size(), 1u);

    // Taking the warnings has emptied the log, so the second audit is counted from zero.
    sprite.alpha = 0;
    AuditScreen();
    EXPECT_TRUE(Log::TakeWarnings().empty());
}

TEST_F(SpriteTest, APictureFollowsItsTexturesUpdates) {
    Picture& picture = Make("{}").AddComponent<Picture>();
    picture.texture = std::make_shared<Texture>("video");
    EXPECT_EQ(Screen()[1], "........");
    // The picture holds the same texture as the test and is never told of an update. The last
    // image is four texels wide instead of two, so the size must follow as well.
    for (const auto& [row, shown] : {std::pair{"ab", "...ab..."}, {"cd", "...cd..."}, {"efgh", "..efgh.."}}) {
        picture.texture->Update(ImageOf({row, row}));
        EXPECT_EQ(Screen()[1], shown);
    }
}

TEST_F(SpriteTest, AFlipbookPlaysOnceAndStartsAgainWhenShown) {
    Node& node = Make("{}");
    Sprite& sprite = node.AddComponent<Sprite>();
    // The second frame is twice as large, so the sprite has to grow from 10 to 20 to keep ten
    // units for each texel.
    const AtlasSprite small{{{0, 0}, {1, 1}}}, large{{{0, 0}, {2, 2}}};
    sprite.atlas = std::make_shared<Atlas>("Fire", nullptr, Atlas::Sprites{{"fire_1", small}, {"fire_2", large}});
    sprite.size = {10, 10};
    Flipbook& flipbook = node.AddComponent<Flipbook>();
    flipbook.prefix = "fire_";
    flipbook.loop = false;
    flipbook.hideAtEnd = true;
    flipbook.Play();

    // Seven frames are enough to leave the first picture, and seven more to pass the end.
    Step(7);
    EXPECT_EQ(sprite.sprite, "fire_2");
    EXPECT_EQ(sprite.size, Vec2(20, 20));
    Step(7);
    EXPECT_FALSE(flipbook.IsPlaying() || sprite.IsEnabled());

    // Showing the node again must undo all that the first run left behind: the disabled sprite,
    // the last picture and its size.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_TRUE(sprite.IsEnabled());
    EXPECT_EQ(sprite.sprite, "fire_1");
    EXPECT_EQ(sprite.size, Vec2(10, 10));
}

}  // namespace
}  // namespace widgets
