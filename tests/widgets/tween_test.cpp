/*
 * Builds tweens from templates, lets time pass and compares the node's rotation, position or scale
 * with values worked out by hand. The later tests look at how a tween ends, is restarted by its
 * own action, replays with an ancestor, or is started from code.
 */
#include "widgets/tween.h"

#include "support/engine_test.h"
#include "support/witness.h"

namespace widgets {
namespace {

using namespace engine;
using TweenTest = EngineTest;

TEST_F(TweenTest, EachStyleAndClockTakesItsCourse) {
    // The clock is read every 0.25 s. A loop of 0.4 s is then 0.625 of the way, next 1.25 rounds
    // and so at 25, then at 87.5. `OutBack` passes its goal and comes back to it.
    const struct {
        const char* keys;
        float timeScale;
        float afterEachQuarter[6];
    } kCASES[] = {
        {R"("duration": 1)", 1, {25, 50, 75, 100, 100, 100}},
        {R"("duration": 0)", 1, {100, 100, 100, 100, 100, 100}},
        {R"("duration": 0.5, "delay": 0.5)", 1, {0, 0, 50, 100, 100, 100}},
        {R"("duration": 0.4, "style": "Loop")", 1, {62.5f, 25, 87.5f, 50, 12.5f, 75}},
        {R"("duration": 0.5, "style": "PingPong")", 1, {50, 100, 50, 0, 50, 100}},
        {R"("ease": "OutBack")", 1, {81.7f, 108.75f, 106.4f, 100, 100, 100}},
        {R"("realTime": false)", 0, {0, 0, 0, 0, 0, 0}},
        {R"("realTime": true)", 0, {25, 50, 75, 100, 100, 100}},
    };
    for (const auto& [keys, timeScale, expected] : kCASES) {
        // Set for every case, since the scale of the case before would otherwise stay.
        Time::SetScale(timeScale);
        Node& node = Build(std::string(R"({"TweenRotation": {"to": 100, )") + keys + "}}");
        for (const float degrees : expected) {
            Wait(0.25f);
            EXPECT_NEAR(node.LocalRotation(), degrees, 0.1f) << keys;
        }
    }
}

TEST_F(TweenTest, SwitchesItselfOffBeforeItsFinishActionWhichMayStartItAgain) {
    Node& node = Build(R"({"Witness": {}, "TweenPosition": {"to": [10, 0], "onFinished": "First"}})");
    auto& tween = *node.GetComponent<TweenPosition>();
    Wait(2);
    EXPECT_FALSE(tween.IsEnabled());
    EXPECT_EQ(node.GetComponent<Witness>()->Take(), "first");

    tween.SetOnFinished([&] {
        // Without this the action would restart the tween each time it ended.
        tween.SetOnFinished(nullptr);
        tween.to = {0, 30};
        // The tween switches itself off before it calls the action; the other way round it would
        // undo this restart.
        tween.Restart();
    });
    tween.Restart();
    Wait(3);
    EXPECT_EQ(node.LocalPosition(), Vec2(0, 30));
    EXPECT_EQ(node.GetComponent<Witness>()->Take(), "");
}

TEST_F(TweenTest, AnEntranceReplaysWithItsAncestor) {
    Node& node = Build(R"({"Witness": {}, "TweenScale": {"from": 0.5, "replay": true, "onFinished": "First"}})");
    Wait(2);
    m_Root.SetActive(false);
    m_Root.SetActive(true);
    // No frame has run since, so the first picture shown already has the starting scale.
    EXPECT_EQ(node.LocalScale(), Vec2(0.5f));
    Wait(2);
    EXPECT_EQ(node.GetComponent<Witness>()->Take(), "first first");
}

TEST_F(TweenTest, BeginStartsFromThePresentScale) {
    Node& node = Build(R"({"scale": 4})");
    TweenScale::Begin(node, 1, Vec2{2});
    Wait(0.5f);
    // Halfway from 4 to 2.
    EXPECT_NEAR(node.LocalScale().x, 3, 0.01f);
}

}  // namespace
}  // namespace widgets
