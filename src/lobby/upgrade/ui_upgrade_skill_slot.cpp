/*
 * Draws one skill or buff of the tree and reports the touches on it. UpdateUI stores the row, the
 * kind and the callback that the other methods depend on. The lock sprite is itself the record of
 * the lock: UpdateState sets it by the hero's level, and IsActive reads it back. A touch goes to
 * the callback and, if the slot is unlocked, to UIUpgradeSkillTree as the new selection.
 */
#include "lobby/upgrade/ui_upgrade_skill_slot.h"

#include "battle/manager/battle_pools.h"
#include "data/data_manager.h"
#include "data/notifications.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/display/sprite_manager.h"
#include "lobby/upgrade/upgrade_effects.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {
namespace {

constexpr Color kLOCKED_TINT{0.5f, 0.5f, 0.5f, 0.5f};

}  // namespace

REGISTER_COMPONENT(UIUpgradeSkillSlot);

void UIUpgradeSkillSlot::UpdateUI(Row<BaseSkillData> data, bool isBuff, TouchCallback callback) {
    m_Data = std::move(data);
    m_IsBuff = isBuff;
    m_TouchCallback = std::move(callback);
    m_SpriteOfBG->sprite = Format(isBuff ? "node_buff_{0}" : "node_skill_{0}", m_Data->HERO_INDEX);
    // Has to come before CheckUnlock, which acts out a touch on a slot in focus; a reused slot
    // could otherwise select itself.
    SetFocus(false);
    CheckUnlock();
    Show();
}

void UIUpgradeSkillSlot::DisposeObject() {
    m_Data = nullptr;
    // The tree binds itself into this callback, so a pooled slot must not keep it.
    m_TouchCallback = nullptr;
    RecallBattleObjects(GetNode());
    ReturnToPool();
}

int UIUpgradeSkillSlot::GetLevel() const {
    const DataManager& player = DataManager::Instance();
    return m_IsBuff ? player.GetBuffLevel(m_Data->HERO_INDEX, m_Data->INDEX)
                    : player.GetSkillLevel(m_Data->HERO_INDEX, m_Data->INDEX);
}

bool UIUpgradeSkillSlot::IsActive() const {
    return !m_SpriteOfLock->IsEnabled();
}

void UIUpgradeSkillSlot::CheckUnlock() {
    // Goes first, since the level and the icon are drawn by IsActive, which reads the sprite set
    // here.
    UpdateState();
    UpdateLevel();
    UpdateIcon();
    // The description may depend on the hero's level too.
    if (m_SpriteOfFocus->IsEnabled()) OnTouch();
}

void UIUpgradeSkillSlot::UpdateState() {
    const bool isLocked = DataManager::Instance().GetHeroLevel(m_Data->HERO_INDEX) < m_Data->NEED_LEVEL;
    m_SpriteOfBG->SetEnabled(!isLocked);
    m_SpriteOfLock->SetEnabled(isLocked);
    m_RootOfLock->SetActive(isLocked);
}

void UIUpgradeSkillSlot::UpdateLevel() {
    const int level = GetLevel();
    // Unlocked at level 2 of 5 this reads 2/5; locked until hero level 10 it reads LV.10.
    m_Label->text = IsActive() ? Format("{0}/{1}", level, m_Data->MAX_LEVEL) : Format("LV.{0}", m_Data->NEED_LEVEL);
    m_Label->color = IsActive() && level < m_Data->MAX_LEVEL ? kDEFAULT_COLOR : kMAX_LEVEL_COLOR;
}

void UIUpgradeSkillSlot::UpdateIcon() {
    m_SpriteOfIcon->color = IsActive() ? kWHITE : kLOCKED_TINT;
    if (m_IsBuff) {
        SpriteManager::Instance().UpdateBuffIcon(*m_SpriteOfIcon, m_Data->HERO_INDEX, m_Data->INDEX);
    } else {
        SpriteManager::Instance().UpdateSkillIcon(*m_SpriteOfIcon, m_Data->HERO_INDEX, m_Data->INDEX);
    }
}

void UIUpgradeSkillSlot::SetFocus(bool hasFocus) {
    m_SpriteOfFocus->SetEnabled(hasFocus);
}

void UIUpgradeSkillSlot::OnTouch() {
    // Locked slots report too, so that the tree can show its hint.
    m_TouchCallback(*m_Data, m_IsBuff);
    if (!IsActive()) return;

    PlayEffect(kSOUND_EFFECT::SkillTreeClick);
    // The tree takes the focus from the slot selected before, which may be this same one, so the
    // focus is set only afterwards.
    GameManager::Instance().SendObject<UIUpgradeSkillTree>(kSKILL_TREE_NOTIFY::SelectSlot, this);
    SetFocus(true);
}

void UIUpgradeSkillSlot::ShowLevelUp() {
    if (auto* effect = PoolManager::Instance().Pop<UIUpgradeSkillEffect>(&GetNode())) effect->Show();
    UpdateLevel();
}

}  // namespace game
