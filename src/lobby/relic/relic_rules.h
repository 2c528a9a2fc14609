#pragma once

#include <optional>

#include "data/arithmetic.h"
#include "data/records/item_records.h"

// What the relics' tab lets the player do. Its badge on the tab bar goes by the same rules.
namespace game {

/// What a relic's next level costs.
struct RelicPrice {
    int gold = 0;
    int copies = 0;
};

/// None when the relic goes no higher than `level`.
std::optional<RelicPrice> FindRelicPrice(int itemCode, int level);
/// One copy is the relic itself, and always stays.
inline int CountSpareCopies(const ItemData& relic) {
    return ClampedSubtract(relic.QTY, 1);
}
/// Whether there is a next level, and the player has both the gold and the copies for it.
bool CanLevelUpRelic(const ItemData& relic);

/// Whether the player has both a chest and a key of that grade.
bool CanOpenChest(ChestInfoData::kGRADE grade);

}  // namespace game
