/*
 * Drives the skill buttons of a running battle by drags and checks gauges, aim marks and sounds.
 * Each test starts a battle and calls Spar, which also gives a dummy to aim at. Charging and
 * revival times are measured with SecondsUntil and compared with the game's own data, and Look
 * supplies the sounds and sprites noticed.
 */
#include "play/run_fixture.h"

namespace game {
namespace {

using SkillBarTest = RunScreensTest;
using kTYPE = UIInGameSkillSlot::kTYPE;

// About four frames at 60 per second, to allow for the steps between an event and its measurement.
constexpr float kA_FEW_FRAMES = 0.07f;
constexpr std::string_view kTWO_BLUE_SKILLS =
    R"({"TUTORIAL": true, "STAGE_NO": 6, "HERO": [{"INDEX": 1, "LEVEL": 10}]})";

// Each level's entry is the time from the level below it. A full charge to level 2 therefore takes
// Cooldown(1) + Cooldown(2).
float Cooldown(int level) {
    return InGameManager::Instance().GetActiveSkillData(static_cast<int>(kHERO::Blue), level)->COOLDOWN;
}

TEST_F(SkillBarTest, ADragCastsAndTheButtonChargesAgainALevelAtATime) {
    StartBattle(1, 1, kTWO_BLUE_SKILLS);
    const EnemyUnit& dummy = Spar();
    const UIInGameSkillSlot& blue = Button(kHERO::Blue);
    EXPECT_EQ(blue.GetSkillLevel(), 2);

    CastAt(kHERO::Blue, dummy);
    EXPECT_EQ(blue.GetSkillLevel(), 0);
    EXPECT_NEAR(SecondsUntil([&] { return blue.GetSkillLevel() == 1; }), Cooldown(1), kA_FEW_FRAMES);
    EXPECT_NEAR(SecondsUntil([&] { return blue.GetSkillLevel() == 2; }), Cooldown(2), kA_FEW_FRAMES);
    Wait(Cooldown(2) + 1);
    EXPECT_EQ(blue.GetSkillLevel(), 2) << "the hero has no third skill yet";
    const auto state = Look();
    EXPECT_TRUE(state.Played("HERO1_SKILL_1") && state.Played("SkillCharging") && state.Played("SkillCharging2"));

    // The boost is given before the cast, so the whole next charge runs under it. 25 percent turns
    // a cooldown of 10 seconds into 7.5.
    Battle().HeroSkillBoost(25, {Hero(kHERO::Blue).GetInstanceID()});
    CastAt(kHERO::Blue, dummy);
    EXPECT_NEAR(SecondsUntil([&] { return blue.GetSkillLevel() == 1; }), Cooldown(1) * 0.75f, kA_FEW_FRAMES);
}

TEST_F(SkillBarTest, AnAimThatIsCalledOffKeepsTheCharge) {
    StartBattle();
    Spar();
    const Vec2 button = ButtonPlace(kHERO::Blue);
    // Each way is carried out while the finger is still down on an aimed skill.
    const std::pair<const char*, Action> ways[] = {
        {"over the cancel area",
         [&] {
             Move({0, -412});
         }},
        {"over another button", [&] { Move(ButtonPlace(kHERO::Red)); }},
        {"past the screen's edge",
         [&] {
             Move({-520, 0});
         }},
        {"below the screen",
         [&] {
             Move({0, -700});
         }},
        {"losing focus", [&] { StayAway(1); }},
        {"pausing", [&] { Back(); }},
    };
    for (const auto& [way, callOff] : ways) {
        SCOPED_TRACE(way);
        Press(button);
        // Dragging out starts the aim, and coming back to the middle puts it on a valid spot.
        Move({0, -200});
        Move({0, 0});
        ASSERT_TRUE(IsActive("SkillMark"));
        EXPECT_TRUE(Look().Shows("cancel"));
        callOff();
        // Letting go after the aim was called off must not cast. The level stays 1, which also
        // leaves the charge for the next way.
        Release();
        EXPECT_FALSE(IsActive("SkillMark"));
        EXPECT_FALSE(Look().Shows("cancel"));
        EXPECT_EQ(Button(kHERO::Blue).GetSkillLevel(), 1);
    }
}

TEST_F(SkillBarTest, AFallenHeroLosesTheAimAndComesBackChargedAfterTheCountdown) {
    StartBattle();
    Spar();
    HeroUnit& red = Hero(kHERO::Red);
    const float countdown = static_cast<const HeroInfoData&>(*red.GetData()).REVIVE;
    Press(ButtonPlace(kHERO::Red));
    Move({0, -200});
    Move({0, 0});

    // The hero falls in the middle of the drag, so the mark must vanish without a release, and the
    // release that follows must summon nothing.
    Kill(red);
    EXPECT_FALSE(IsActive("SkillMark"));
    EXPECT_EQ(Button(kHERO::Red).GetType(), kTYPE::Revive);
    Release();
    EXPECT_FALSE(IsActive("HeroSummon"));

    Battle().HeroDecreaseCooldownDelay(10, {red.GetInstanceID()});  // the wrong kind of countdown
    Battle().HeroDecreaseReviveDelay(5, {red.GetInstanceID()});
    // Only the revive call may count: a countdown of 20 seconds would end after 15, not after 5.
    EXPECT_NEAR(SecondsUntil([&] { return red.IsAlive(); }), countdown - 5, kA_FEW_FRAMES);
    EXPECT_TRUE(Button(kHERO::Red).CanAim());
}

TEST_F(SkillBarTest, AutoCastsWhateverIsChargedHoweverItCameToBe) {
    StartBattle(1, 1, kVETERAN, kRUN_BUFF::AutoSkill);
    const EnemyUnit& dummy = Spar();
    const UIInGameSkillSlot& blue = Button(kHERO::Blue);
    EXPECT_EQ(blue.GetSkillLevel(), 0);
    EXPECT_TRUE(Look().Played("HERO1_SKILL_1"));
    Wait(Cooldown(1) + kA_FEW_FRAMES);
    EXPECT_TRUE(Look().Played("HERO1_SKILL_1"));
    EXPECT_GT(DamageTaken(dummy), 0);

    Tap("UIInGame.OnTouchAuto");
    // With auto switched off the gauge fills and stays full. Switching it on again must cast
    // within one step, without waiting for a new charge.
    Until([&] { return blue.CanAim(); });
    Tap("UIInGame.OnTouchAuto");
    Step();
    EXPECT_EQ(blue.GetSkillLevel(), 0) << "switched on over a full gauge";

    Kill(Hero(kHERO::Blue));
    Until([&] { return Hero(kHERO::Blue).IsAlive(); });
    // Discards the sounds heard so far, so that the next Look reports the cast made in the single
    // step between them.
    Look();
    Step();
    EXPECT_TRUE(Look().Played("HERO1_SKILL_1")) << "after a countdown revive";
}

TEST_F(SkillBarTest, TheKingsButtonIsLockedUntilHeJoins) {
    StartBattle(1, 1, R"({"TUTORIAL": true})");
    const EnemyUnit& dummy = Spar();
    // Fills the gauges by notice, which a locked button has to ignore.
    Screens().Notify<UIInGameSkill>(UIInGameSkill::kNOTIFY::SkillFullCharing);
    CastAt(kHERO::Yellow, dummy);
    EXPECT_EQ(Button(kHERO::Yellow).GetType(), kTYPE::Lock);
    EXPECT_EQ(Button(kHERO::Yellow).GetSkillLevel(), 0);
    EXPECT_FALSE(IsActive("YellowSkill1"));
}

TEST_F(SkillBarTest, TheTutorialHandNeverWaitsForACastThatCannotBeMade) {
    StartBattle(1, 1, "{}", kRUN_BUFF::AutoSkill);
    Spar();
    Until([] { return Player().TUTORIAL; }, 10);
    EXPECT_FALSE(IsActive("UITutorialHand"));
    EXPECT_EQ(Time::Scale(), 1);

    // Brings the lesson back for a second battle. There the enemies vanish while the hand is
    // waiting, and it must go and leave time running at its normal scale.
    Player().TUTORIAL = false;
    RestartAt(1);
    Until("UITutorialHand");
    KillEnemies();
    Step();
    EXPECT_FALSE(IsActive("UITutorialHand"));
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace game
