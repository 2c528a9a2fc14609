/*
 * Answers what the next level of a relic costs and whether the player can pay for it, and whether
 * a chest can be opened. The answers are worked out afresh from the rules and the player's data,
 * and nothing is stored here. An empty price means there is no next level to buy.
 */
#include "lobby/relic/relic_rules.h"

#include <algorithm>

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"

namespace game {

std::optional<RelicPrice> FindRelicPrice(int itemCode, int level) {
    const InGameManager& rules = InGameManager::Instance();
    // The table of levels goes on for the grades that rise higher than this one.
    if (!rules.IsRelicLevelUp(itemCode, level)) return {};
    // The row to pay for is that of the level to reach: going from 3 to 4 reads row 4.
    const auto next = rules.GetRelicLevelUpData(ClampedAdd(level, 1));
    if (!next) return {};

    const auto gold =
        std::ranges::find(next->NEED_GOLD, rules.GetRelicGrade(itemCode), &RelicNeedGoldData::RELIC_GRADE);
    if (gold == next->NEED_GOLD.end()) return {};
    return RelicPrice{.gold = gold->NEED_GOLD, .copies = next->NEED_RELIC};
}

bool CanLevelUpRelic(const ItemData& relic) {
    const DataManager& player = DataManager::Instance();
    const auto price = FindRelicPrice(relic.ITEM_CODE, player.GetRelicLevel(relic.ITEM_CODE));
    // The spare copies leave out the relic itself: with a price of 3 copies, a quantity of 4 is
    // enough and 3 is not.
    return price && CountSpareCopies(relic) >= price->copies && player.HasItem(Constants::kITEM_GOLD, price->gold);
}

bool CanOpenChest(ChestInfoData::kGRADE grade) {
    const DataManager& player = DataManager::Instance();
    return player.GetChestItemCount(grade) > 0 && player.GetKeyItemCount(grade) > 0;
}

}  // namespace game
