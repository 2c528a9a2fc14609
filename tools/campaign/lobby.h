#pragma once

#include <vector>

#include "campaign/diary.h"

namespace campaign {

class Hand;

/// The indexes of the heroes who have joined.
std::vector<int> ListHeroes();

/// Collects what the last run has earned and spends it, from the chapter tab and back to it. It never enters the shop.
void VisitLobby(Hand& hand, kSTYLE style);

// The stops of that visit.
void ClaimQuests(Hand& hand);
void OpenChests(Hand& hand);
void WearBestRelics(Hand& hand);
void LevelWornRelics(Hand& hand);
void RollTalents(Hand& hand);
void LevelHeroes(Hand& hand);
void SpendSkillPoints(Hand& hand);

}  // namespace campaign
