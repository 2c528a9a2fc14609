/*
 * Lets a simple automatic player go through whole runs by touch, starting from a new player's
 * lobby. PlayUntil repeats one small turn and a short wait until its condition holds, and each
 * turn deals with whatever screen is on top before it thinks of fighting. One test follows a
 * newcomer from the tutorial to the banked gold; the other replays a run to show that the seed and
 * the touches alone decide it.
 */
#include "play/run_fixture.h"

namespace game {
namespace {

/// A player who uses nothing but a finger: casts whatever is charged, takes a free ability, and buys nothing.
class RunTest : public RunScreensTest {
protected:
    void StartRunAsNewPlayer() {
        StartInLobby();
        TapWhenReady("UIChapter.OnTouchStart");
    }

    // The condition is checked before each turn, so nothing is touched if it already holds. After
    // 5000 turns, 2000 seconds of waiting, it gives up and names the top layer. The remainder goes
    // round the five skill slots: turn 7 uses slot 2.
    void PlayUntil(const std::function<bool()>& isDone) {
        for (int turn = 0; !isDone(); ++turn) {
            if (turn == 5000) throw playtest::Failure("stuck behind " + GetState().layers.back());
            TakeTurn(turn % 5);
            Wait(0.4f);
        }
    }

private:
    // Touches the first label that reads FREE. If there is none yet it does nothing, and the next
    // turn looks again.
    void TakeFreeAbility() {
        for (const playtest::VisibleLabel& label : Look().labels) {
            if (label.text == "FREE") return Tap({label.x, label.y});
        }
    }

    // Makes at most one touch. Screens over the battle come first, because a drag cannot reach the
    // skills beneath them.
    void TakeTurn(int slot) {
        if (IsActive("UIAbility")) return TakeFreeAbility();
        for (const char* handler : {"UIDealer.OnEscapeEvent", "UIBonus.OnTouchOpen", "UIBonus.OnEscapeEvent"}) {
            if (CanTouch(handler)) return Tap(handler);
        }
        const auto enemies = Enemies();
        // Also keeps front() from being called on an empty list.
        if (enemies.empty() || !BattleScreen().IsFighting() || IsActive("UIGameOver")) return;
        Drag(Locate("UIInGameSkillSlot.OnPress", slot), enemies.front()->GetNode().LocalPosition());
    }
};

TEST_F(RunTest, ANewPlayerLearnsToCastFightsAndKeepsTheGold) {
    StartRunAsNewPlayer();
    const int goldBefore = Owned(kGOLD);
    // Read once on each of the first two waves; the sum must match what the run has collected when
    // the abilities appear.
    int dropped = RunRecord().AVAILABLE_GOLD;

    Until("UITutorialHand");
    // While the tutorial's hand is shown, neither the back key nor the pause may work. Only the
    // cast sets time going again.
    Back();
    Tap("UIInGame.OnTouchPause");
    EXPECT_FALSE(IsActive("UIPause"));
    EXPECT_EQ(Time::Scale(), 0);
    CastAt(kHERO::Blue, *Enemies().front());
    EXPECT_FALSE(IsActive("UITutorialHand"));
    EXPECT_EQ(Time::Scale(), 1);

    PlayUntil([] { return RunRecord().WAVE_NO == 2; });
    dropped += RunRecord().AVAILABLE_GOLD;
    PlayUntil([&] { return IsActive("UIAbility"); });
    EXPECT_EQ(RunRecord().GOLD, dropped) << "all that the first two waves drop";
    EXPECT_TRUE(Look().Shows("3/12") && Look().Shows(std::to_string(dropped)));

    PlayUntil([] { return RunRecord().WAVE_NO > kDEALER_WAVE || Heroes().empty(); });
    EXPECT_GT(RunRecord().WAVE_NO, 3);
    PlayUntil([] { return BattleScreen().IsFighting(); });
    KillHeroes();
    Until("UIClear.OnTouchBonusAds");
    // The wave on which the run ends is not cleared: a loss on wave 9 counts as 8.
    const int earned = RunRecord().GOLD, cleared = RunRecord().WAVE_NO - 1;
    EXPECT_TRUE(Look().Shows("Waves " + std::to_string(cleared) + "/12") && Look().Shows("New best!"));
    Tap("UIClear.OnEscapeEvent");
    Until("UIChapter.OnTouchStart", 1);
    Look();

    Restart();
    EnterLobby();
    EXPECT_TRUE(Player().TUTORIAL);
    EXPECT_EQ(Player().BEST_WAVE_NO, cleared);
    EXPECT_EQ(Owned(kGOLD), goldBefore + earned);
}

TEST_F(RunTest, TheSameSeedAndTouchesGiveTheSameFight) {
    int games = 0;
    const auto play = [&](std::uint64_t seed) {
        // Each game gets a folder of its own, so a replay also starts as a new player and not from
        // the save of the game before.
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
    // A different seed has to change the result, or the equality above would prove nothing.
    EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace game
