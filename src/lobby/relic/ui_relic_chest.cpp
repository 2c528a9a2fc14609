/*
 * Shows one grade's chests and keys, and starts the two things that a player can do with them:
 * open a chest, or go to the exchange for keys. UpdateUI with a grade sets the fixed looks and
 * then calls the plain UpdateUI, which redraws just the counts and the readiness. UIRelic uses the
 * plain one for its refreshes. CanOpenChest decides both the rattle and whether a touch counts.
 */
#include "lobby/relic/ui_relic_chest.h"

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "engine/animation/animation.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/display/sprite_manager.h"
#include "lobby/relic/relic_rules.h"
#include "lobby/relic/ui_change_to_key.h"
#include "lobby/relic/ui_relic_open_box.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {
namespace {

constexpr int kTEXT_CHEST_COUNT = 14501;
constexpr int kTEXT_CHEST_CONTENTS = 14800;  // + the grade

}  // namespace

REGISTER_COMPONENT(UIRelicChestInfo);
REGISTER_COMPONENT(UIRelicChest);

void UIRelicChestInfo::UpdateUI(ChestInfoData::kGRADE grade) {
    m_LabelOfExplain->text = BundleText(kTEXT_CHEST_CONTENTS + static_cast<int>(grade));
    SpriteManager::Instance().UpdateChestInfo(*m_SpriteOfInfo, grade);
}

void UIRelicChest::UpdateUI(ChestInfoData::kGRADE grade) {
    // Stored before the plain UpdateUI at the end, which reads the counts for this grade.
    m_Grade = grade;
    m_RelicChestInfo->UpdateUI(grade);
    // The sprite's name carries the grade's number: a grade of 2 asks for "chest_alcove_2".
    m_SpriteOfAlcove->sprite = Format("chest_alcove_{0}", static_cast<int>(grade));
    m_LabelOfName->text = BundleText(ChestInfoData::GetChestCode(grade));
    SpriteManager::Instance().UpdateChest(m_SpriteOfChest, nullptr, grade);
    SpriteManager::Instance().UpdateKey(*m_SpriteOfKey, grade);
    Show();
    UpdateUI();
}

void UIRelicChest::UpdateUI() {
    UpdateChestCount();
    UpdateKeyCount();
    CheckAnimation();
}

void UIRelicChest::UpdateChestCount() {
    m_LabelOfChestCount->text = BundleText(kTEXT_CHEST_COUNT, DataManager::Instance().GetChestItemCount(m_Grade));
}

void UIRelicChest::UpdateKeyCount() {
    m_LabelOfKeyCount->text = std::to_string(DataManager::Instance().GetKeyItemCount(m_Grade));
}

void UIRelicChest::CheckAnimation() {
    const bool isReady = CanOpenChest(m_Grade);
    m_RootOfTouch->SetActive(isReady);
    if (isReady) return m_Animation->Play();

    m_Animation->Stop();
    // A rattle can be stopped in mid-swing, so the chest is set upright by hand.
    m_SpriteOfChest->GetNode().SetLocalRotation(0);
}

void UIRelicChest::OnTouchOpenChest() {
    // The counts are checked again at the touch, and a second touch does nothing while the opening
    // screen is up.
    if (!CanOpenChest(m_Grade) || GameManager::Instance().HasKey<UIRelicOpenBox>()) return;
    // The rewards are drawn before the request and sent along with it, so the screen that follows
    // shows the same ones.
    const std::vector<ItemData> rewards = InGameManager::Instance().OpenChest(m_Grade);
    NetworkManager::Instance().ReqOpenChest(rewards, m_Grade, [&] { UIRelicOpenBox::Play(m_Grade, rewards); });
}

void UIRelicChest::OnTouchPlus() {
    GameManager::Instance().Push<UIChangeToKey>(
        [this](UIChangeToKey& exchange) {
            CheckAnimation();
            exchange.UpdateUI(m_Grade);
        },
        Constants::kPREFAB_UI_CHANGE_TO_KEY);
}

}  // namespace game
