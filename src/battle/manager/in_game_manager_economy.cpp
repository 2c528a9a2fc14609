/*
 * Answers questions about chests, relics and shop products from the loaded tables, and draws the
 * random contents of a chest. Most methods are plain lookups that give null, an empty list or a
 * neutral value when no row fits. A relic is spread over two tables: its grade and highest level
 * are in the relic table, its effect is a row of buff data. EquipRelic links that effect to a hero
 * by writing to the row, so it changes state that the battle code reads.
 */
#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/notifications.h"
#include "data/weighted_choice.h"
#include "engine/core/random.h"
#include "framework/core/game_manager.h"
#include "framework/util/util_manager.h"

namespace game {
namespace {

/// A chest's items have percent chances, and what they leave of the hundred is the chance of a second relic.
constexpr WeightedChoice kCHEST_ITEM{.isFromFirst = true, .highestRoll = 100};
constexpr WeightedChoice kCHEST_RELIC{.isFromFirst = true};

template <class T>
Row<T> DrawOne(const Rows<T>& rows) {
    return rows.empty() ? nullptr : engine::Random::Pick(rows);
}

}  // namespace

// Gives at most three entries: an item or else a second relic, then the first relic, then bonus
// gems on a roll of their own. The two relics are drawn independently and never merged, so the
// same one can appear twice. An unknown grade gives an empty list.
std::vector<ItemData> InGameManager::OpenChest(ChestInfoData::kGRADE grade) const {
    const auto chest = FindRow(m_ListOfChestData, &ChestInfoData::GRADE, grade);
    if (!chest) return {};

    const auto drawRelic = [this](const std::vector<ChestPickData>& grades) {
        const auto picked = kCHEST_RELIC.Draw(grades, &ChestPickData::PROB);
        return picked ? GetRandomRelic(grades[*picked].RELIC_GRADE) : nullptr;
    };
    const auto item = kCHEST_ITEM.Draw(chest->ITEM_PICK, &ChestItemPickData::PROB);
    const auto relic = drawRelic(chest->PICK_1);

    std::vector<ItemData> contents;
    // With items at 30 and 20 percent, the other 50 percent of chests draw from PICK_2 instead.
    // That draw can also come to nothing, for instance when no relic has the drawn grade.
    if (item) {
        contents.push_back({chest->ITEM_PICK[*item].ITEM_CODE, chest->ITEM_PICK[*item].VALUE});
    } else if (const auto secondRelic = drawRelic(chest->PICK_2)) {
        contents.push_back({secondRelic->INDEX, 1});
    }
    if (relic) contents.push_back({relic->INDEX, 1});
    if (Kelvarine::UtilManager::Instance().CheckRandom(1, 100, Constants::kVALUE_CHEST_BONUS_GEM_RATE)) {
        contents.push_back({Constants::kITEM_BONUS_GEM, chest->BONUS_GEM});
    }
    return contents;
}

std::vector<ChestInfoData::kGRADE> InGameManager::GetChestGrades() const {
    std::vector<ChestInfoData::kGRADE> grades;
    for (const auto& chest : m_ListOfChestData) grades.push_back(chest->GRADE);
    return grades;
}

Row<ChestInfoData> InGameManager::GetRandomChest(ChestInfoData::kGRADE grade) const {
    return DrawOne(SelectRows(m_ListOfChestData, &ChestInfoData::GRADE, grade));
}

Row<RelicInfoData> InGameManager::GetRandomRelic(RelicInfoData::kGRADE grade) const {
    return DrawOne(SelectRows(m_ListOfRelicData, &RelicInfoData::RELIC_GRADE, grade));
}

Row<RelicInfoData> InGameManager::GetRelicData(int index) const {
    return FindRow(m_ListOfRelicData, &RelicInfoData::INDEX, index);
}

RelicInfoData::kGRADE InGameManager::GetRelicGrade(int itemCode) const {
    const auto relic = GetRelicData(itemCode);
    return relic ? relic->RELIC_GRADE : RelicInfoData::kGRADE::None;
}

// The level is the caller's, not the player's, so a card can also show the value of a level not
// yet reached. A code without an effect row gives 0.
int InGameManager::GetRelicValueData(int itemCode, int level) const {
    const auto effect = GetBuffSkillData(itemCode);
    return effect ? engine::ToInt(GetUpgradedValue(*effect, level)) : 0;
}

Row<RelicLevelUpData> InGameManager::GetRelicLevelUpData(int searchLevel) const {
    return FindRow(m_ListOfRelicLevelUpData, &RelicLevelUpData::LEVEL, searchLevel);
}

bool InGameManager::IsRelicLevelUp(int itemCode, int level) const {
    const auto relic = GetRelicData(itemCode);
    // With MAX_LEVEL 10, level 9 can still rise and level 10 cannot. A code that is no relic never
    // can.
    return relic && level < relic->MAX_LEVEL;
}

engine::Color InGameManager::GetRelicLabelColor(RelicInfoData::kGRADE grade) {
    switch (grade) {
        case RelicInfoData::kGRADE::C: return engine::kWHITE;
        case RelicInfoData::kGRADE::B: return {0, 0.352f, 1, 1};
        case RelicInfoData::kGRADE::A: return {0.815f, 0, 0, 1};
        default: return {0.882f, 0.815f, 0, 1};
    }
}

// A relic's effect has one owner at a time, and equipping overwrites the last one. Taking it off
// clears the owner whatever heroIndex is passed, so when a relic changes hands the removal must
// come before the new equip.
void InGameManager::EquipRelic(int heroIndex, int relicIndex, bool isEquip) {
    if (const auto effect = GetBuffSkillData(relicIndex)) effect->HERO_INDEX = isEquip ? heroIndex : 0;
}

std::vector<IAPProductData> InGameManager::GetShopPID() const {
    std::vector<IAPProductData> products;
    for (const auto& row : m_ListOfShopData) {
        if (!row->GetPID().empty()) products.push_back({row->GetPID(), !row->NONCONSUMABLES});
    }
    return products;
}

Row<ShopData> InGameManager::GetShopData(const std::string& pid) const {
    return FindRow(m_ListOfShopData, &ShopData::AOS_ID, pid);
}

Rows<ShopData> InGameManager::GetShopData(ShopData::kTAB tab) const {
    // Rows that are not ACTIVE are hidden from the tabs, while the lookup by pid does not check
    // the flag.
    return SelectRows(m_ListOfShopData, [&](const ShopData& row) { return row.ACTIVE && row.TAB == tab; });
}

void InGameManager::PurchaseReady() {
    auto& screens = Kelvarine::GameManager::Instance();
    screens.Notify<UIShop>(kSHOP_NOTIFY::RefreshProducts);
    screens.Notify<UIChapter>(kCHAPTER_NOTIFY::RefreshProduct);
    screens.Notify<UIQuest>(kQUEST_NOTIFY::RefreshProduct);
}

}  // namespace game
