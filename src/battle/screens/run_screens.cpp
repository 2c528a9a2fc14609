/*
 * Decides for the screens over a run when time stands still, which money bar is shown, what share
 * of a wave's drops is paid and how the run is left. Nothing is stored here: the functions ask the
 * managers for the present state. RefreshTimeScale therefore has to be called again whenever a
 * screen it looks at opens or closes.
 */
#include "battle/screens/run_screens.h"

#include "battle/manager/in_game_manager.h"
#include "battle/screens/overlays/ui_game_over.h"
#include "battle/screens/wave_break/tween_camera.h"
#include "battle/screens/wave_break/ui_ability.h"
#include "battle/screens/wave_break/ui_bonus.h"
#include "battle/screens/wave_break/ui_dealer.h"
#include "battle/screens/wave_break/ui_fade.h"
#include "data/arithmetic.h"
#include "data/constants.h"
#include "framework/core/game_manager.h"
#include "services/mopub_manager.h"

namespace game {

namespace {

// The callback is cleared before the pop, so that closing the screen does not set off the step
// that would follow it in a running game.
template <class Screen>
void CloseWithoutSequel() {
    GameManager& screens = GameManager::Instance();
    if (Screen* screen = screens.GetObject<Screen>()) screen->SetDisposeCallback({});
    screens.Pop<Screen>();
}

}  // namespace

void RefreshTimeScale() {
    const GameManager& screens = GameManager::Instance();
    const auto* gameOver = screens.GetObject<UIGameOver>();
    // Any one reason is enough, so closing the pause screen over a running countdown leaves time
    // stopped. A game-over screen whose popup is still hidden does not count.
    const bool isFrozen =
        screens.HasKey<UIPause>() || screens.HasKey<UITutorialHand>() || (gameOver && gameOver->IsCountingDown());
    Time::SetScale(isFrozen ? 0 : 1);
}

void ShowPlayerMoney(bool isShown) {
    GameManager& screens = GameManager::Instance();
    if (isShown) {
        screens.Hide<UIInGameTopBar>();
        screens.Show<UITopBar>();
    } else {
        screens.Hide<UITopBar>();
        // The result screen keeps the run's bar hidden even when the player's money goes away.
        if (!screens.HasKey<UIClear>()) screens.Show<UIInGameTopBar>();
    }
}

int GetWaveShare(int itemCode, int percent) {
    const InGameManager& battle = InGameManager::Instance();
    // The percentage is taken first and the talent applied to the result: 25 percent of 200 gold
    // passes 50 to CalcTalentObtainGold.
    const auto share = [=](int whole) { return PercentOf(static_cast<float>(percent), static_cast<float>(whole)); };
    if (itemCode == Constants::kITEM_GOLD) return battle.CalcTalentObtainGold(share(battle.GetCurrentStageGold()));
    if (itemCode == Constants::kITEM_PIECE) return battle.CalcTalentObtainPiece(share(battle.GetCurrentStagePiece()));
    return 0;
}

void LeaveAfterInterstitial(Action leave) {
    const InGameManager& battle = InGameManager::Instance();
    // Both conditions must hold, so an early wave of stage 2 still goes to the interstitial.
    if (battle.GetCurrentStageNo() == 1 && battle.GetCurrentWaveNo() < Constants::kVALUE_IS_SHOW_WAVE) return leave();
    MopubManager::Instance().ShowInterstitial(std::move(leave));
}

void DismissVisitors() {
    GameManager::Instance().Pop<UIDealerUnit>();
    GameManager::Instance().Pop<UIBonusUnit>();
}

void CloseRunScreens() {
    CloseWithoutSequel<UIAbility>();
    CloseWithoutSequel<UIDealer>();
    CloseWithoutSequel<UIBonus>();
    CloseWithoutSequel<UIFade>();
    GameManager::Instance().Pop<UITutorialHand>();
    GameManager::Instance().Pop<UIGameOver>();
    TweenCamera::Instance().EnableMoveCamera(false);
}

}  // namespace game
