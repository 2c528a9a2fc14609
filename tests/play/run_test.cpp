#include "data/constants.h"
#include "support/battle_test.h"

namespace game {
namespace {

/// A player who uses nothing but a finger: casts whatever is charged, takes a free ability, and buys nothing.
class RunTest : public BattleTest {
protected:
    void StartRunAsNewPlayer() {
        StartInLobby();
        TapWhenReady("UIChapter.OnTouchStart");
    }

    void PlayUntil(const std::function<bool()>& isDone) {
        for (int turn = 0; !isDone(); ++turn) {
            if (turn == 5000) throw playtest::Failure("stuck behind " + GetState().layers.back());
            TakeTurn(turn % 5);
            Wait(0.4f);
        }
    }

    playtest::State TakeLook() {
        playtest::State state = GetState();
        m_Warnings.insert(m_Warnings.end(), state.warnings.begin(), state.warnings.end());
        return state;
    }

    std::vector<std::string> m_Warnings;

private:
    void TakeFreeAbility() {
        for (const playtest::VisibleLabel& label : TakeLook().labels) {
            if (label.text == "Free") return Tap({label.x, label.y});
        }
    }

    void TakeTurn(int slot) {
        if (IsActive("UIAbility")) return TakeFreeAbility();
        for (const char* handler : {"UIDealer.OnEscapeEvent", "UIBonus.OnTouchOpen", "UIBonus.OnEscapeEvent"}) {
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
    Wait(4);
    // Only a run that got far enough ends in an interstitial.
    for (const char* close : {"AdSheet.OnAccept", "AdSheet.OnDecline"}) {
        if (CanTouch(close)) Tap(close);
    }
    Until([&] { return IsActive("UIChapter") && !IsActive("UIInGame"); });
    TakeLook();
    EXPECT_EQ(m_Warnings, std::vector<std::string>{});

    Restart();
    EnterLobby();
    EXPECT_TRUE(Player().TUTORIAL);
    EXPECT_EQ(Owned(Constants::kITEM_GOLD), goldBefore + earned);
}

TEST_F(RunTest, TheSameSeedAndTouchesGiveTheSameFight) {
    int games = 0;
    const auto play = [&](std::uint64_t seed) {
        m_Launch.dataFolder = m_Folder.Path() + "/" + std::to_string(++games);
        m_Launch.seed = seed;
        StartRunAsNewPlayer();
        PlayUntil([] { return RunRecord().WAVE_NO == 3 && !RunRecord().ABILITY.empty(); });
        Wait(4);
        const playtest::State state = GetState();
        return std::tuple(state.frame, state.run.Dump(), engine::Json(state.units).Dump());
    };
    const auto first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace game
