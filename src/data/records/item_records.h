#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "data/enumerations.h"

namespace game {

/// A stack of one item: a price, a reward, or a row of the player's inventory.
struct ItemData {
    int ITEM_CODE = 0;
    int QTY = 0;

    bool operator==(const ItemData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ItemData, (), (ITEM_CODE, QTY))

/// A row of RELIC_INFO. What the relic does is the BUFF_INFO row with its RELIC_INDEX.
struct RelicInfoData {
    enum class kGRADE { None, C, B, A, S, SS };
    BOOST_DESCRIBE_NESTED_ENUM(kGRADE, None, C, B, A, S, SS)

    kGRADE RELIC_GRADE{};
    int MAX_LEVEL = 0;
    int INDEX = 0;  // the relic's item code
};
BOOST_DESCRIBE_STRUCT(RelicInfoData, (), (RELIC_GRADE, MAX_LEVEL, INDEX))

/// The gold that one relic level costs at one grade.
struct RelicNeedGoldData {
    RelicInfoData::kGRADE RELIC_GRADE{};
    int NEED_GOLD = 0;
};
BOOST_DESCRIBE_STRUCT(RelicNeedGoldData, (), (RELIC_GRADE, NEED_GOLD))

/// A row of RELIC_LEVELUP.
struct RelicLevelUpData {
    int LEVEL = 0;
    int NEED_RELIC = 0;  // copies used up
    std::vector<RelicNeedGoldData> NEED_GOLD;
};
BOOST_DESCRIBE_STRUCT(RelicLevelUpData, (), (LEVEL, NEED_RELIC, NEED_GOLD))

/// An item that a chest may hold.
struct ChestItemPickData {
    int PROB = 0;  // percent
    int ITEM_CODE = 0;
    int VALUE = 0;  // how many
};
BOOST_DESCRIBE_STRUCT(ChestItemPickData, (), (PROB, ITEM_CODE, VALUE))

/// A grade of relic that a chest may hold.
struct ChestPickData {
    int PROB = 0;  // weight
    RelicInfoData::kGRADE RELIC_GRADE{};
};
BOOST_DESCRIBE_STRUCT(ChestPickData, (), (PROB, RELIC_GRADE))

/// A row of CHEST_INFO. A chest holds a relic of PICK_1, and an item of ITEM_PICK or else a relic of PICK_2.
struct ChestInfoData {
    enum class kGRADE { Basic = 1, Unique, Legend };
    BOOST_DESCRIBE_NESTED_ENUM(kGRADE, Basic, Unique, Legend)

    int INDEX = 0;
    int BONUS_GEM = 0;
    kGRADE GRADE{};
    std::vector<ChestItemPickData> ITEM_PICK;
    std::vector<ChestPickData> PICK_1;
    std::vector<ChestPickData> PICK_2;

    /// The item code of the key, or of the chest, of a grade; 0 when there is no such grade.
    static constexpr int GetKeyCode(kGRADE grade) { return GetCode(kITEM::BronzeKey, grade); }
    static constexpr int GetChestCode(kGRADE grade) { return GetCode(kITEM::BronzeChest, grade); }

private:
    static constexpr int GetCode(kITEM basic, kGRADE grade) {
        if (grade < kGRADE::Basic || grade > kGRADE::Legend) return 0;
        return static_cast<int>(basic) + static_cast<int>(grade) - static_cast<int>(kGRADE::Basic);
    }
};
BOOST_DESCRIBE_STRUCT(ChestInfoData, (), (INDEX, BONUS_GEM, GRADE, ITEM_PICK, PICK_1, PICK_2))

/// A row of ITEM_INFO: one of the dealer's goods, or a bonus card. CONTENT says which enumeration its INDEX is of.
struct ItemInfoData {
    enum class kCONTENT { Pot = 1, NormalTreasure, SpecialTreasure, Dealer };
    BOOST_DESCRIBE_NESTED_ENUM(kCONTENT, Pot, NormalTreasure, SpecialTreasure, Dealer)

    enum class kNORMAL_TREASURE_ITEM { Piece = 1, Gold, NormalBox, UniqueBox, Heal, SkillBoost, NormalKey };
    BOOST_DESCRIBE_NESTED_ENUM(kNORMAL_TREASURE_ITEM, Piece, Gold, NormalBox, UniqueBox, Heal, SkillBoost, NormalKey)

    enum class kSPECIAL_TREASURE_ITEM { Gold = 1, Gem, UniqueKey, LegendKey, UniqueBox, LegendBox };
    BOOST_DESCRIBE_NESTED_ENUM(kSPECIAL_TREASURE_ITEM, Gold, Gem, UniqueKey, LegendKey, UniqueBox, LegendBox)

    enum class kDEALER_ITEM { RelicC = 1, RelicB = 4, RelicA, Gold, NormalBox, UniqueBox = 9, LegendBox };
    BOOST_DESCRIBE_NESTED_ENUM(kDEALER_ITEM, RelicC, RelicB, RelicA, Gold, NormalBox, UniqueBox, LegendBox)

    kCONTENT CONTENT{};
    int INDEX = 0;
    int VALUE = 0;
    kPAY PAY{};
    int PAY_VALUE = 0;
    int PROB_VAR = 0;  // weight
};
BOOST_DESCRIBE_STRUCT(ItemInfoData, (), (CONTENT, INDEX, VALUE, PAY, PAY_VALUE, PROB_VAR))

/// A row of SHOP: a store product, which has an AOS_ID, or goods sold for the game's own currencies.
struct ShopData {
    enum class kTAB { Package = 1, Box, Pet, Gem, Gold, Piece };
    BOOST_DESCRIBE_NESTED_ENUM(kTAB, Package, Box, Pet, Gem, Gold, Piece)

    int INDEX = 0;
    int VALUE_STING = 0;  // the column is spelt so
    std::string IOS_ID;
    std::string AOS_ID;
    bool ACTIVE = false;
    int ACTIVE_ORDER = 0;
    kTAB TAB{};
    bool NONCONSUMABLES = false;
    int MAX_PURCHASE = 0;  // 0 for no limit
    int DAILY_MAX_PURCHASE = 0;
    std::vector<ItemData> REWARD;
    ItemData PAYMENT;  // empty for a store product

    const std::string& GetPID() const { return AOS_ID; }
};
BOOST_DESCRIBE_STRUCT(ShopData, (),
                      (INDEX, VALUE_STING, IOS_ID, AOS_ID, ACTIVE, ACTIVE_ORDER, TAB, NONCONSUMABLES, MAX_PURCHASE,
                       DAILY_MAX_PURCHASE, REWARD, PAYMENT))

}  // namespace game
