#include "data/constants.h"
#include "support/battle_test.h"

namespace game {
namespace {

/// A player who uses nothing but a finger: casts whatever is charged, takes the first ability, and buys nothing.
class RunTest : public BattleTest {
protected:
    void StartRunAsNewPlayer() {
        StartInLobby();
        TapWhenReady("UIChapter.OnTouchStart");
    }

    void PlayUntil(const std::function<bool()>& isDone) {
        for (int turn = 0; !isDone(); ++turn) {
            if (turn == 5000) throw playtest::Failure("stuck in wave " + std::to_string(RunRecord().WAVE_NO));
            TakeTurn(turn % 5);
            Wait(0.4f);
        }
    }

private:
    void TakeTurn(int slot) {
        for (const char* handler :
             {"UIAbilitySlot.OnTouch", "UIDealer.OnEscapeEvent", "UIBonus.OnTouchOpen", "UIBonus.OnEscapeEvent"}) {
            if (CanTouch(handler)) return Tap(handler);
        }
        const auto enemies = Enemies();
        if (enemies.empty() || !BattleScreen().IsFighting() || IsActive("UIGameOver")) return;
        Drag(Locate("UIInGameSkillSlot.OnPress", slot), enemies.front()->GetNode().LocalPosition());
    }
};

TEST_F(RunTest, ANewPlayerFightsFromTheTitleToTheResultAndKeepsTheGold) {
    StartRunAsNewPlayer();
    const int goldBefore = Owned(Constants::kITEM_GOLD);
    Until("UITutorialHand");
    PlayUntil([&] { return IsActive("UIClear"); });
    EXPECT_GT(RunRecord().WAVE_NO, 3);
    const int earned = RunRecord().GOLD;
    EXPECT_GT(earned, 0);

    Wait(5);
    Back();
    Wait(1);
    EXPECT_EQ(GetState().warnings, std::vector<std::string>{});

    Restart();
    EnterLobby();
    EXPECT_TRUE(Player().TUTORIAL);
    EXPECT_EQ(Owned(Constants::kITEM_GOLD), goldBefore + earned);
}

TEST_F(RunTest, TheSameSeedAndTouchesGiveTheSameFight) {
    const auto play = [&](std::uint64_t seed) {
        const engine::TempFolder folder;
        m_Launch.dataFolder = folder.Path();
        m_Launch.seed = seed;
        StartRunAsNewPlayer();
        PlayUntil([] { return RunRecord().WAVE_NO == 3 && !RunRecord().ABILITY.empty(); });
        Wait(4);
        const playtest::State state = GetState();
        Stop();
        return std::tuple(state.frame, state.run.Dump(), engine::Json(state.units).Dump());
    };
    const auto first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace game
