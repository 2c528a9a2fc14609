/*
 * Keeps two tallies of what a battle yields: the run record and the bar's own counters. Earn
 * raises both, while UpdateUI called by itself changes just the bar.
 */
#include "battle/screens/hud/ui_in_game_top_bar.h"

#include "battle/manager/in_game_manager.h"
#include "data/arithmetic.h"
#include "data/constants.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "lobby/display/label_manager.h"
#include "widgets/tween.h"

namespace game {

REGISTER_COMPONENT(UIInGameTopBar);

void UIInGameTopBar::Earn(int itemCode, int qty) {
    if (auto* bar = GameManager::Instance().GetObject<UIInGameTopBar>()) bar->UpdateUI(itemCode, qty);

    // This happens whether or not a bar exists, so earnings are not lost while it is closed.
    InGameData& run = *InGameManager::Instance().GetInGameData();
    if (itemCode == Constants::kITEM_GOLD) Increase(run.GOLD, qty);
    if (itemCode == Constants::kITEM_PIECE) Increase(run.PIECE, qty);
}

void UIInGameTopBar::Initialization() {
    SLayer::Initialization();
    IsEscapeEvent = IsTopCheckable = false;
    m_LabelOfGold->text = m_LabelOfPiece->text = "0";
}

void UIInGameTopBar::UpdateUI(int itemCode, int qty) {
    using kLABEL = LabelManager::kLABEL;
    const auto count = [&](int& counter, kLABEL kind, Label& label, Node& root) {
        // Raised before the effect starts, so the label runs to the new total: 30 with 20 more
        // counts to 50. A quick second gain restarts the bump.
        Increase(counter, qty);
        LabelManager::Instance().PlayNumberEffect(kind, label, counter, kCOUNT_DURATION);
        if (auto* bump = root.GetComponent<Tween>()) bump->Restart();
    };
    if (itemCode == Constants::kITEM_GOLD) count(m_CurrentGold, kLABEL::InGameGold, *m_LabelOfGold, *m_RootOfGold);
    if (itemCode == Constants::kITEM_PIECE) count(m_CurrentPiece, kLABEL::InGamePiece, *m_LabelOfPiece, *m_RootOfPiece);
}

}  // namespace game
