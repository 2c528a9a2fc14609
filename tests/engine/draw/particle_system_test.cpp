/*
 * Steps particle systems by whole frames, 60 to the second, and checks their clock, their end and
 * the pixels that they draw.
 */
#include "engine/draw/particle_system.h"

#include "engine/draw/draw_fixture.h"

namespace engine {
namespace {

using ParticleTest = DrawTest;

TEST_F(ParticleTest, PlaysUntilItsLastPartCanHaveEnded) {
    Node& node = Make(R"({"ParticleSystem": {"duration": 0.5, "burst": 3, "life": 0.2}, "children": [
        {"ParticleSystem": {"delay": 0.25, "duration": 0.5, "rate": 10, "life": [0.1, 0.25]}}]})");
    const ParticleSystem& system = *node.GetComponent<ParticleSystem>();
    for (int pass = 0; pass < 2; ++pass) {
        Step(15);
        // 15 frames are 0.25 seconds, half of the root's own 0.5. The longer-lived child does not
        // count in Duration.
        EXPECT_NEAR(system.Time() / system.Duration(), 0.5f, 1e-4f);
        Step(44);
        // Time stops at the duration, but the child may have particles until 0.25 + 0.5 + 0.25 = 1
        // second. Frame 59 is just before that and frame 61 just after.
        EXPECT_TRUE(system.IsPlaying());
        EXPECT_EQ(system.Time(), system.Duration());
        Step(2);
        EXPECT_FALSE(system.IsPlaying());
        node.SetActive(false);
        // Switching the node itself off and on starts it over, so the second pass sees the same
        // times.
        node.SetActive(true);
    }
}

TEST_F(ParticleTest, GoesOnWhereItWasAfterAnAncestorHidIt) {
    const ParticleSystem& system = *Make(R"({"ParticleSystem": {}})").GetComponent<ParticleSystem>();
    Step(30);
    m_Root.SetActive(false);
    Step(60);
    m_Root.SetActive(true);
    EXPECT_NEAR(system.Time(), 0.5f, 1e-4f);
}

TEST_F(ParticleTest, ParticlesFlyAgeAndAreClippedWithoutTheGamesRandomNumbers) {
    Node& node = Make(R"({"position": [-3.5, 0.5], "ParticleSystem": {"loop": true, "rate": 2, "life": 1.25,
        "direction": 0, "spread": 0, "speed": 4, "colorOverLife": ["#610000", "#660000"]}})");
    Random::Seed(5);
    Step(75);
    // After 1.25 seconds two particles are left, aged 0.25 and 0.75. At speed 4 they are 1 and 3
    // pixels along, and at a fifth and three fifths of their life the colour has gone from 'a' to
    // 'b' and 'd'.
    EXPECT_EQ(Screen()[1], ".b.d....");

    node.GetComponent<ParticleSystem>()->SetClipArea(
        Rect{m_Camera.ScreenToWorld({2, 0}), m_Camera.ScreenToWorld({8, 4})});
    EXPECT_EQ(Screen()[1], "...d....");
    // The game's first number after the seed is still the first of its stream, so the particles
    // drew none from it.
    EXPECT_EQ(Random::Int(0, 1 << 30), RandomStream(5).Int(0, 1 << 30));
}

}  // namespace
}  // namespace engine
