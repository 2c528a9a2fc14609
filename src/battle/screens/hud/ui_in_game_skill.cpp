/*
 * Keeps the row of skill buttons and passes orders on to it. UpdateUI fills m_List with pooled
 * buttons; after that, Notify speaks to the whole row, while ReceiveObject and the per-hero calls
 * look up one button through FindSlot. Charge, countdown and aim live in the buttons, so this
 * layer holds just the list and the cancel area. The buttons call back through Notify to show and
 * hide that area while a skill is being aimed.
 */
#include "battle/screens/hud/ui_in_game_skill.h"

#include <algorithm>

#include "battle/manager/in_game_manager.h"
#include "battle/units/hero_unit.h"
#include "data/template_paths.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"

namespace game {

REGISTER_COMPONENT(UIInGameSkill);

void UIInGameSkill::Initialization() {
    SLayer::Initialization();
    IsEscapeEvent = IsTopCheckable = false;
    PoolManager::Instance().Create<UIInGameSkillSlot>(Constants::kPREFAB_UI_INGAME_SKILL_SLOT, 5);
    m_RootOfCancelArea->SetActive(false);
}

void UIInGameSkill::DisposeObject() {
    SLayer::DisposeObject();
    GameManager::DisposeObjectList(m_List);
}

void UIInGameSkill::UpdateUI(std::vector<int> heroIndexList) {
    // The old row goes first, so a second call replaces the buttons instead of adding to them.
    GameManager::DisposeObjectList(m_List);
    // The list came by value, so the sort leaves the caller's order alone: {3, 1, 2} gives buttons
    // 1, 2, 3.
    std::ranges::sort(heroIndexList);
    for (const int heroIndex : heroIndexList) {
        m_List.emplace_back(PoolManager::Instance().Pop<UIInGameSkillSlot>(&m_Grid->GetNode()))->UpdateUI(heroIndex);
    }
    m_Grid->Reposition();
}

void UIInGameSkill::Notify(EnumValue value) {
    using Slot = UIInGameSkillSlot;
    // A button may cast, and a cast may end the run and take the buttons away.
    const auto tellAll = [this](auto order, auto... arguments) {
        // Walks a copy, because an order may empty m_List during the loop; the null test passes
        // over buttons that have gone since.
        for (const auto slots = m_List; Slot * slot : slots) {
            if (slot) (slot->*order)(arguments...);
        }
    };

    switch (value.As<kNOTIFY>()) {
        case kNOTIFY::PauseSkillCharging: return tellAll(&Slot::SetPause, true);
        case kNOTIFY::ResumeSkillCharging: return tellAll(&Slot::SetPause, false);
        case kNOTIFY::ShowCancelArea: return m_RootOfCancelArea->SetActive(true);
        case kNOTIFY::HideCancelArea: return m_RootOfCancelArea->SetActive(false);
        case kNOTIFY::CancelSkill: return tellAll(&Slot::CancelSkill);
        case kNOTIFY::ResetSkillLevel: return tellAll(&Slot::ResetSkillLevel);
        case kNOTIFY::EnableAutoSkill: return tellAll(&Slot::SetAuto, true);
        case kNOTIFY::DisableAutoSkill: return tellAll(&Slot::SetAuto, false);
        case kNOTIFY::SkillFullCharing: return tellAll(&Slot::SkillFullCharing);
        case kNOTIFY::DeadHero:
        case kNOTIFY::ReviveHero: return;  // these come with their hero
    }
}

void UIInGameSkill::ReceiveObject(EnumValue value, SObject* obj) {
    // Null and objects that are not heroes end up with no slot, as does a hero without a button,
    // and are ignored.
    const auto* hero = dynamic_cast<HeroUnit*>(obj);
    UIInGameSkillSlot* slot = hero ? FindSlot(hero->GetUnitIndex()) : nullptr;
    if (!slot) return;

    if (value.As<kNOTIFY>() == kNOTIFY::DeadHero) {
        const float seconds = static_cast<const HeroInfoData&>(*hero->GetData()).REVIVE;
        slot->SetReviveTime(InGameManager::Instance().CalcTalentReviveBoost(seconds));
    } else if (value.As<kNOTIFY>() == kNOTIFY::ReviveHero) {
        // The reset has to come first: it turns the button from Revive back to Skill, which
        // SkillFullCharing does not do.
        slot->ResetSkillLevel();
        slot->SkillFullCharing();
        slot->ActuationAutoSkill();
    }
}

UIInGameSkillSlot* UIInGameSkill::AnyCharingSkill() const {
    // List order decides, so with heroes 1 and 3 both ready the button of hero 1 is given.
    const auto slot = std::ranges::find_if(m_List, [](const auto& each) { return each->CanAim(); });
    return slot == m_List.end() ? nullptr : slot->Get();
}

void UIInGameSkill::DecreaseCooldown(int heroIndex, float time, UIInGameSkillSlot::kTYPE countdown) {
    UIInGameSkillSlot* slot = FindSlot(heroIndex);
    // Both countdowns share one timer in the slot, so without the type test a charge bonus would
    // shorten a revive.
    if (slot && slot->GetType() == countdown) slot->DecreaseCooldown(time);
}

void UIInGameSkill::PauseSkillCharging(const HeroUnit& unit, bool isPause) {
    UIInGameSkillSlot* slot = FindSlot(unit.GetUnitIndex());
    if (!slot) return;
    // The reset starts the countdown to level 1 afresh, and the pause then keeps frames from
    // advancing it.
    if (isPause) slot->ResetSkillLevel();
    slot->SetPause(isPause);
}

UIInGameSkillSlot* UIInGameSkill::FindSlot(int heroIndex) const {
    const auto slot = std::ranges::find(m_List, heroIndex, [](const auto& each) { return each->GetHeroIndex(); });
    return slot == m_List.end() ? nullptr : slot->Get();
}

}  // namespace game
