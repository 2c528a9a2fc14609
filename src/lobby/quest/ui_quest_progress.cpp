/*
 * Works out how far the current sub quest has come and shows it as a level, a gauge and a badge.
 * The steps of UpdateUI share m_State, so their order matters: UpdateLevel sets Progress or Max,
 * UpdateProgress may raise Progress to Reward, and UpdateNewIcon reads the outcome. Callers of
 * GetState see the result of the last UpdateUI.
 */
#include "lobby/quest/ui_quest_progress.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/scene/register.h"
#include "lobby/quest/hunt_step.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {

REGISTER_COMPONENT(UIQuestProgress);

void UIQuestProgress::UpdateUI() {
    UpdateLevel();
    UpdateProgress();
    UpdateNewIcon();
}

void UIQuestProgress::UpdateLevel() {
    const auto quest = DataManager::Instance().GetCurrentSubData();
    m_State = quest ? kSTATE::Progress : kSTATE::Max;
    m_LabelOfLevel->text = quest ? std::to_string(quest->LEVEL) : "MAX";
}

void UIQuestProgress::UpdateProgress() {
    m_SpriteOfGauge->fill = 1;
    // Max means there is no current sub quest, so the row read below would be null.
    if (m_State == kSTATE::Max) return;

    const std::int64_t kills = DataManager::Instance().GetTotalKillCount();
    const int goal = DataManager::Instance().GetCurrentSubData()->TOTAL_KILL_COUNT;
    // A goal of 0 is met by 0 kills and so doesn't reach the division; 30 kills of 120 fill 0.25.
    if (kills >= goal) {
        m_State = kSTATE::Reward;
    } else {
        m_SpriteOfGauge->fill = Clamp01(static_cast<float>(kills) / static_cast<float>(goal));
    }
}

void UIQuestProgress::UpdateNewIcon() {
    if (!m_SpriteOfNew) return;
    const auto isClaimable = [](const auto& quest) { return IsMainQuestClaimable(*quest); };
    m_SpriteOfNew->SetEnabled(m_State == kSTATE::Reward ||
                              std::ranges::any_of(DataManager::Instance().GetQuestMainDatas(), isClaimable));
}

}  // namespace game
