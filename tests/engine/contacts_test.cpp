/*
 * Moves, hides and destroys probes that have bodies, and counts the contact calls that they
 * receive by name. The last test needs no scene: it compares pairs of shapes directly, with
 * numbers chosen so that bounds and outlines give different answers.
 */
#include "engine/probe.h"

namespace engine {
namespace {

using ContactPass = ProbeTest;

TEST_F(ContactPass, MovingGivesEnterAndExitButSwitchingOffGivesNoExit) {
    Probe &still = AddBody({0, 0}), &mover = AddBody({30, 0});
    // The counts are those of the body that stays still, and they add up over all steps, so each
    // expected pair includes the earlier ones.
    const auto step = [&](Vec2 position) {
        mover.GetNode().SetLocalPosition(position);
        Run(2);
        return std::pair{still.calls["enter"], still.calls["exit"]};
    };
    EXPECT_EQ(step({0, 30}), std::pair(0, 0));
    EXPECT_EQ(step({9, 9}), std::pair(1, 0));
    EXPECT_EQ(step({-11, 0}), std::pair(1, 1));
    EXPECT_EQ(step({0, 0}), std::pair(2, 1));

    // Into the pool and out again within one frame.
    mover.GetNode().SetActive(false);
    mover.GetNode().SetActive(true);
    // The contact begins anew, which makes a third enter, while the exit count stays at 1 because
    // switching off reports none.
    EXPECT_EQ(step({0, 0}), std::pair(3, 1));
}

TEST_F(ContactPass, AShotThatHidesItselfHitsOnlyOne) {
    AddBody({-8, 0});
    AddBody({8, 0});
    Probe& shot = AddBody({0, 0});
    // Both neighbours overlap the shot in the same step. Hiding it in the first call must drop the
    // second contact, which was already due.
    shot.on["enter"] = [&] { shot.GetNode().SetActive(false); };
    Run(1);
    EXPECT_EQ(shot.calls["enter"], 1);
}

TEST_F(ContactPass, AProbeThatLivesOneStepSeesWhatItCoversWheneverItIsShown) {
    for (const char* moment : {"physics", "enter", "frame"}) {
        SCOPED_TRACE(moment);
        // The probe stands 8 from the target and 16 from the owner, so it should meet the target
        // alone. The owner touches the target too, which gives it the "enter" call that one of the
        // passes needs.
        Probe &owner = AddBody({0, 0}), &target = AddBody({8, 0}), &probe = AddBody({16, 0});
        probe.GetNode().SetActive(false);
        probe.on["physics"] = [&] { probe.GetNode().SetActive(false); };
        // Shows the probe until it has had its one physics step, and keeps it hidden from then on.
        owner.on[moment] = [&] { probe.GetNode().SetActive(probe.calls["physics"] == 0); };
        Run(6);
        EXPECT_EQ(probe.calls["enter"], 1);
        EXPECT_EQ(probe.calls["physics"], 1);
        // The next pass puts new bodies in the same places, and any left over would add to its
        // counts.
        for (Probe* used : {&owner, &target, &probe}) used->GetNode().Destroy();
    }
}

TEST(Shapes, OverlapByTheirOutlinesAndNotByTheirBounds) {
    const Shape box{{0, 0}, {5, 0}, {0, 5}};
    // The corners lie 10 from the centre along the axes. So (4, 4) is inside, as 4 + 4 is less
    // than 10, and (6, 6) is outside, though within the bounds.
    const Shape diamond{{0, 0}, {5, 5}, {-5, 5}};
    const auto circle = [](float x, float y) { return Shape{.center = {x, y}, .radius = 5}; };
    const auto moved = [](Shape shape, Vec2 center) { return shape.center = center, shape; };

    const struct {
        Shape a, b;
        bool overlap;
    } cases[] = {
        {box, circle(8, 8), true},
        {box, circle(9, 9), false},
        {box, circle(9, 0), true},
        {circle(0, 0), circle(7, 7), true},
        {circle(0, 0), circle(8, 8), false},
        {diamond, moved(box, {9, 9}), true},
        {diamond, moved(box, {11, 11}), false},
        {diamond, {{4, 4}}, true},
        {diamond, {{6, 6}}, false},
    };
    for (const auto& [a, b, overlap] : cases) {
        EXPECT_EQ(a.Overlaps(b), overlap) << b.center.x << ", " << b.center.y;
        // Asked both ways round, since the answer must not depend on which shape comes first.
        EXPECT_EQ(b.Overlaps(a), overlap) << b.center.x << ", " << b.center.y;
    }
}

}  // namespace
}  // namespace engine
