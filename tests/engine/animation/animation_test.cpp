/*
 * Plays clips on figures built from templates and checks, at chosen moments, what they did to the
 * nodes. AnimationTest plays clips by name through Animation, while AnimatorTest sets triggers and
 * integers and lets Animator choose the state. In both, events in a clip reach a Witness, and Take
 * returns those heard since the last Take, so each check sees only what is new. Wait and Step move
 * time on between the checks.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "support/engine_test.h"
#include "support/shipped_bundles.h"
#include "support/witness.h"
#include "widgets/label.h"

namespace engine {
namespace {

class AnimationTest : public EngineTest {
protected:
    Node& m_Node = Open("Test/Clips");
    Node& m_Arm = *m_Node.Find("arm");
    Animation& m_Animation = *m_Node.GetComponent<Animation>();
    Witness& m_Witness = *m_Node.GetComponent<Witness>();
};

TEST_F(AnimationTest, TracksAndEventsKeepTheirTimes) {
    // Samples taken a quarter of a second apart, from 0 to 1.25 seconds. The arm reaches 100 at
    // 0.5, where the first event fires, and the last row shows that nothing moves or fires again
    // after the end.
    const struct {
        float x, alpha;
        const char* text;
        bool hits;
        const char* heard;
    } kQUARTERS[] = {{0, 1, "frame_1", false, ""},         {50, 1, "frame_2", true, ""},
                     {100, 1, "frame_3", false, "first"},  {125, 0.5f, "frame_4", false, ""},
                     {200, 0, "frame_4", false, "second"}, {200, 0, "frame_4", false, ""}};
    for (const auto& expected : kQUARTERS) {
        SCOPED_TRACE(Time::Frame());
        EXPECT_NEAR(m_Arm.LocalPosition().x, expected.x, 0.01f);
        EXPECT_NEAR(m_Arm.GetComponent<widgets::Label>()->alpha, expected.alpha, 0.001f);
        EXPECT_EQ(m_Arm.GetComponent<widgets::Label>()->text, expected.text);
        EXPECT_EQ(m_Node.GetComponent<Collider>()->IsEnabled(), expected.hits);
        EXPECT_EQ(m_Witness.Take(), expected.heard);
        // Frame 60 is the fifth sample, at 15 frames a quarter, so the clip no longer plays once
        // its one second is over.
        EXPECT_EQ(m_Animation.IsPlaying(), Time::Frame() < 60);
        Wait(0.25f);
    }
}

TEST_F(AnimationTest, ALoopFiresItsEndEventEveryTime) {
    m_Animation.Play("Spin");
    Wait(1.75f);
    // 1.75 seconds hold three and a half rounds of this loop, hence three events and half a turn.
    EXPECT_EQ(m_Witness.Take(), "first first first");
    EXPECT_NEAR(m_Arm.LocalRotation(), 180, 0.1f);
}

TEST_F(AnimationTest, IsDrivenByHandAtTimeScaleZero) {
    Time::SetScale(0);
    Wait(2);
    EXPECT_EQ(m_Arm.LocalPosition().x, 0);

    // A time set by hand is applied by the next step even though the clock stands still.
    m_Animation.GetState(0)->SetTime(0.5f);
    Step();
    EXPECT_EQ(m_Arm.LocalPosition().x, 100);

    // Past the end of the clip, so it runs out: the events up to there are delivered in order and
    // playing stops.
    m_Animation.GetState("Strike")->SetTime(3);
    Step();
    EXPECT_EQ(m_Witness.Take(), "first second");
    EXPECT_FALSE(m_Animation.IsPlaying());
}

TEST_F(AnimationTest, StartsAfreshOnlyWhenItsOwnNodeIsShownAgain) {
    Wait(0.25f);
    m_Root.SetActive(false);
    Wait(1);
    m_Root.SetActive(true);
    // Hiding a parent only pauses the clip: the second spent hidden does not count, and the arm is
    // still where it was.
    EXPECT_NEAR(m_Arm.LocalPosition().x, 50, 0.01f);

    m_Node.SetActive(false);
    // A clip chosen while the node is hidden starts when it is shown. The choice holds for that
    // one time; on the next showing the default clip, Strike, plays again.
    m_Animation.Play("Spin");
    m_Node.SetActive(true);
    EXPECT_TRUE(m_Animation.IsPlaying("Spin"));
    EXPECT_EQ(m_Arm.LocalPosition().x, 7) << "what the last clip changed is put back";

    m_Node.SetActive(false);
    m_Node.SetActive(true);
    EXPECT_TRUE(m_Animation.IsPlaying("Strike"));
}

TEST_F(AnimationTest, AClipMayHideOrDestroyItsOwnPlayer) {
    for (const char* clip : {"Leave", "Blink"}) {
        m_Animation.Play(clip);
        Wait(1);
        EXPECT_FALSE(m_Node.IsActive()) << clip;
        EXPECT_EQ(m_Witness.Take(), "") << clip;
        m_Node.SetActive(true);
        EXPECT_TRUE(m_Node.IsActive()) << clip;
    }

    // The reference turns false once the node is destroyed. m_Node and the other members that
    // refer into it dangle from then on and must not be used.
    const Ref<Node> node = &m_Node;
    m_Animation.Play("Die");
    Wait(1);
    EXPECT_FALSE(node);
}

TEST_F(AnimationTest, MistakesAreNamed) {
    const std::pair<const char*, const char*> kCASES[] = {
        {R"({"leg.x": 1})", "unknown node \"leg\""},
        {R"({"girth": 1})", "unknown property \"girth\""},
        {R"({"Collider.enabled": true})", "unknown property"},
        {R"({"events": {"1": "Nobody"}})", "unknown handler \"Nobody\""},
        {R"({"x": {"1 Wildly": 1}})", "Wildly"},
        {R"({"length": 1, "x": {"2": 1}})", "a time within the clip"},
        {R"({"x": [0, 1]})", "needs some time"},
        {R"({"loop": true})", "needs a length"},
    };
    for (const auto& [clip, message] : kCASES) {
        try {
            Build(std::string(R"({"Animation": {"clips": {"Bad": )") + clip + "}}}");
            // Reached only if the broken clip was accepted without an error.
            ADD_FAILURE() << clip;
        } catch (const TemplateError& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, message, error.what());
        }
    }
}

class AnimatorTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared, so the bundles are in place before
    // Open looks for the figure.
    ShippedBundles m_Bundles{"test-assets"};
    Node& m_Node = Open("Test/Figure");
    Node& m_Arm = *m_Node.Find("arm");
    Animator& m_Animator = *m_Node.Find("body")->GetComponent<Animator>();
    Witness& m_Witness = *m_Node.GetComponent<Witness>();
};

TEST_F(AnimatorTest, ATriggerPlaysTheStateThatItsIntegerChoosesAndReturns) {
    EXPECT_TRUE(m_Animator.HasParameter("Dead") && m_Animator.HasParameter("Frame"));
    EXPECT_FALSE(m_Animator.HasParameter("Cast"));

    m_Animator.SetTrigger("Attack");
    Wait(0.5f);
    EXPECT_EQ(m_Witness.Take(), "first");
    EXPECT_EQ(m_Animator.StateName(), "Idle");
    EXPECT_EQ(m_Arm.LocalRotation(), 0);

    // At double speed a quarter of a second covers as much of the clip as the half second above.
    m_Animator.speed = 2;
    m_Animator.SetTrigger("Attack");
    // Set after the trigger but within the same frame, and it still decides which state is played.
    m_Animator.SetInteger("Frame", 2);
    Wait(0.25f);
    EXPECT_EQ(m_Witness.Take(), "second");
}

TEST_F(AnimatorTest, DeathWinsItsFrameAndDoesNotFollowTheFigureIntoItsNextLife) {
    m_Animator.SetTrigger("Dead");
    m_Animator.SetTrigger("Attack");
    Wait(2);
    EXPECT_EQ(m_Animator.StateName(), "Dead");
    EXPECT_EQ(m_Arm.GetComponent<widgets::Widget>()->alpha, 0);

    // This trigger is still pending when the node is hidden. It must be dropped with the old
    // state, or the figure would die again as soon as it is shown.
    m_Animator.SetTrigger("Dead");
    m_Animator.GetNode().SetActive(false);
    m_Animator.GetNode().SetActive(true);
    Step();
    EXPECT_EQ(m_Animator.StateName(), "Idle");
    EXPECT_EQ(m_Arm.GetComponent<widgets::Widget>()->alpha, 1);
}

}  // namespace
}  // namespace engine
