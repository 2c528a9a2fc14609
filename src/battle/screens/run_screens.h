#pragma once

#include "engine/core/event.h"

// What the screens that open over a run have in common.
namespace game {

/// Stops time while the pause, the tutorial hand or the game-over countdown is up, and otherwise lets it run.
void RefreshTimeScale();

/// Swaps the run's earnings at the top of the screen for the player's own money, or back.
void ShowPlayerMoney(bool isShown);

/// `percent` percent of the gold or the pieces that the present wave drops, with the player's talent. 0 of other items.
int GetWaveShare(int itemCode, int percent);

/// Shows an interstitial and then leaves the run. A beginner's short runs are spared the interstitial.
void LeaveAfterInterstitial(engine::Action leave);

/// Takes the dealer and the bonus chest off the field, where they stay for as long as the wave that brought them.
void DismissVisitors();

/// For the end of a run: closes the offers, the wave-break screens, the fade, the tutorial hand and the game-over
/// screen without what would have followed them, and brings the camera home.
void CloseRunScreens();

}  // namespace game
