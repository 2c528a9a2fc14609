/*
 * Builds small nodes from inline JSON and checks how the layout components place, fade, scale and
 * clip them. The ScreenFit test starts an engine of its own for each device, while the others
 * share the FrameworkTest fixture, whose Build, Wait and Press drive the scene and its clock.
 * FixedPosition and ParticleClipping are gone once they have done their work, so their effect is
 * read from the node or the particle system they changed.
 */
#include "engine/draw/particle_system.h"
#include "framework/layout/particle_clipping.h"
#include "framework/layout/screen_fit.h"
#include "framework/layout/ui_tween_alpha.h"
#include "support/framework_test.h"
#include "widgets/scroll_view.h"
#include "widgets/widget.h"

namespace Kelvarine {
namespace {

TEST(ScreenFit, NodesKeepToTheEdgesOfATallDeviceOnly) {
    // The tall device has a band of 140, so Top moves from 600 to 740 and HalfBottom by half of
    // it, from -600 to -670. The other two have no band and keep their places. The scale of 2 is
    // multiplied by the height ratio in all three: 1.21875, 1 and 0.5625.
    const struct {
        Vec2 device;
        float top, halfBottom;
        Vec2 scale;
    } cases[] = {
        {{1080, 2340}, 740, -670, Vec2{2 * 1.21875f}},
        {{1080, 1920}, 600, -600, Vec2{2}},
        {{1280, 720}, 600, -600, Vec2{2 * 0.5625f}},
    };
    // The node "low" starts inactive, so its place has to be corrected without its ever being
    // shown.
    const Template screen("inline", *Json::Parse(R"({"name": "screen", "children": [
        {"name": "top", "position": [0, 600], "FixedPosition": {"m_Type": "Top"}},
        {"name": "low", "position": [0, -600], "active": false, "FixedPosition": {"m_Type": "HalfBottom"}},
        {"name": "sky", "scale": 2, "FixedRatio": {"m_Type": "FitToPortrait"}}]})"));

    for (const auto& [device, top, halfBottom, scale] : cases) {
        const Engine engine({.screenSize = device});
        GameManager::Instance().InitDefaultScreenSize(720, 1280);
        const Node& root = screen.Instantiate(nullptr);
        EXPECT_FLOAT_EQ(root.Find("top")->LocalPosition().y, top);
        EXPECT_FLOAT_EQ(root.Find("low")->LocalPosition().y, halfBottom);
        EXPECT_EQ(root.Find("sky")->LocalScale(), scale);
        // The component removes itself after the move, so the band cannot be added a second time.
        EXPECT_EQ(root.Find("top")->GetComponent<FixedPosition>(), nullptr);
    }
}

using Layout = FrameworkTest;

TEST_F(Layout, AFadeWaitsForItsDelayAndThenFollowsItsType) {
    // A quarter into the second pass.
    for (const auto& [type, alpha] : {std::pair{"Once", 1.f}, {"Loop", 0.25f}, {"PingPong", 0.75f}}) {
        // The starting alpha of 0.9 tells an untouched widget from one the fade has begun to
        // drive. Format fills in {0} and leaves the other braces of the JSON alone.
        const Node& node = Build(Format(R"({"name": "fade", "Widget": {"alpha": 0.9},
            "UITweenAlpha": {"m_Widget": ".", "m_During": 1, "m_StartDelay": 0.5, "m_Type": "{0}"}})",
                                        type));
        const Widget& widget = *node.GetComponent<Widget>();
        Wait(0.4f);
        EXPECT_EQ(widget.alpha, 0.9f) << type;
        // One second in all, less the delay of 0.5, is the middle of the first pass.
        Wait(0.6f);
        EXPECT_NEAR(widget.alpha, 0.5f, 0.04f) << type;
        // 1.25 seconds after the delay, Once rests at its end value 1, Loop has restarted and
        // reached 0.25, and PingPong is on its way back at 1 - 0.25 = 0.75.
        Wait(0.75f);
        EXPECT_NEAR(widget.alpha, alpha, 0.04f) << type;
        // An expected alpha of 1 singles out Once, which switches itself off at its end; the
        // repeating types must stay enabled.
        EXPECT_EQ(node.GetComponent<UITweenAlpha>()->IsEnabled(), alpha != 1) << type;
    }
}

TEST_F(Layout, AButtonShrinksUnderTheFingerAndNeverStaysSo) {
    Node& button = Build(R"({"name": "button", "scale": 2, "TouchArea": {"size": 100}, "UIButtonScale": {}})");
    // With game time stopped the button must still move, so its animation has to run on real time.
    Time::SetScale(0);
    Press({0, 0});
    Wait(0.1f);
    // Nine tenths of the button's own scale of 2, not of 1.
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.8f);
    Release();
    Wait(0.1f);
    EXPECT_EQ(button.LocalScale().x, 2);

    Press({0, 0});
    Step();
    // Hidden one step into the shrinking and released while hidden, the button gets no ordinary
    // chance to grow back, yet must be at its full scale once shown again.
    button.SetActive(false);
    Release();
    button.SetActive(true);
    Wait(0.1f);
    EXPECT_EQ(button.LocalScale().x, 2);
}

TEST_F(Layout, ParticlesAreClippedOnceTheyAreShownInAScrollView) {
    Node& list = Build(R"({"name": "list", "Panel": {"clip": [720, 640]}, "ScrollView": {}})");
    Node& effect = Build(R"({"name": "effect", "ParticleSystem": {"atlas": "Common", "frames": "sparkle"},
        "ParticleClipping": {"m_Renderer": ".", "m_ScrollViewSize": [720, 640]}})");
    const ParticleSystem& particles = *effect.GetComponent<ParticleSystem>();
    EXPECT_FALSE(particles.WorldClip());

    // Hidden during the move, so that being shown again is what makes the component look for a
    // scroll view above it.
    effect.SetActive(false);
    effect.SetParent(&list);
    effect.SetActive(true);
    // The clip is kept in world units, so it is converted before it is compared with the size in
    // the JSON.
    EXPECT_EQ(particles.WorldClip().value().Size() * kDESIGN_UNITS_PER_WORLD_UNIT, Vec2(720, 640));
    EXPECT_EQ(effect.GetComponent<ParticleClipping>(), nullptr);
}

TEST_F(Layout, ParticlesAreClippedToTheListWhereverItStands) {
    // The middle of the clip is parentY + listY + centerY, and its edges lie 320 to either side.
    // In the third row -200 + 0 + 100 = -100 gives -420 and 220. The last row repeats the first
    // with the list scrolled by 150, which must not move the clip.
    const struct {
        float parentY, listY, centerY, scrolled;
        float bottom, top;
    } cases[] = {
        {0, 320, 0, 0, 0, 640},
        {0, -320, 0, 0, -640, 0},
        {-200, 0, 100, 0, -420, 220},
        {0, 320, 0, 150, 0, 640},
    };
    for (const auto& [parentY, listY, centerY, scrolled, bottom, top] : cases) {
        Node& parent = Build(Format(R"({"name": "screen", "position": [0, {0}]})", parentY));
        Node& list = Template("inline", *Json::Parse(Format(R"({"name": "list", "position": [0, {0}],
            "Panel": {"clip": [720, 640], "clipCenter": [0, {1}]}, "ScrollView": {}})",
                                                            listY, centerY)))
                         .Instantiate(&parent);
        // Scrolled before the effect joins the list, so the clip is worked out while the content
        // is already displaced.
        list.GetComponent<ScrollView>()->Drag(scrolled);
        // Built inactive, as the clipping must not do its one-time work before the effect has the
        // list as its parent.
        Node& effect = Build(Format(R"({"name": "effect", "active": false,
            "ParticleSystem": {"atlas": "Common", "frames": "sparkle"},
            "ParticleClipping": {"m_Renderer": ".", "m_ScrollViewCenter": [0, {0}], "m_ScrollViewSize": [720, 640]}})",
                                    centerY));
        effect.SetParent(&list);
        effect.SetActive(true);

        const Rect clip = effect.GetComponent<ParticleSystem>()->WorldClip().value();
        EXPECT_NEAR(clip.min.y * kDESIGN_UNITS_PER_WORLD_UNIT, bottom, 0.01f) << listY << " " << scrolled;
        EXPECT_NEAR(clip.max.y * kDESIGN_UNITS_PER_WORLD_UNIT, top, 0.01f) << listY << " " << scrolled;
        EXPECT_NEAR(clip.Size().x * kDESIGN_UNITS_PER_WORLD_UNIT, 720, 0.01f);
        // Takes the list and the effect with it, so nothing of this row is left for the next.
        parent.Destroy();
    }
}

TEST_F(Layout, AClipsEndReachesTheHandlersOfEndAnimation) {
    // The event stands at 0.5 seconds of the clip, and m_Callback names the handler that hides the
    // node. The node is therefore still active at 0.4 and inactive at 0.6.
    const Node& node = Build(R"({"name": "flash", "EndAnimation": {"m_Callback": "__END_ANIMATION_INACTIVE_"},
        "Animation": {"clips": {"flash": {"events": {"0.5": "__END_ANIMATION__"}}}}})");
    Wait(0.4f);
    EXPECT_TRUE(node.IsActive());
    Wait(0.2f);
    EXPECT_FALSE(node.IsActive());
}

}  // namespace
}  // namespace Kelvarine
