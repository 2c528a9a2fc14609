/*
 * Holds the heroes' rows and passes changes on to them. Notify handles what needs no object, while
 * the opening of a skill tree comes through ReceiveObject with the row that SingleOut is to keep.
 * Hide puts away the tree alone; the rows that it had hidden come back with the next Show.
 */
#include "lobby/upgrade/ui_upgrade.h"

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/sound/sound_manager.h"
#include "lobby/display/fill_grid.h"
#include "lobby/upgrade/ui_upgrade_slot.h"

namespace game {

REGISTER_COMPONENT(UIUpgrade);

void UIUpgrade::Initialization() {
    SLayer::Initialization();
    IsEscapeEvent = IsTopCheckable = false;
    m_RootOfHideSkillTree->SetActive(false);
    PoolManager::Instance().Create<UIUpgradeSlot>(Constants::kPREFAB_UI_LOBBY_UPGRADE_SLOT, 1);
    CreateSlot();
}

// Meant to run once: the cell height is multiplied in place, so another call would apply the ratio
// twice.
void UIUpgrade::CreateSlot() {
    // The rows spread out over a tall screen.
    m_Grid->cell.y *= GameManager::Instance().Ratio.y;
    FillGrid(*m_Grid, m_List, InGameManager::Instance().GetHeroList(0), &HeroInfoData::INDEX);
}

void UIUpgrade::Show() {
    SLayer::Show();
    for (const auto& row : m_List) {
        row->UpdateLock();
        row->UpdateUpgradeButton();
    }
    OnTouchHideSkillTree();
}

void UIUpgrade::Hide() {
    SLayer::Hide();
    GameManager::Instance().Hide<UIUpgradeSkillTree>();
}

void UIUpgrade::Notify(EnumValue value) {
    switch (value.As<kNOTIFY>()) {
        // This one needs a row to single out, and so is left to ReceiveObject.
        case kNOTIFY::ShowSkillTree: return;
        case kNOTIFY::HideSkillTree: return OnTouchHideSkillTree();
        case kNOTIFY::RefreshSP: return RefreshSP();
        case kNOTIFY::RefreshPrice: return RefreshPrice();
    }
}

void UIUpgrade::ReceiveObject(EnumValue value, SObject* object) {
    if (value.As<kNOTIFY>() == kNOTIFY::ShowSkillTree) SingleOut(object);
}

void UIUpgrade::OnTouchHideSkillTree() {
    SingleOut(nullptr);
    PlayEffect(kSOUND_EFFECT::ButtonBack);
    GameManager::Instance().Pop<UIUpgradeSkillTree>();
}

void UIUpgrade::SingleOut(const SObject* row) {
    // With no row each one is switched on. A row that is not in m_List would leave them all off.
    for (const auto& each : m_List) each->GetNode().SetActive(!row || each.Get() == row);
    m_Grid->Reposition();
    m_RootOfHideSkillTree->SetActive(row != nullptr);
}

void UIUpgrade::RefreshSP() {
    for (const auto& row : m_List) {
        row->UpdateSP();
        row->UpdateTutorial();
    }
}

void UIUpgrade::RefreshPrice() {
    // The notification does not tell which hero it is about, so each row is refreshed.
    for (const auto& row : m_List) row->UpdateUpgradeButton();
}

void UIUpgrade::DisposeObject() {
    SLayer::DisposeObject();
    GameManager::DisposeObjectList(m_List);
}

}  // namespace game
