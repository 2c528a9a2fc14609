/*
 * Draws one relic's card from its row and opens its popup on a touch. The row fixes the grade and
 * the icon, while the plain UpdateUI reads the level again and works out the copies towards the
 * next one. UpdateExp turns the price from FindRelicPrice into the text, the arrow and the share
 * of the gauge.
 */
#include "lobby/relic/ui_relic_item_slot.h"

#include "battle/manager/in_game_manager.h"
#include "data/data_manager.h"
#include "data/notifications.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/display/sprite_manager.h"
#include "lobby/relic/ui_relic_popup.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {

REGISTER_COMPONENT(UIRelicItemSlot);

void UIRelicItemSlot::UpdateUI(Row<ItemData> data) {
    // Stored first, since GetItemCode reads the row from here on.
    m_Data = std::move(data);
    const auto grade = InGameManager::Instance().GetRelicGrade(GetItemCode());
    SpriteManager::Instance().UpdateRelicSlotBG(*m_SpriteOfBG, grade);
    SpriteManager::Instance().UpdateItemSprite(*m_SpriteOfIcon, GetItemCode());
    m_RootOfGlitter->SetActive(grade >= RelicInfoData::kGRADE::S);
    UpdateUI();
    Show();
}

void UIRelicItemSlot::UpdateUI() {
    // Kept in a field because both the price and the popup go by it.
    m_Level = DataManager::Instance().GetRelicLevel(GetItemCode());
    m_LabelOfLevel->text = Format("LV.{0}", m_Level);
    UpdateExp();
}

void UIRelicItemSlot::UpdateExp() {
    const auto price = FindRelicPrice(GetItemCode(), m_Level);
    const int spare = GetItemCount();
    // No price means the highest level, which is never short: the text is then "MAX" and the gauge
    // is full.
    const bool isShort = price && spare < price->copies;

    m_LabelOfExp->text = price ? Format("{0}/{1}", spare, price->copies) : "MAX";
    // This mark goes by the copies alone; CanLevelUpRelic asks for the gold as well.
    m_SpriteOfLevelUp->SetEnabled(price && !isShort);
    // With 3 spare copies of 5 the share is 0.6, which is 87 of the default width of 145. Having
    // more than enough still gives 1.
    UpdateGauge(isShort ? static_cast<float>(spare) / static_cast<float>(price->copies) : 1);
}

void UIRelicItemSlot::UpdateGauge(float share) {
    SpriteManager::Instance().UpdateRelicGauge(*m_SpriteOfGauge, share >= 1);
    m_SpriteOfGauge->SetEnabled(share > 0);
    // An empty gauge is hidden and keeps its old size, instead of being drawn with no width.
    if (share > 0) m_SpriteOfGauge->size = Vec2(ToInt(share * static_cast<float>(kGAUGE_MAX_WIDTH)), kGAUGE_MAX_HEIGHT);
}

void UIRelicItemSlot::ShowLevelUpEffect() {
    // Being shown again is what starts it over.
    m_RootOfLevelUpEffect->SetActive(false);
    m_RootOfLevelUpEffect->SetActive(true);
}

void UIRelicItemSlot::OnTouch() {
    GameManager& screens = GameManager::Instance();
    if (screens.HasKey<UIRelicPopup>()) return;

    PlayEffect(kSOUND_EFFECT::ButtonClick);
    // Looking at another relic ends an offer that is still open to the heroes.
    screens.Notify<UIRelic>(kRELIC_NOTIFY::HideEquipGuide);
    UIRelicPopup::Open(m_Data, m_Level);
}

void UIRelicItemSlot::DisposeObject() {
    // From here until the next UpdateUI with a row, GetItemCode and GetItemCount have no row to
    // read and must not be called.
    m_Data = nullptr;
    m_RootOfLevelUpEffect->SetActive(false);
    ReturnToPool();
}

}  // namespace game
