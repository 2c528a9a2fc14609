/*
 * Offers two abilities before a wave and starts the wave when it closes. Initialization draws the
 * offers from the abilities that suit the present heroes and fills a slot with each. A slot that
 * has been taken reports back through Notify, which hides the choice and closes the screen after a
 * delay. OnEscapeEvent is the common way out, also when no full choice can be made.
 */
#include "battle/screens/wave_break/ui_ability.h"

#include "battle/manager/in_game_manager.h"
#include "data/data_manager.h"
#include "data/template_paths.h"
#include "data/weighted_choice.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/sound/sound_manager.h"

namespace game {

REGISTER_COMPONENT(UIAbility);

Rows<AbilityData> UIAbility::GetActiveAbilityList() {
    const InGameManager& battle = InGameManager::Instance();
    const int dead = battle.CheckUnitOfState(kUNIT_TYPE::Hero, kUNIT_STATE::Dead);
    const int alive = battle.CheckUnitOfNotState(kUNIT_TYPE::Hero, kUNIT_STATE::Dead);

    return SelectRows(battle.GetAbilityList(battle.GetCurrentStageNo()), [&](const AbilityData& ability) {
        // An ability without MULTI can be taken once: it drops out when its INDEX is among those
        // of the run. Its target is not looked at.
        if (!ability.MULTI) return !FindRow(battle.GetInGameAbilityDatas(), &InGameAbilityData::INDEX, ability.INDEX);
        switch (ability.EXPOSURE_TARGET) {
            case AbilityData::kTARGET::Alive: return alive > 0;
            case AbilityData::kTARGET::OnlyOne:
            // Both need at least three living heroes; with two, 2 > 2 is false.
            case AbilityData::kTARGET::All: return alive > 2;
            case AbilityData::kTARGET::Dead: return dead > 0;
        }
        return true;
    });
}

void UIAbility::Initialization() {
    SLayer::Initialization();
    IsEscapeEvent = false;
    PoolManager::Instance().Create<UIAbilitySlot>(Constants::kPREFAB_UI_ABILITY_SLOT, 1);
    // Closing at once still sends WaveStart, so the battle does not wait for a choice that is not
    // there.
    if (!CreateSlot()) return OnEscapeEvent();
    UpdatePurse();
    PlayEffect(kSOUND_EFFECT::AbilityUI);
}

bool UIAbility::CreateSlot() {
    Rows<AbilityData> candidates = GetActiveAbilityList();
    if (std::ssize(candidates) < kMAX_COUNT) return false;

    while (std::ssize(m_List) < kMAX_COUNT) {
        const auto drawn = WeightedChoice{.lowestRoll = 0}.Draw(candidates, &AbilityData::PROB_VAR);
        if (!drawn) return false;
        const Row<AbilityData> offer = candidates[*drawn];
        m_List.emplace_back(PoolManager::Instance().Pop<UIAbilitySlot>(&m_Grid->GetNode()))->UpdateUI(offer);

        // The offers differ, and one of them is always free.
        std::erase_if(candidates, [&](const Row<AbilityData>& other) {
            // If the first offer has a PAY_VALUE of 30, all others with a price go too, and the
            // second is drawn from those at 0. If the first is at 0, only that ability goes.
            return other->INDEX == offer->INDEX || (offer->PAY_VALUE != 0 && other->PAY_VALUE != 0);
        });
    }
    m_Grid->Reposition();
    return true;
}

/// The shop hid this screen, and has closed.
void UIAbility::Show() {
    SLayer::Show();
    UpdatePurse();
}

void UIAbility::UpdatePurse() {
    m_LabelOfGem->text = std::to_string(DataManager::Instance().GetItemCount(kPAY::Gem));
    m_LabelOfGold->text = std::to_string(DataManager::Instance().GetItemCount(kPAY::Gold));
}

void UIAbility::Notify(EnumValue value) {
    if (value.As<kNOTIFY>() != kNOTIFY::PopAbility) return;
    // With m_Root inactive IsOpenToChoice is false, so the other offer cannot be taken during the
    // closing delay.
    m_Root->SetActive(false);
    Invoke("OnEscapeEvent", kCLOSE_DELAY);
}

void UIAbility::OnEscapeEvent() {
    GameManager& screens = GameManager::Instance();
    screens.Pop<UIAbility>();
    // Not in DisposeObject, which also runs when the player gives the run up. The skill bar is left to the battle
    // screen, which knows whether the wave was won or lost before it began.
    screens.Notify<UIInGame>(kINGAME_NOTIFY::WaveStart);
}

void UIAbility::DisposeObject() {
    GameManager::DisposeObjectList(m_List);
    SLayer::DisposeObject();
}

}  // namespace game
