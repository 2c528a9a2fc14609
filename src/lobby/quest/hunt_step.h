#pragma once

#include <cstdint>
#include <optional>

namespace game {

struct QuestMainData;
struct UserQuestKillData;

/// The first step of a main quest that the player has not claimed.
struct HuntStep {
    /// Those that no claimed step has used up.
    std::int64_t kills = 0;
    int goal = 0;
};

/// None when every step is claimed. `hunt` is null for an enemy that was never killed.
std::optional<HuntStep> FindNextStep(const QuestMainData& quest, const UserQuestKillData* hunt);
bool IsMainQuestClaimable(const QuestMainData& quest);

}  // namespace game
