#include "lobby/relic/ui_relic_popup.h"

#include <algorithm>

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "data/notifications.h"
#include "engine/animation/animation.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/relic/ui_relic_item_slot.h"
#include "lobby/upgrade/button_looks.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {
namespace {

using namespace Constants;

constexpr int kTEXT_GRADES = 14300;  // + the grade
constexpr int kTEXT_EQUIP = 14701;
constexpr int kTEXT_UNEQUIP = 14703;
// A relic's name has its code as id, and its other texts lie this far above that.
constexpr int kCOMMENT_OFFSET = 1000;
constexpr int kEFFECT_OFFSET = 2000;

constexpr auto kSPRITE_BUY_READY = "ui_btn_buy_bagic";

}  // namespace

REGISTER_COMPONENT(UIRelicPopup);

void UIRelicPopup::Open(const Row<ItemData>& data, int currentLevel) {
    GameManager::Instance().Push<UIRelicPopup>([&](UIRelicPopup& popup) { popup.UpdateUI(data, currentLevel); },
                                               kPREFAB_UI_LOBBY_RELIC_POPUP);
}

void UIRelicPopup::Close() {
    GameManager::Instance().Pop<UIRelicPopup>();
}

void UIRelicPopup::OnEscapeEvent() {
    if (!m_Animation->IsPlaying()) Close();
}

void UIRelicPopup::DisposeObject() {
    SLayer::DisposeObject();
    if (m_ItemSlot) m_ItemSlot->DisposeObject();
}

void UIRelicPopup::UpdateUI(Row<ItemData> data, int currentLevel) {
    m_Data = std::move(data);
    m_CurrentLevel = currentLevel;
    m_ItemSlot = PoolManager::Instance().Pop<UIRelicItemSlot>(m_TransOfSlot);
    m_ItemSlot->UpdateUI(m_Data);

    const int code = m_Data->ITEM_CODE;
    const int grade = static_cast<int>(InGameManager::Instance().GetRelicGrade(code));
    if (grade > 0 && grade <= std::ssize(kRIBBON_OF_GRADE)) m_SpriteOfRibbon->sprite = kRIBBON_OF_GRADE[grade - 1];
    m_LabelOfName->text = BundleText(code);
    m_LabelOfGrade->text = BundleText(kTEXT_GRADES + grade);
    m_LabelOfComment->text = BundleText(code + kCOMMENT_OFFSET);
    m_LabelOfEquip->text = BundleText(DataManager::Instance().GetEuqipItemHero(code) ? kTEXT_UNEQUIP : kTEXT_EQUIP);
    UpdateLevelUpButton();
    UpdateExplain();
}

void UIRelicPopup::UpdateExplain() {
    const int code = m_Data->ITEM_CODE;
    const int value = InGameManager::Instance().GetRelicValueData(code, DataManager::Instance().GetRelicLevel(code));
    m_LabelOfExplain->text = BundleText(code + kEFFECT_OFFSET, value);
}

// Levelling up

bool UIRelicPopup::TryGetLevelUpCondition(int& needGold, int& needRelic) const {
    needGold = needRelic = 0;
    const InGameManager& rules = InGameManager::Instance();
    // The table of levels goes on for the grades that rise higher than this one.
    const auto next = rules.GetRelicLevelUpData(m_CurrentLevel + 1);
    if (!next || !rules.IsRelicLevelUp(m_Data->ITEM_CODE, m_CurrentLevel)) return false;

    const auto grade = rules.GetRelicGrade(m_Data->ITEM_CODE);
    const auto price = std::ranges::find(next->NEED_GOLD, grade, &RelicNeedGoldData::RELIC_GRADE);
    if (price == next->NEED_GOLD.end()) return false;

    needGold = price->NEED_GOLD;
    needRelic = next->NEED_RELIC;
    return true;
}

void UIRelicPopup::UpdateLevelUpButton() {
    int needGold = 0, needRelic = 0;
    const bool hasNextLevel = TryGetLevelUpCondition(needGold, needRelic);
    const bool isAffordable = DataManager::Instance().HasItem(kITEM_GOLD, needGold) && needRelic < m_Data->QTY;

    m_RootOfLevelUpButton->SetActive(hasNextLevel);
    m_RootOfMaxLevelButton->SetActive(!hasNextLevel);
    m_LabelOfNeedGold->text = std::to_string(needGold);
    m_SpriteOfLevelUpButton->sprite = isAffordable ? kSPRITE_BUY_READY : kSPRITE_UPGRADE_LOCKED;
}

void UIRelicPopup::OnTouchLevelUp() {
    int needGold = 0, needRelic = 0;
    if (m_Animation->IsPlaying() || !TryGetLevelUpCondition(needGold, needRelic)) return;
    if (m_ItemSlot->GetItemCount() < needRelic) return;
    if (!DataManager::Instance().CheckMoney(kITEM_GOLD, needGold, true, Close)) return;

    NetworkManager::Instance().ReqRelicLevelUp(*m_Data, m_CurrentLevel, needGold, needRelic, [this] { ShowLevelUp(); });
}

void UIRelicPopup::ShowLevelUp() {
    ++m_CurrentLevel;
    PlayEffect(kSOUND_EFFECT::RelicUpgrade);
    UpdateLevelUpButton();
    UpdateExplain();
    m_ItemSlot->UpdateUI();
    m_ItemSlot->ShowLevelUpEffect();
    GameManager::Instance().Notify<UIRelic>(kRELIC_NOTIFY::RefreshRelic);
}

// Wearing

void UIRelicPopup::OnTouchEquip() {
    if (m_Animation->IsPlaying()) return;

    if (const int wearer = DataManager::Instance().GetEuqipItemHero(m_Data->ITEM_CODE)) {
        NetworkManager::Instance().ReqEquipRelic(wearer, m_Data->ITEM_CODE, [] {
            PlayEffect(kSOUND_EFFECT::RelicEquip);
            GameManager::Instance().Notify<UIRelic>(kRELIC_NOTIFY::RefreshEquipItem);
        });
    } else {
        GameManager::Instance().SendObject<UIRelic>(kRELIC_NOTIFY::EquipItem, m_ItemSlot);
    }
    Close();
}

}  // namespace game
