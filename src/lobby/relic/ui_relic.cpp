/*
 * Runs the relics' tab: it fills three grids with pooled cards and keeps them up to date. Other
 * screens and the cards themselves report changes through Notify, which maps each notice to a
 * refresh of one section. Equipping takes two steps: ReceiveObject gets a relic's card and offers
 * its relic to the heroes, and the hero that is then touched sends the request. HideEquipGuide
 * ends the offer.
 */
#include "lobby/relic/ui_relic.h"

#include <algorithm>

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "lobby/display/fill_grid.h"
#include "lobby/relic/ui_relic_chest.h"
#include "lobby/relic/ui_relic_hero.h"
#include "lobby/relic/ui_relic_item_slot.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/scroll_view.h"

namespace game {
namespace {

using namespace Constants;

/// The highest grade first, and within a grade by code.
Rows<ItemData> GetRelicsBestFirst() {
    Rows<ItemData> relics = DataManager::Instance().GetRelicDatas();
    std::ranges::sort(relics, {}, [](const Row<ItemData>& relic) {
        const auto grade = InGameManager::Instance().GetRelicGrade(relic->ITEM_CODE);
        // The sort is ascending, so the grade is negated to put the highest first: grade 3 with
        // code 20 gives (-3, 20) and comes before grade 1 with code 5, (-1, 5).
        return std::pair(-static_cast<int>(grade), relic->ITEM_CODE);
    });
    return relics;
}

}  // namespace

REGISTER_COMPONENT(UIRelic);

void UIRelic::Initialization() {
    SLayer::Initialization();
    IsEscapeEvent = IsTopCheckable = false;
    StretchList();

    PoolManager& pools = PoolManager::Instance();
    // The pools are set up before the Create calls below fill the grids with cards of these types.
    pools.Create<UIRelicChest>(kPREFAB_UI_LOBBY_RELIC_CHEST, 1);
    pools.Create<UIRelicHero>(kPREFAB_UI_LOBBY_RELIC_HERO, 1);
    pools.Create<UIRelicItemSlot>(kPREFAB_UI_LOBBY_RELIC_ITEM_SLOT, 1);

    m_RootOfBlackWindow->SetActive(false);
    UpdatePiece();
    CreateChest();
    CreateHero();
    CreateRelic();
}

// The chests and the heroes keep to the top of a tall screen, so the list takes all that the screen adds.
void UIRelic::StretchList() const {
    // This adds to the present height, so a second call would stretch the list again. A FixPixel.y
    // of 40 makes the clip 80 taller.
    m_ScrollView->GetPanel().clip.y += 2 * GameManager::Instance().FixPixel.y;
}

void UIRelic::Show() {
    SLayer::Show();
    RefreshRelic();
    RefreshChest();
    // The locks are brought up to date before the guide is hidden, because SetEquipGuide leaves
    // the code of a locked hero as it is.
    RefreshHero();
    HideEquipGuide();
}

void UIRelic::Notify(EnumValue value) {
    switch (value.As<kNOTIFY>()) {
        case kNOTIFY::RefreshRelic: return RefreshRelic();
        case kNOTIFY::RefreshChest: return RefreshChest();
        case kNOTIFY::RefreshEquipItem: return RefreshEquipItem();
        // The notice alone doesn't say which relic is meant; ReceiveObject handles the same value
        // together with the card.
        case kNOTIFY::EquipItem: return;
        case kNOTIFY::HideEquipGuide: return HideEquipGuide();
    }
}

void UIRelic::ReceiveObject(EnumValue value, SObject* object) {
    const auto* card = dynamic_cast<UIRelicItemSlot*>(object);
    // The cast gives null for a null object as well as for one of another type, and both are
    // ignored.
    if (!card || value.As<kNOTIFY>() != kNOTIFY::EquipItem) return;

    m_RootOfBlackWindow->SetActive(true);
    // The offer goes to the whole list, and a locked hero turns it down in SetEquipGuide.
    for (const auto& hero : m_ListOfHero) hero->SetEquipGuide(true, card->GetItemCode());
}

void UIRelic::DisposeObject() {
    SLayer::DisposeObject();
    GameManager::DisposeObjectList(m_ListOfChest);
    GameManager::DisposeObjectList(m_ListOfHero);
    DisposeRelicSlot();
}

// Chests

void UIRelic::CreateChest() {
    FillGrid(*m_GridOfChest, m_ListOfChest, InGameManager::Instance().GetChestGrades());
}

void UIRelic::RefreshChest() {
    UpdatePiece();
    for (const auto& chest : m_ListOfChest) chest->UpdateUI();
}

void UIRelic::UpdatePiece() {
    m_LabelOfPiece->text = std::to_string(DataManager::Instance().GetItemCount(kITEM_PIECE));
}

// Heroes

void UIRelic::CreateHero() {
    // The member pointer picks out the index, which is what UIRelicHero::UpdateUI takes.
    FillGrid(*m_GridOfHero, m_ListOfHero, InGameManager::Instance().GetHeroList(0), &HeroInfoData::INDEX);
}

void UIRelic::RefreshHero() {
    for (const auto& hero : m_ListOfHero) hero->UpdateLock();
}

void UIRelic::RefreshEquipItem() {
    // An equip has just gone through, so the offer is withdrawn from the whole list before the
    // worn relics are redrawn.
    HideEquipGuide();
    for (const auto& hero : m_ListOfHero) hero->UpdateEquipItem();
}

void UIRelic::HideEquipGuide() {
    m_RootOfBlackWindow->SetActive(false);
    for (const auto& hero : m_ListOfHero) hero->SetEquipGuide(false, 0);
}

// The collection

void UIRelic::CreateRelic() {
    FillGrid(*m_GridOfRelic, m_ListOfRelic, GetRelicsBestFirst());
    // Every rebuild, including the one in Show, takes the list back to its start.
    m_ScrollView->ResetPosition();
    m_LabelOfEmptyItem->GetNode().SetActive(m_ListOfRelic.empty());
}

void UIRelic::DisposeRelicSlot() {
    GameManager::DisposeObjectList(m_ListOfRelic);
}

void UIRelic::RefreshRelic() {
    // The cards are rebuilt instead of updated in place, since new relics may have joined and the
    // sorted order may have shifted.
    DisposeRelicSlot();
    CreateRelic();
}

}  // namespace game
