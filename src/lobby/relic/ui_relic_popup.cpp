/*
 * Shows one relic's texts and buttons and turns touches into requests. Open pushes the screen and
 * fills it through UpdateUI, which stores the row and the level that the other methods read. A
 * level-up request carries the price for that stored level, and its callback raises the level by
 * one and redraws what depends on it. The equip touch either sends a request or hands the slot to
 * UIRelic, and closes the popup in both cases.
 */
#include "lobby/relic/ui_relic_popup.h"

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
#include "lobby/display/button_looks.h"
#include "lobby/relic/ui_relic_item_slot.h"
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
// For a code of 100 the name is text 100, the comment text 1100 and the effect text 2100.
constexpr int kEFFECT_OFFSET = 2000;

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

// The slot comes from the pool and not from the popup's own template, so it has to be disposed of
// here too. The test covers a lease that holds nothing, as before UpdateUI has run.
void UIRelicPopup::DisposeObject() {
    SLayer::DisposeObject();
    if (m_ItemSlot) m_ItemSlot->DisposeObject();
}

void UIRelicPopup::UpdateUI(Row<ItemData> data, int currentLevel) {
    // The row and the level must be in place first, because the price and the effect text below
    // are worked out from them.
    m_Data = std::move(data);
    m_CurrentLevel = currentLevel;
    m_ItemSlot = PoolManager::Instance().Pop<UIRelicItemSlot>(m_TransOfSlot);
    m_ItemSlot->UpdateUI(m_Data);

    const int code = m_Data->ITEM_CODE;
    const int grade = static_cast<int>(InGameManager::Instance().GetRelicGrade(code));
    // Grades count from 1 and the ribbons from 0, so grade 1 takes entry 0. A grade outside the
    // list leaves the sprite as it was: with four ribbons, 0 and 5 are both passed over.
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
    // Reads the level from DataManager, while the price goes by m_CurrentLevel.
    const int value = InGameManager::Instance().GetRelicValueData(code, DataManager::Instance().GetRelicLevel(code));
    m_LabelOfExplain->text = BundleText(code + kEFFECT_OFFSET, value);
}

// Levelling up

void UIRelicPopup::UpdateLevelUpButton() {
    // No price means that there is no further level to buy, so the two buttons exclude each other.
    const auto price = TryGetLevelUpCondition();
    m_RootOfLevelUpButton->SetActive(price.has_value());
    m_RootOfMaxLevelButton->SetActive(!price);
    if (!price) return;

    m_LabelOfNeedGold->text = std::to_string(price->gold);
    // This is only a look. The button still takes touches, and OnTouchLevelUp makes its own
    // checks.
    m_SpriteOfLevelUpButton->sprite = CanLevelUpRelic(*m_Data) ? kSPRITE_BUY_READY : kSPRITE_UPGRADE_LOCKED;
}

void UIRelicPopup::OnTouchLevelUp() {
    const auto price = TryGetLevelUpCondition();
    // The price is tested before its copies are read. Too few spare copies end the touch without a
    // message.
    if (m_Animation->IsPlaying() || !price || CountSpareCopies(*m_Data) < price->copies) return;
    // When this returns false no request goes out. Close can be handed over as a plain function
    // because it is static.
    if (!DataManager::Instance().CheckMoney(kITEM_GOLD, price->gold, true, Close)) return;
    NetworkManager::Instance().ReqRelicLevelUp(*m_Data, m_CurrentLevel, price->gold, price->copies,
                                               [this] { ShowLevelUp(); });
}

void UIRelicPopup::ShowLevelUp() {
    // Must come before the button is updated: after going from level 3 to 4 it has to show the
    // price at level 4, or the maximum if there is none.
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

    // A wearer of 0 means that nobody has the relic on. Otherwise the request names the hero who
    // wears it, in line with the label chosen in UpdateUI. The callback captures nothing, so it
    // does not need the popup, which closes just below.
    if (const int wearer = DataManager::Instance().GetEuqipItemHero(m_Data->ITEM_CODE)) {
        NetworkManager::Instance().ReqEquipRelic(wearer, m_Data->ITEM_CODE, [] {
            PlayEffect(kSOUND_EFFECT::RelicEquip);
            GameManager::Instance().Notify<UIRelic>(kRELIC_NOTIFY::RefreshEquipItem);
        });
    } else {
        // No hero is chosen here: UIRelic receives the slot and carries on from there.
        GameManager::Instance().SendObject<UIRelic>(kRELIC_NOTIFY::EquipItem, m_ItemSlot);
    }
    Close();
}

}  // namespace game
