/*
 * Checks the order, clipping, fading and batching of what is drawn, mostly by comparing the tiny
 * screen with rows of letters. Some tests look into the renderer's list of drawables, its draw
 * calls and its pages, and one paints the same list through SDL to compare the pixels. The rest
 * cover the camera's view, a large prefab as a whole, and damaged picture files.
 */
#include "engine/draw/renderer.h"

#include <SDL.h>

#include "engine/draw/draw_fixture.h"
#include "engine/draw/sdl_painter.h"
#include "widgets/label.h"
#include "widgets/panel.h"

namespace widgets {
namespace {

using RendererTest = DrawTest;

TEST_F(RendererTest, OrderIsCameraThenPanelThenDepthThenTree) {
    m_Camera.layers = {""};
    Make(R"({"Camera": {"layers": "Popup", "order": 1}})");
    // Each name is the place at which the node should be drawn. The Popup camera comes later, so 7
    // is last despite its low panel depth. Panel 1 sorts by its own depth and not within panel 6,
    // and its widget depth of 99 counts only inside it. 2 and 3 tie and go by the tree, and 4
    // follows them although its widget depth is lower, because panels of equal depth do not mix.
    Make(R"({"children": [
        {"name": "7", "layer": "Popup", "Panel": {"depth": -9}, "Widget": {"size": 2}},
        {"name": "6", "Panel": {"depth": 2}, "Widget": {"size": 2}, "children": [
            {"name": "5", "Widget": {"size": 2, "depth": -1}},
            {"name": "1", "Panel": {"depth": -1}, "Widget": {"size": 2, "depth": 99}}]},
        {"name": "2", "Panel": {"depth": 1}, "Widget": {"size": 2, "depth": 50}, "children": [
            {"name": "3", "Widget": {"size": 2, "depth": 50}}]},
        {"name": "4", "Panel": {"depth": 1}, "Widget": {"size": 2}},
        {"name": "unseen", "layer": "Other", "Widget": {"size": 2}},
        {"name": "hidden", "active": false, "Widget": {"size": 2}},
        {"name": "far", "position": [100, 0], "Widget": {"size": 2}}]})");

    std::string names;
    std::vector<DrawOrder> orders;
    for (const Drawable* drawable : VisibleDrawables()) {
        names += drawable->GetNode().Name();
        orders.push_back(DrawOrder::Of(drawable->GetNode(), drawable->depth));
    }
    EXPECT_EQ(names, "1234567");
    // Finds a neighbouring pair in which the first is not strictly less, so two equal orders fail
    // as well.
    EXPECT_EQ(std::ranges::adjacent_find(orders, std::greater_equal()), orders.end()) << "touches go by another order";
}

TEST_F(RendererTest, NestedPanelsClipAndFadeTogether) {
    Node& outer = Make(R"({"Panel": {"clip": [4, 4], "clipCenter": [-1, 0]}, "children": [
        {"name": "inner", "position": [0, 1], "Panel": {"clip": [4, 2], "clipOffset": [1, -1]}}]})");
    Node& inner = *outer.Find("inner");
    AddSprite(inner, Rows(8, "abcdefgh"));
    // The outer clip spans columns 1 to 4. The inner one is centred at (0, 1) + (1, -1) = (1, 0)
    // and spans columns 3 to 6 of the two middle rows. Only columns 3 and 4 are in both.
    EXPECT_EQ(Screen(), (Rows{"........", "...de...", "...de...", "........"}));
    EXPECT_FALSE(IsClippedAway(inner, m_Camera.ScreenToWorld({3.5f, 1.5f})));
    // Column 5 is inside the inner clip but outside the outer one.
    EXPECT_TRUE(IsClippedAway(inner, m_Camera.ScreenToWorld({5.5f, 1.5f})));

    outer.GetComponent<Panel>()->alpha = inner.GetComponent<Panel>()->alpha = 0.5f;
    EXPECT_EQ(AlphaAt(inner), 0.25f);
    // The alphas multiply to 0.25, so a quarter of 'd' lies over three quarters of the backdrop.
    // The tolerance of 1 allows for rounding.
    EXPECT_NEAR(CaptureScreen().At(3, 1).r, 'd' * 0.25 + kBACKDROP.r * 0.75, 1);
}

TEST_F(RendererTest, AtlasesAndTextShareOneDrawCallAndSdlPaintsTheSame) {
    AddSprite(Make(R"({"position": [-2, 0]})"), {"ab", "cd"});
    Label& label = Make("{}").AddComponent<Label>();
    label.text = "H";
    AddSprite(Make(R"({"scale": 2})"), Rows(2, "wxyz"));

    Image target(8, 4);
    // The surface lies over the pixels of the target, so what SDL paints can be compared as an
    // Image.
    const auto surface = SurfaceOver(target);
    const SdlHandle<SDL_Renderer> sdl(SDL_CreateSoftwareRenderer(surface.get()));
    SdlPainter painter(*sdl);
    Renderer renderer;
    for (const char* row : {"efgh", "ijkl"}) {
        renderer.Draw({{0, 0}, {8, 4}});
        // Two separate textures and a label still make one draw call. The second pass has one more
        // picture, added after the painter had already seen the pages.
        EXPECT_EQ(painter.Paint(renderer.GetCanvas().List(), renderer.GetCanvas().GetPages()), 1);
        // SDL may hold its commands back, so they must be carried out before the target is read.
        SDL_RenderFlush(sdl.get());
        EXPECT_TRUE(target == CaptureScreen());
        AddSprite(Make("{}"), Rows(2, row));
    }
}

TEST_F(RendererTest, PagesOfPicturesThatAreGoneAreGivenBack) {
    Renderer& renderer = Instances::Of<Renderer>();
    AddSprite(Make(R"({"Panel": {"depth": 1}})"), {"ab", "cd"});
    for (char letter = 'e'; letter < 'm'; ++letter) {
        Node& node = Make("{}");
        AddSprite(node, Rows(1100, std::string(1100, letter)));
        // Capturing the screen is what gets each large picture drawn. The small one, in a panel
        // above, must stay whole while the pages around it change.
        EXPECT_EQ(Screen()[1], std::string(3, letter) + "ab" + std::string(3, letter));
        // Eight large pictures come and go in turn, so a count that stays within 4 shows that
        // pages are released or used again.
        EXPECT_LE(renderer.GetCanvas().GetPages().Count(), 4);
        node.Destroy();
    }
}

TEST(Camera, SeesTheDesignScreenAndWhatTheDeviceAdds) {
    // The whole design screen of 720 by 1280 has to fit. A device of 1080 by 2340 is taller, so
    // the width fixes the scale and 2340 * 720 / 1080 = 1560 units are seen. One of 1536 by 2048
    // is wider, so the height does, and 960 units are seen across.
    for (const auto& [device, seen] :
         {std::pair<Vec2, Vec2>{{540, 960}, {720, 1280}}, {{1080, 2340}, {720, 1560}}, {{1536, 2048}, {960, 1280}}}) {
        Engine engine({.screenSize = device});
        Camera& camera = Node::Create("camera").AddComponent<Camera>();
        EXPECT_LT(Distance(camera.ScreenToWorld(device) * kDESIGN_UNITS_PER_WORLD_UNIT, seen / 2.f), 0.01f);

        camera.size = 0.5f;
        camera.GetNode().SetLocalPosition({0, 1});
        // At half the size the corner is a quarter of the full view away from the camera, not
        // half, and it moves along with the camera.
        EXPECT_LT(Distance(camera.WorldToScreen(Vec2{0, 1} - seen / 4.f / kDESIGN_UNITS_PER_WORLD_UNIT), {0, 0}),
                  0.01f);
    }
}

TEST(Gallery, DrawsWithoutWarningsAndSurvivesBeingSaved) {
    Engine engine({.assetFolders = {ProgramFolder() + "/test-assets"}});
    ASSERT_TRUE(Instantiate("Prefabs/Tests/Gallery", nullptr));
    for (int i = 0; i < 90; ++i) engine.Step();

    // Left beside the program, to be looked at.
    const std::string path = ProgramFolder() + "/gallery.png";
    ASSERT_TRUE(SaveScreenshot(path));
    EXPECT_TRUE(Image::DecodePng(ReadFile(path).value()) == CaptureScreen());
    // Taken before the save that must fail, so nothing which that save might log can count here.
    EXPECT_EQ(Log::TakeWarnings(), std::vector<std::string>());
    EXPECT_FALSE(SaveScreenshot(path + "/beneath-a-file.png"));
}

TEST_F(RendererTest, ADamagedPictureIsRefusedOrLeftBlank) {
    const std::string png = Resources::Get().Read("Atlas/Common.png").value();
    // A PNG gives its width in bytes 16 to 19 and its height in the next four, so 20 bytes do not
    // tell the size.
    EXPECT_FALSE(Texture::Decode(Resources::Get(), "short.png", png.substr(0, 20)));

    // 100 bytes hold the size but not the whole picture. The texture keeps its proper dimensions,
    // so layouts that use them still work, and a warning names the file.
    const auto cut = Texture::Decode(Resources::Get(), "Textures/cut.png", png.substr(0, 100));
    EXPECT_EQ(Vec2(cut->Pixels().Width(), cut->Pixels().Height()), cut->Size());
    EXPECT_EQ(Log::TakeWarnings(), std::vector<std::string>{"damaged picture cut"});
}

}  // namespace
}  // namespace widgets
