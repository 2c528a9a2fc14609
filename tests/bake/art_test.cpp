/*
 * Tests the painter and the atlas packer on tiny pictures. Paint turns recipe text into sprites
 * and Letters reads an image back as palette letters, so that a picture can be compared with a
 * short string; the atlas test compares texels instead.
 */
#include "bake/art/atlas.h"
#include "bake/bake_fixture.h"

namespace bake {
namespace {

class Art : public BakeFixture {
protected:
    // The second row of flag is a letter short, and the cases below expect an empty pixel there.
    // The digit 1 takes its colour from a recipe's ramp.
    Art() { Write("art/Shared/grids.txt", "[flag]\nr1\nr\n\n[dot]\nb\n"); }

    std::vector<Sprite> Paint(const std::string& recipes) {
        // Each call overwrites the recipes of the one before, and a new Painter reads them.
        Write("art/Test/recipes.yaml", recipes);
        return Painter({Source("art")}).PaintAll("Test");
    }

    /// Back into letters, with the rows apart by a space.
    std::string Letters(const Image& image) const {
        const Palette palette(Source("art/palette.txt"));
        std::string letters;
        for (int y = 0; y < image.Bounds().height; ++y) {
            if (y > 0) letters += ' ';
            for (int x = 0; x < image.Bounds().width; ++x) {
                // The question mark stays where a pixel matches none of the five letters, so a
                // wrong colour shows up in the failure.
                letters += '?';
                for (const char letter : std::string(".kwrb")) {
                    if (palette.Letter(letter, {}) == image.At(x, y)) letters.back() = letter;
                }
            }
        }
        return letters;
    }
};

TEST_F(Art, RecipesDrawWhatTheySay) {
    // With ramp w, flag is rw over r and an empty pixel; a quarter turn clockwise puts its left
    // column on top, as rr over .w. In the repeat case, 3-2 puts the first dot at x 1 and the
    // second follows 2 further on, at 3: wbwbw.
    const std::pair<std::string, std::string> cases[] = {
        {"{use: flag, ramp: w}", "rw r."},
        {"{use: flag, ramp: w, flip: x}", "wr .r"},
        {"{use: flag, ramp: w, rotate: 90}", "rr .w"},
        {"{use: flag, ramp: w, mirror: x, recolor: {rw: wb}}", "wbbw w..w"},
        {"{use: dot, outline: k}", ".k. kbk .k."},
        {"{use: dot, outline: k, size: [2, 2]}", "bk k."},
        {"{size: [5, 1], layers: [{color: w}, {use: dot, at: [3-2, 0], repeat: [2, 2, 0]}]}", "wbwbw"},
        {"[{rect: [0, 0, 3, 3], radius: 1, color: r}, {use: dot, at: 1, blend: erase}]", ".r. r.r .r."},
        {"[{line: [0, 0, 2, 2], color: r}, {rect: [0, 1, 9, 9], color: w, blend: inside}]", "r.. .w. ..w"},
        {"{circle: [2, 2, 2], thickness: 1, arc: [0, 180], color: r}", "..r. ...r ...r ..r."},
        {"{size: [1, 4], gradient: rb, dither: 0}", "r r b b"},
        {"{rows: [rwb], stretch: [5, 1]}", "rwwwb"},
    };
    for (const auto& [recipe, picture] : cases) EXPECT_EQ(Letters(Paint("it: " + recipe)[0].image), picture) << recipe;
}

TEST_F(Art, AFamilyInheritsFramesThatMoveAndHideLayers) {
    std::map<std::string, std::string> pictures;
    for (const Sprite& sprite : Paint(R"(
_base:
  size: [3, 1]
  layers: [{id: body, rect: [0, 0, 1, 1], color: $color}, {use: dot, at: [1, 0]}]
  frames: {idle: {}, step: {dot: [1, 0]}, gone: {body: null}}
unit_$color: {extends: _base, each: {color: [r, w]}}
)")) {
        pictures[sprite.name] = Letters(sprite.image);
    }
    // The whole map is compared, so a sprite for _base itself would fail too. In step, [1, 0]
    // shifts the dot from x 1 to 2; in gone, null hides the body.
    EXPECT_EQ(pictures, (std::map<std::string, std::string>{{"unit_r_idle", "rb."},
                                                            {"unit_r_step", "r.b"},
                                                            {"unit_r_gone", ".b."},
                                                            {"unit_w_idle", "wb."},
                                                            {"unit_w_step", "w.b"},
                                                            {"unit_w_gone", ".b."}}));
}

TEST_F(Art, EveryAtlasEntryHoldsItsPictureInsideItsOwnEdge) {
    const std::vector<Sprite> sprites =
        Paint("s_$n: {each: {n: [1, 2, 3, 5, 8, 13]}, size: [$n, 14-$n], noise: rwb, seed: $n}");
    const Atlas atlas = PackAtlas(sprites);
    for (const Sprite& sprite : sprites) {
        const std::vector<Value>& rect = atlas.sprites.At(sprite.name).At("rect").items;
        const Box box{rect[0].AsInt(), rect[1].AsInt(), rect[2].AsInt(), rect[3].AsInt()};
        EXPECT_EQ(atlas.texture.Cropped(box).Texels(), sprite.image.Texels()) << sprite.name;
        // The texel diagonally outside a corner must repeat the corner's own, here at the top left
        // and below at the bottom right.
        EXPECT_EQ(atlas.texture.At(box.x - 1, box.y - 1), sprite.image.Texels().front()) << sprite.name;
        EXPECT_EQ(atlas.texture.At(box.Right(), box.Bottom()), sprite.image.Texels().back()) << sprite.name;
    }
}

}  // namespace
}  // namespace bake
