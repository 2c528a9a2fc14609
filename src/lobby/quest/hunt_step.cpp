/*
 * Works out how far a hunt has come by paying for the claimed steps out of the enemy's kill count.
 */
#include "lobby/quest/hunt_step.h"

#include <algorithm>

#include "data/arithmetic.h"
#include "data/data_manager.h"

namespace game {

std::optional<HuntStep> FindNextStep(const QuestMainData& quest, const UserQuestKillData* hunt) {
    const int claimed = hunt ? std::max(hunt->OBTAIN_LEVEL, 0) : 0;
    if (claimed >= std::ssize(quest.KILL_COUNT)) return {};

    HuntStep next{.kills = hunt ? hunt->KILL_COUNT : 0, .goal = quest.KILL_COUNT[claimed].COUNT};
    // With steps of 10, 20 and 30, one claimed and 25 kills, 15 are left towards a goal of 20.
    for (int step = 0; step < claimed; ++step) next.kills = ClampedSubtract(next.kills, quest.KILL_COUNT[step].COUNT);
    return next;
}

bool IsMainQuestClaimable(const QuestMainData& quest) {
    const auto hunt = DataManager::Instance().GetUserMainQuestData(quest.ENEMY_INDEX);
    const auto next = FindNextStep(quest, hunt.get());
    // Without a hunt record nothing is claimable, whatever the goal.
    return hunt && next && next->kills >= next->goal;
}

}  // namespace game
