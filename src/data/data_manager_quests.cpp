/*
 * Tracks quest progress in m_UserData.QUEST: kills per enemy, and the reward levels already taken.
 * A finished run adds its kills through AddEnemyKill, and the main quest methods then work on
 * those same rows, where a non-zero OBTAIN_LEVEL marks a quest as complete.
 */
#include <algorithm>

#include "data/arithmetic.h"
#include "data/data_manager.h"

namespace game {

Row<QuestSubData> DataManager::GetCurrentSubData() const {
    // Sub quests are taken in order: with OBTAIN_LEVEL 3 the current one is LEVEL 4. Null once the
    // table has no next level.
    return FindRow(m_ListOfSubData, &QuestSubData::LEVEL, ClampedAdd(m_UserData.QUEST.OBTAIN_LEVEL, 1));
}

void DataManager::AddEnemyKill(const Rows<UserQuestKillData>& list) {
    for (const auto& kills : list) {
        const auto saved = FindOrAddRow(m_UserData.QUEST.KILL, &UserQuestKillData::ENEMY_INDEX, kills->ENEMY_INDEX);
        Increase(saved->KILL_COUNT, kills->KILL_COUNT);
    }
}

std::int64_t DataManager::GetTotalKillCount() const {
    std::int64_t total = 0;
    for (const auto& kills : m_UserData.QUEST.KILL) Increase(total, kills->KILL_COUNT);
    return total;
}

Row<UserQuestKillData> DataManager::GetUserMainQuestData(int enemyIndex) const {
    return FindRow(m_UserData.QUEST.KILL, &UserQuestKillData::ENEMY_INDEX, enemyIndex);
}

void DataManager::ObtainMainQuestReward(int enemyIndex) {
    // An enemy without a kill row has no level to raise, and none is added.
    if (const auto hunt = GetUserMainQuestData(enemyIndex)) Increase(hunt->OBTAIN_LEVEL);
}

bool DataManager::IsCompleteMainQuest(int enemyIndex) const {
    const auto hunt = GetUserMainQuestData(enemyIndex);
    return hunt && hunt->OBTAIN_LEVEL != 0;
}

bool DataManager::IsCompleteAllMainQuest() const {
    // An empty quest table counts as complete.
    return std::ranges::all_of(m_ListOfMainData,
                               [this](const auto& quest) { return IsCompleteMainQuest(quest->ENEMY_INDEX); });
}

Rows<UserQuestKillData> DataManager::GetEvilDatas() const {
    return SelectRows(m_UserData.QUEST.KILL, [](const UserQuestKillData& hunt) { return hunt.OBTAIN_LEVEL != 0; });
}

}  // namespace game
