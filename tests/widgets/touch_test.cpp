/*
 * Plays a finger, a wheel and changes of the scene against prepared layouts, and reads what
 * happened from witnesses that write down the events they get. The fixture opens a layout, moves
 * the finger and looks up nodes by name below the root. Reading a witness empties it, so each
 * expectation covers just what came since the last reading. The scrolling tests also let frames
 * pass, since gliding and springing back take time.
 */
#include "support/engine_test.h"
#include "support/witness.h"
#include "widgets/grid.h"
#include "widgets/scroll_view.h"
#include "widgets/toggle.h"

namespace widgets {
namespace {

using namespace engine;

class TouchTest : public EngineTest {
protected:
    // The name must exist below the root and carry a `T`, as neither is checked here.
    template <class T>
    T& At(std::string_view name) {
        return *m_Root.Find(name)->GetComponent<T>();
    }
    std::string Heard(std::string_view name) { return At<Witness>(name).Take(); }

    ScrollView& OpenList() {
        Open("Test/List");
        Step();
        return At<ScrollView>("view");
    }
    /// How far below the top of the content the top of the window is.
    float Scrolled() { return At<ScrollView>("view").Offset() + 250; }
    // Moves in equal steps, the last of which lands on `to`. The finger stays down, so the caller
    // decides whether it rests before `Release` or lets go at speed.
    void Swipe(float from, float to, int frames) {
        Press({0, from});
        for (int i = 1; i <= frames; ++i) Move({0, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))});
    }
};

TEST_F(TouchTest, OnlyWhatIsDrawnOnTopIsTouched) {
    Open("Test/Stack");
    for (const auto& [x, expected] : {std::pair{50, "over"}, {-50, "under"}, {-200, "cover"}}) {
        Tap({x, 0});
        // All three are asked, so a touch that also reached a covered area would be noticed. As a
        // `std::string`, `name` is compared by its text.
        for (const std::string name : {"over", "under", "cover"}) {
            EXPECT_EQ(Heard(name), name == expected ? "press release click" : "") << name << " at " << x;
        }
    }
}

TEST_F(TouchTest, AClickNeedsTheFingerToEndOnTheArea) {
    Open("Test/Stack");
    // From 150, a move of 5 is no drag yet while one of 50 is. A drag that ends at 100 is still on
    // the area and clicks; at 300 it has left it.
    for (const auto& [x, expected] :
         {std::pair{155, "press release click"}, {100, "press drag release click"}, {300, "press drag release"}}) {
        Press({150, 0});
        Move({x, 0});
        Release();
        EXPECT_EQ(Heard("over"), expected) << x;
    }
}

TEST_F(TouchTest, AnInterruptedPressIsReleasedOnceAndIsNoClick) {
    Node& stack = Open("Test/Stack");
    Node& sheet = Node::Create("sheet");
    const std::function<void(bool)> kINTERRUPTIONS[] = {
        [&](bool isOn) { stack.SetActive(!isOn); },
        [&](bool isOn) { m_Engine.SetWindowFocus(!isOn); },
        [&](bool isOn) {
            sheet.SetActive(isOn);
            Scene::Get().SuspendBeneath(sheet);
        },
    };
    for (const auto& interrupt : kINTERRUPTIONS) {
        Press({150, 0});
        interrupt(true);
        // The release has to arrive by the next frame, while the finger is still down.
        Step();
        EXPECT_EQ(Heard("over"), "press release");
        interrupt(false);
        // Lifting the finger afterwards must not add a second release or a click.
        Release();
        EXPECT_EQ(Heard("over"), "");
    }

    Press({150, 0});
    // With its area destroyed, the press must not pass to another one.
    stack.Find("over")->Destroy();
    Move({50, 0});
    Release();
    EXPECT_EQ(Heard("under"), "");
}

TEST_F(TouchTest, UnderASheetNothingIsTouched) {
    Open("Test/Stack");
    Scene::Get().SuspendBeneath(*m_Root.Find("cover"));
    Tap({50, 0});
    EXPECT_EQ(Heard("over"), "");
    EXPECT_EQ(Heard("cover"), "press release click");
}

TEST_F(TouchTest, TogglesReportClicksOnlyAndAGroupKeepsOneOn) {
    Open("Test/Switches");
    // The first tap switches `b` on; the second finds it on already, changes nothing and reports
    // nothing.
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(Heard("Switches"), "second");
    EXPECT_TRUE(!At<Toggle>("a").GetValue() && At<Toggle>("b").GetValue() && m_Root.Find("mark")->IsActive());

    // Setting a value by code is not reported, yet the group still switches `b` off and its mark
    // with it.
    At<Toggle>("a").SetValue(true);
    EXPECT_EQ(Heard("Switches"), "");
    EXPECT_FALSE(m_Root.Find("mark")->IsActive());

    // `alone` is outside the group, so it can be switched off again and leaves `a` as it is.
    Tap({100, 0});
    Tap({100, 0});
    EXPECT_EQ(Heard("Switches"), "first first");
    EXPECT_TRUE(!At<Toggle>("alone").GetValue() && At<Toggle>("a").GetValue());
}

TEST_F(TouchTest, ADragFromAButtonScrollsAndDoesNotClick) {
    OpenList();
    EXPECT_NEAR(Scrolled(), 0, 0.1f);
    Tap({0, -300});
    EXPECT_EQ(Heard("middle"), "") << "clipped away";

    // The content follows the finger by 150. The button under it gets its release as the list
    // takes over, and hears of neither drag nor click.
    Swipe(0, 150, 10);
    Wait(0.5f);
    Release();
    Wait(1);
    EXPECT_EQ(Heard("top"), "press release");
    EXPECT_NEAR(Scrolled(), 150, 0.1f) << "a finger that has stopped leaves no momentum";

    Tap({0, 0});
    EXPECT_EQ(Heard("middle"), "press release click");
}

TEST_F(TouchTest, AFlingGlidesOnUntilAPressStopsIt) {
    OpenList();
    Swipe(0, 100, 5);
    Release();
    Step(5);
    // This tap lands on the gliding list: it stops it and is not passed on to the button.
    Tap({0, 0});
    const float stoppedAt = Scrolled();
    Wait(1);
    EXPECT_GT(stoppedAt, 150);
    EXPECT_NEAR(Scrolled(), stoppedAt, 0.1f);
    EXPECT_EQ(Heard("middle"), "");
}

TEST_F(TouchTest, AListComesToRestWithinItsEndsAlsoAtTimeScaleZero) {
    ScrollView& view = OpenList();
    Time::SetScale(0);
    Swipe(100, -600, 5);
    // The finger went 700 past the top, but the list gives way by less than 300.
    EXPECT_TRUE(Scrolled() < -50 && Scrolled() > -300) << Scrolled();
    Release();
    Wait(2);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);

    Move({150, 0});
    // Far more than the list has left, so it must stop at its end, at 500.
    Input::Get().Scroll(-20);
    Wait(3);
    EXPECT_NEAR(Scrolled(), 500, 3);
    EXPECT_NEAR(view.GetNode().LocalPosition().y + view.Area().Center().y, 0, 0.1f) << "the window stays put";

    m_Root.Find("bottom")->SetActive(false);
    // No frame runs from here to the check, so the position has to be right at once and in an
    // inactive tree.
    m_Root.SetActive(false);
    view.ResetPosition();
    EXPECT_NEAR(view.Offset() + m_Root.Find("top")->LocalPosition().y, 50, 0.1f);
}

TEST_F(TouchTest, AGridPlacesItsActiveChildrenByName) {
    Node& grid = Build(R"({"Grid": {"cell": [100, 50], "columns": 2, "pivot": [0.5, 1], "sortByName": true},
        "children": [{"name": "d"}, {"name": "a", "active": false}, {"name": "c"}, {"name": "b"}]})");
    Step();
    // `a` is inactive and leaves no gap, so `b` and `c` fill the first row at 50 to either side of
    // the middle, and `d` starts the next one 50 lower.
    EXPECT_EQ(grid.Find("b")->LocalPosition(), Vec2(-50, 0));
    EXPECT_EQ(grid.Find("c")->LocalPosition(), Vec2(50, 0));
    EXPECT_EQ(grid.Find("d")->LocalPosition(), Vec2(-50, -50));
}

}  // namespace
}  // namespace widgets
