/*
 * Shows one talent on its tile, with the lock, level and text taken from the player's data.
 * UpdateUI has to come first, as the other methods read the row that it stores; after a win
 * UpdateLevel is enough. The burst on a winning tile returns itself to the pool once its particles
 * stop.
 */
#include "lobby/talent/ui_talent_slot.h"

#include "battle/manager/in_game_manager.h"
#include "data/data_manager.h"
#include "engine/draw/particle_system.h"
#include "engine/scene/register.h"
#include "framework/text/text_manager.h"
#include "lobby/display/sprite_manager.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {
namespace {

constexpr int kTEXT_TALENTS = 15600;  // plus the kind; the name, then a line on what it does

}  // namespace

REGISTER_COMPONENT(UITalentSlot);
REGISTER_COMPONENT(UITalentEffect);

void UITalentSlot::UpdateUI(Row<TalentInfoData> data) {
    m_Data = std::move(data);
    m_RootOfInfo->SetActive(false);
    SetEffect(false);
    SpriteManager::Instance().UpdateTalentBG(*m_SpriteOfBG, TalentInfoData::GetGrade(GetIndex()));
    SpriteManager::Instance().UpdateTalentIcon(*m_SpriteOfIcon, GetIndex());
    UpdateLevel();
    Show();
}

int UITalentSlot::GetIndex() const {
    return m_Data->INDEX;
}

void UITalentSlot::UpdateLevel() {
    const int level = DataManager::Instance().GetTalentLevel(GetIndex());
    m_RootOfLock->SetActive(level == 0);
    // With a MAX_LEVEL of 5, level 0 shows nothing, 3 shows Lv.3, and 5 or more shows Lv.MAX.
    m_LabelOfLevel->text = level == 0 ? "" : level >= m_Data->MAX_LEVEL ? "Lv.MAX" : Format("Lv.{0}", level);
    UpdateExplain();
}

void UITalentSlot::UpdateExplain() {
    const float value = InGameManager::Instance().GetTalentValue(static_cast<TalentInfoData::kTYPE>(GetIndex()));
    // Talent 3 has its text at 15603, with the present value filled in.
    const std::string text = BundleText(kTEXT_TALENTS + GetIndex(), value);
    m_LabelOfExplain->text = text;
    // With no line break, find gives npos and the whole text becomes the name.
    m_LabelOfName->text = text.substr(0, text.find('\n'));
}

void UITalentSlot::OnPress(bool isPressed) {
    // The lock node doubles as the record of whether the talent is won. A release always hides the
    // info.
    m_RootOfInfo->SetActive(isPressed && !m_RootOfLock->IsActiveSelf());
}

void UITalentSlot::DisposeObject() {
    // Or a burst that is still playing would ride into the pool with the tile.
    for (UITalentEffect* effect : GetNode().GetComponentsInChildren<UITalentEffect>()) effect->DisposeObject();
    m_Data = nullptr;
    ReturnToPool();
}

void UITalentEffect::PhysicsStep() {
    if (!m_Particle->IsPlaying()) DisposeObject();
}

}  // namespace game
