/*
 * Plays complete battles through the real screens and checks when waves start, end and change
 * over. StartBattle leaves the heroes waiting, whereas StartFight goes on until they fight; the
 * tests then kill one side or both and let time run. Outcomes are read from the run's record, from
 * the screens that are open and from the nodes under the UI root. The order of the kills matters,
 * because it decides whether a loss or the end of the wave is settled first.
 */
#include <set>

#include "battle/screens/hud/ui_stage_progress.h"
#include "engine/draw/camera.h"
#include "support/battle_test.h"
#include "widgets/sprite.h"

namespace game {
namespace {

using engine::Time;
using Kelvarine::GameManager;

class WaveTest : public BattleTest {
protected:
    /// What the game-over screen does once its revive is paid for.
    static void ReviveParty() {
        Battle().SetRetry();
        GameManager::Instance().Pop<UIGameOver>();
        GameManager::Instance().Notify<UIInGame>(kINGAME_NOTIFY::ReviveHero);
    }

    /// The names of all that is shown directly under the UI root.
    static std::multiset<std::string> ShownAtRoot() {
        // A multiset, so that a second node of the same name left behind is noticed too.
        std::multiset<std::string> names;
        for (const auto& node : Battle().UIRoot()->Children()) {
            if (node->IsActive()) names.insert(node->Name());
        }
        return names;
    }
};

TEST_F(WaveTest, ANewPlayersFourHeroesLineUpAndWaitASecond) {
    StartBattle(1, 1, R"({"TUTORIAL": true})");
    std::set<int> columns;
    for (const engine::Json& unit : GetState().units) {
        EXPECT_EQ(unit["state"].AsString(), "Ready");
        if (unit["class"].AsString() != "HeroUnit") continue;
        EXPECT_NE(unit["index"].AsInt(), static_cast<int>(kHERO::Yellow));
        EXPECT_EQ(unit["row"].AsInt(), 7);
        EXPECT_EQ(unit["col"].AsInt() % 2, 0);
        columns.insert(unit["col"].AsInt());
    }
    EXPECT_EQ(columns.size(), 4u);
    EXPECT_NEAR(SecondsUntil([] { return BattleScreen().IsFighting(); }), 1, 0.05f);
}

TEST_F(WaveTest, TheNearestReachableFoeIsTheTargetAndOfEqualsTheOlder) {
    StartBattle();
    RemoveEnemies();
    // From (1, 1) the corner is two steps away, while (2, 5) and (5, 2) are both five. Blocking
    // the corner's two neighbours below makes it the nearest but impossible to reach.
    const EnemyUnit &walledIn = PlaceDummy(0, 0), &older = PlaceDummy(2, 5);
    PlaceDummy(5, 2);
    BattleGrid().SetMoveAble(0, 1, false);
    BattleGrid().SetMoveAble(1, 0, false);
    // With true the walled-in enemy still counts; with false it is passed over, and the tie goes
    // to the dummy placed first.
    EXPECT_EQ(BattleScreen().FindCloseTarget({1, 1}, kUNIT_TYPE::Hero, true), &walledIn);
    EXPECT_EQ(BattleScreen().FindCloseTarget({1, 1}, kUNIT_TYPE::Hero, false), &older);
}

TEST_F(WaveTest, TheNextWaveStartsFiveSecondsSevenAfterTheLastKillWithTheLootBanked) {
    StartFight();
    // Read before the kills, because enemies take their drops out of this budget and the next wave
    // fills it anew.
    const int gold = RunRecord().AVAILABLE_GOLD, pieces = RunRecord().AVAILABLE_PIECE;
    Wait(1);
    Kill(Hero(kHERO::Red));
    KillEnemies();
    // Asks for the enemy check once more than needed. The wave number at the end shows whether the
    // wave was ended twice.
    GameManager::Instance().Notify<UIInGame>(kINGAME_NOTIFY::CheckEnemy);

    const float untilBuilt = SecondsUntil([] { return RunRecord().WAVE_NO == 2; });
    for (const HeroUnit* hero : Heroes()) {
        EXPECT_EQ(hero->GetNode().LocalPosition(), BattleGrid().GetPosition(hero->GetFirstMatrixData()));
        EXPECT_TRUE(hero->GetNode().IsActive());
    }
    // The fallen hero is back at home and visible with the others, but moving on to the next wave
    // does not revive it.
    EXPECT_FALSE(Hero(kHERO::Red).IsAlive());
    // The first part runs from the kill until wave 2 is set up, the second until its fighting
    // begins.
    EXPECT_NEAR(untilBuilt + SecondsUntil([] { return BattleScreen().IsFighting(); }), 5.7f, 0.1f);
    EXPECT_EQ(RunRecord().WAVE_NO, 2);
    EXPECT_EQ(RunRecord().GOLD, gold);
    EXPECT_EQ(RunRecord().PIECE, pieces);
}

TEST_F(WaveTest, TheProgressGaugeReachesEachStarOnItsAbilityWave) {
    StartBattle();
    const std::vector<int> waves = Battle().GetAbilityWaves();
    ASSERT_FALSE(waves.empty());
    Wait(1.1f);
    // Jumps straight to the last ability wave, so the gauge has to be told to update.
    RunRecord().WAVE_NO = waves.back();
    GameManager::Instance().Notify<UIStageProgress>(UIStageProgress::kNOTIFY::UpdateWave);
    Wait(1.1f);

    engine::Node& bar = Find<UIStageProgress>().GetNode();
    const auto stars = bar.GetComponentsInChildren<UIAbilityPoint>();
    ASSERT_EQ(stars.size(), waves.size());
    engine::Node& gauge = *bar.Find("top/gauge");
    const float width = gauge.GetComponent<widgets::Sprite>()->size.x;
    // This is an integer division, so the fraction is dropped: wave 5 of 8 would give 53 and not
    // 53.75.
    EXPECT_EQ(width, 86 * waves.back() / Battle().GetCurrentLastWaveNo());
    EXPECT_EQ(stars.back()->GetNode().LocalPosition().x, width * gauge.LocalScale().x);
}

TEST_F(WaveTest, ALossIsNoticedWhenNobodySearchesAndTheSecondEndsTheRun) {
    StartFight();
    RemoveEnemies();
    // With an enemy still standing, the heroes' deaths are a loss and not the end of a wave.
    PlaceDummy(0, 0);
    KillHeroes();
    Step();
    ASSERT_TRUE(IsActive("UIGameOver"));

    ReviveParty();
    EXPECT_EQ(Heroes().size(), 5u);
    Wait(1);
    KillHeroes();
    Wait(3);
    // The one revive has been used, so the second defeat goes straight to the result screen.
    EXPECT_TRUE(IsActive("UIClear"));
    EXPECT_FALSE(IsActive("UIGameOver"));
    EXPECT_TRUE(Battle().GetUnits().empty());
}

TEST_F(WaveTest, WhenTheHeroesFallFirstTheGameOverIsSettledBeforeTheWaveEnds) {
    StartFight();
    KillHeroes();
    KillEnemies();
    Wait(8);
    ASSERT_TRUE(IsActive("UIGameOver"));
    // Long after both sides have died the wave's loot is still not banked, since the game over
    // comes first.
    EXPECT_EQ(RunRecord().GOLD, 0);

    ReviveParty();
    // The countdown starts only after the revive. It is a second shorter than the 5.7 above
    // because it stops when the wave is set up, before the heroes' wait.
    EXPECT_NEAR(SecondsUntil([] { return RunRecord().WAVE_NO == 2; }), 4.7f, 0.15f);
}

TEST_F(WaveTest, WhenTheEnemiesFallFirstTheWaveRunsToItsEnd) {
    StartFight();
    KillEnemies();
    KillHeroes();
    Until("UIGameOver");
    // The same deaths in the other order: the wave was already won, so its loot is banked and the
    // loss shows in wave 2.
    EXPECT_EQ(RunRecord().WAVE_NO, 2);
    EXPECT_GT(RunRecord().GOLD, 0);
}

TEST_F(WaveTest, ARunThatIsLeftAtAnyMomentLeavesNothingBehind) {
    StartInLobby(kVETERAN);
    const auto lobby = ShownAtRoot();
    const struct {
        int wave;
        const char* moment;
    } cases[] = {{3, "UIAbility"}, {7, "UIDamage"}, {1, "UIDropGold"}, {1, "UIFade"}, {5, "UIBonus"}, {8, "UIDealer"}};

    for (const auto& [wave, moment] : cases) {
        SCOPED_TRACE(moment);
        EnterBattle(1, wave);
        // Some moments are there on entering, others need the fight, and others need the enemies
        // dead. Wave 7 keeps its enemies, because damage numbers need somebody to fight.
        if (!IsActive(moment)) BeginWave();
        if (wave != 7 && !IsActive(moment)) KillEnemies();
        Until(moment);
        Wait(0.2f);

        GameManager::Instance().Pop<UIInGame>();
        EXPECT_EQ(ShownAtRoot(), lobby);
        // Longer than the 5.7 seconds between waves, so a timer left running would open something
        // or move the wave number on.
        Wait(6);
        EXPECT_EQ(ShownAtRoot(), lobby);
        EXPECT_EQ(RunRecord().WAVE_NO, wave);
        EXPECT_EQ(Battle().Camera()->GetNode().LocalPosition(), engine::Vec2(0));
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(WaveTest, HiddenUnitsStandStillAndGoOnWhereTheyWere) {
    StartFight();
    Wait(0.25f);
    GameManager::Instance().Notify<UIInGame>(kINGAME_NOTIFY::HideUnit);
    const auto before = GetState().units;
    Wait(2);
    GameManager::Instance().Notify<UIInGame>(kINGAME_NOTIFY::ShowUnit);
    // Compared before another frame runs, so the state must be exactly the one from the moment of
    // hiding.
    EXPECT_EQ(GetState().units, before);
    Step(2);
    EXPECT_NE(GetState().units, before);
}

}  // namespace
}  // namespace game
