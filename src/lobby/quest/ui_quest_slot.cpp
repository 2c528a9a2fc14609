/*
 * Draws one enemy's hunt from two rows, the quest itself and the player's record of it, and claims
 * its reward on a touch. The number of claimed steps decides between shadow and portrait, the
 * level, and the wording of the button. A claim goes to the network manager, and its callback
 * reads the record anew, redraws the slot, replays the cheer and then tells the owner.
 */
#include "lobby/quest/ui_quest_slot.h"

#include "data/data_manager.h"
#include "data/network_manager.h"
#include "engine/scene/register.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/display/sprite_manager.h"
#include "lobby/quest/hunt_step.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {
namespace {

constexpr int kTEXT_RECRUIT = 10303;
constexpr int kTEXT_PROMOTE = 10304;
constexpr int kTEXT_HUNT_COMPLETE = 10314;
constexpr int kTEXT_ALLY_NAMES = 64000;  // plus the enemy index

constexpr auto kBUTTON_CLAIM = "quest_unit_btn_1_bagic";
constexpr auto kBUTTON_FINISHED = "quest_unit_btn_2_bagic";

}  // namespace

REGISTER_COMPONENT(UIQuestSlot);

void UIQuestSlot::UpdateUI(Row<QuestMainData> data) {
    m_Data = std::move(data);
    // A slot comes back from the pool as it was left, so a cheer from its last use is put away
    // before it shows.
    m_RootOfCheer->SetActive(false);
    UpdateUI();
    Show();
}

void UIQuestSlot::UpdateUI() {
    // Read again on each redraw, ahead of the steps below, which take the claimed steps from it.
    m_UserQuestKillData = DataManager::Instance().GetUserMainQuestData(m_Data->ENEMY_INDEX);
    m_LabelOfName->text = BundleText(kTEXT_ALLY_NAMES + m_Data->ENEMY_INDEX);
    SpriteManager::Instance().UpdateEvilFace(*m_SpriteOfFace, m_Data->ENEMY_INDEX);
    UpdateUnknown();
    UpdateLevel();
    UpdatePurpose();
}

int UIQuestSlot::GetClaimedSteps() const {
    // No record, or a level below 0, counts as no claim: -1 gives 0, and 2 gives 2.
    return m_UserQuestKillData ? std::max(m_UserQuestKillData->OBTAIN_LEVEL, 0) : 0;
}

void UIQuestSlot::UpdateUnknown() {
    const bool isAlly = GetClaimedSteps() != 0;
    m_RootOfUnknown->SetActive(!isAlly);
    if (isAlly) {
        SpriteManager::Instance().UpdateEvil(*m_SpriteOfEnemy, m_Data->ENEMY_INDEX);
    } else {
        SpriteManager::Instance().UpdateEvilShadow(*m_SpriteOfEnemy, m_Data->ENEMY_INDEX);
    }
}

void UIQuestSlot::UpdateLevel() {
    m_RootOfLevel->SetActive(GetClaimedSteps() != 0);
    m_LabelOfLevel->text = std::to_string(GetClaimedSteps());
}

void UIQuestSlot::UpdatePurpose() {
    const auto next = FindNextStep(*m_Data, m_UserQuestKillData.get());
    // No further step means the hunt is complete. This returns before `next` is unpacked, and the
    // button takes the place of the progress.
    if (!next) {
        m_LabelOfPurpose->text = BundleText(kTEXT_HUNT_COMPLETE);
        m_LabelOfPurpose->color = kCOLOR_REACHED;
        m_SpriteOfGauge->fill = 1;
        return UpdateButton(true, kBUTTON_FINISHED, "MAX");
    }

    const auto [progress, goal] = *next;
    const bool isReached = IsMainQuestClaimable(*m_Data);
    m_LabelOfPurpose->text = Format("{0}/{1}", progress, goal);
    m_LabelOfPurpose->color = isReached ? kCOLOR_REACHED : kCOLOR_SHORT;
    // The goal is raised to at least 1 to keep the division from a zero; 15 of 60 fills 0.25.
    m_SpriteOfGauge->fill = Clamp01(static_cast<float>(progress) / static_cast<float>(std::max(goal, 1)));
    UpdateButton(isReached, kBUTTON_CLAIM, BundleText(GetClaimedSteps() == 0 ? kTEXT_RECRUIT : kTEXT_PROMOTE));
}

void UIQuestSlot::UpdateButton(bool isShown, const char* look, std::string text) {
    // The button and the progress share one switch, so exactly one of the two is active.
    m_RootOfButton->SetActive(isShown);
    m_RootOfProgress->SetActive(!isShown);
    m_SpriteOfButtonBG->sprite = look;
    m_LabelOfReward->text = std::move(text);
}

void UIQuestSlot::OnTouch() {
    // The finished look also shows the button, so whether there is something to claim is asked
    // here and not taken from what is visible.
    if (!IsMainQuestClaimable(*m_Data)) return;
    PlayEffect(kSOUND_EFFECT::TalentGet);
    NetworkManager::Instance().ReqObtainMainQuestReward(*m_Data, [this] {
        UpdateUI();
        // The cheer may still be active from an earlier claim; turning it off first makes it start
        // over.
        m_RootOfCheer->SetActive(false);
        m_RootOfCheer->SetActive(true);
        if (m_OnClaimed) m_OnClaimed();
    });
}

void UIQuestSlot::DisposeObject() {
    // The rows and the owner's callback are let go before the slot returns to the pool, so an idle
    // slot doesn't hold on to them.
    m_Data = nullptr;
    m_UserQuestKillData = nullptr;
    m_OnClaimed = nullptr;
    ReturnToPool();
}

}  // namespace game
