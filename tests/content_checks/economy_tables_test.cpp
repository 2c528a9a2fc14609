/*
 * Checks that the shipped tables of chests, relics, goods, products, hunts, kill rewards and
 * achievements fit together. Most tests walk one table and look its codes up in another, so that a
 * reward can't name something that doesn't exist. Others gather two sets, what the code knows and
 * what the tables offer, and compare them whole, which finds gaps on both sides. The fixture only
 * reads the shared content, so the tests don't depend on their order.
 */
#include <set>

#include <gtest/gtest.h>

#include "content_checks/shipped_content.h"
#include "data/constants.h"
#include "engine/core/enums.h"

namespace game::content_checks {
namespace {

using namespace Constants;

// Products may give this code although the inventory can't hold it, so IsItem turns it down and
// the test of the products lets it in by name.
constexpr int kRANDOM_RELIC = static_cast<int>(kITEM::RandomRelicBox);

class EconomyTables : public testing::Test {
protected:
    /// Whether the player's inventory can hold it.
    bool IsItem(int code) const {
        if (IsOneOf(code, {kITEM_GEM, kITEM_GOLD, kITEM_PIECE, kITEM_AD})) return true;
        if (Find(content.relics, &RelicInfoData::INDEX, code)) return true;
        // A number that is no member of kITEM has an empty name, which is how an unknown code is
        // found out.
        return code != kRANDOM_RELIC && !engine::EnumName(static_cast<kITEM>(code)).empty();
    }

    template <class Kind>
    void ExpectEveryKind(ItemInfoData::kCONTENT screen) const {
        // Compares both ways: a kind without a row fails, and so does a row whose index is no
        // kind. A row counts only if its PROB_VAR and its VALUE are above 0, so one that is
        // switched off with a 0 leaves its kind missing.
        std::set<int> kinds;
        for (const auto& member : engine::kMEMBERS_OF<Kind>) kinds.insert(static_cast<int>(member.value));
        std::set<int> shipped;
        for (const ItemInfoData& row : Select(content.goods, &ItemInfoData::CONTENT, screen)) {
            if (row.PROB_VAR > 0 && row.VALUE > 0) shipped.insert(row.INDEX);
        }
        EXPECT_EQ(shipped, kinds) << engine::EnumName(screen);
    }

    const ShippedContent& content = ShippedContent::Get();
};

TEST_F(EconomyTables, ChestsOfEveryGradeDropAndHoldRealThings) {
    std::set<int> chestCodes;
    for (const auto& [grade, name] : engine::kMEMBERS_OF<ChestInfoData::kGRADE>) {
        SCOPED_TRACE(name);
        chestCodes.insert(ChestInfoData::GetChestCode(grade));
        const ChestInfoData* chest = Find(content.chests, &ChestInfoData::GRADE, grade);
        // Stops the test here, as the lines below read through the pointer.
        ASSERT_TRUE(chest);
        int percent = 0;
        for (const ChestItemPickData& pick : chest->ITEM_PICK) {
            EXPECT_TRUE(IsItem(pick.ITEM_CODE) && pick.VALUE > 0) << pick.ITEM_CODE;
            // The shares of the listed picks are added up, and what they leave of 100 goes to the
            // relic. Picks of 60 and 30 leave it 10 percent; picks that add up to 100 leave
            // nothing.
            percent += pick.PROB;
        }
        EXPECT_LT(percent, 100) << "the second relic would never come";
        EXPECT_FALSE(chest->PICK_1.empty() || chest->PICK_2.empty());
    }

    std::set<int> dropped;
    for (const PatternInfoData& wave : content.waves) {
        for (const InGameDropChestData& drop : wave.DROP_CHEST_PROB) dropped.insert(drop.CHEST_GRADE);
    }
    // Every grade of chest must drop in some wave, and no wave may drop a code that belongs to no
    // grade.
    EXPECT_EQ(dropped, chestCodes);
}

TEST_F(EconomyTables, EveryRelicCanBeWonAndRaisedWithoutTheStore) {
    // The grades that some chest can draw, from its first or its second pick. What follows depends
    // on whether a relic's grade is among them.
    std::set<RelicInfoData::kGRADE> chestGrades;
    for (const ChestInfoData& chest : content.chests) {
        for (const auto& picks : {chest.PICK_1, chest.PICK_2}) {
            for (const ChestPickData& pick : picks) chestGrades.insert(pick.RELIC_GRADE);
        }
    }
    // A chest that draws a grade without relics would have nothing to give.
    for (const auto grade : chestGrades) {
        EXPECT_TRUE(Find(content.relics, &RelicInfoData::RELIC_GRADE, grade)) << engine::EnumName(grade);
    }

    for (const RelicInfoData& relic : content.relics) {
        SCOPED_TRACE(relic.INDEX);
        // Chests never draw this grade, so the relic must come from a kill reward, with one relic
        // excepted by its code. It is won just once, hence the single level.
        if (!chestGrades.contains(relic.RELIC_GRADE)) {
            const auto gives = [&](const QuestSubData& quest) { return quest.REWARD.ITEM_CODE == relic.INDEX; };
            EXPECT_TRUE(relic.INDEX == kRELIC_EVIL_BOSS || std::ranges::any_of(content.killRewards, gives));
            EXPECT_EQ(relic.MAX_LEVEL, 1) << "there are no spare copies";
        }
        // Level 1 comes with the relic itself, so costs are needed from level 2 on. A relic with
        // MAX_LEVEL 5 needs rows for 2, 3, 4 and 5; one with MAX_LEVEL 1 skips the loop.
        for (int level = 2; level <= relic.MAX_LEVEL; ++level) {
            const RelicLevelUpData* cost = Find(content.relicLevels, &RelicLevelUpData::LEVEL, level);
            ASSERT_TRUE(cost) << "level " << level;
            EXPECT_GT(cost->NEED_RELIC, 0) << "level " << level;
            EXPECT_TRUE(Find(cost->NEED_GOLD, &RelicNeedGoldData::RELIC_GRADE, relic.RELIC_GRADE)) << "level " << level;
        }
    }
}

TEST_F(EconomyTables, EveryKindOfGoodAndCardTurnsUp) {
    ExpectEveryKind<ItemInfoData::kNORMAL_TREASURE_ITEM>(ItemInfoData::kCONTENT::NormalTreasure);
    ExpectEveryKind<ItemInfoData::kSPECIAL_TREASURE_ITEM>(ItemInfoData::kCONTENT::SpecialTreasure);
    ExpectEveryKind<ItemInfoData::kDEALER_ITEM>(ItemInfoData::kCONTENT::Dealer);
    for (const auto& [stage, lastWave] : content.GetStages()) {
        const auto waves = Select(content.waves, &PatternInfoData::STAGE, stage);
        // Pointers to the flags serve as the predicates, so each stage needs at least one wave
        // with each of the three set.
        for (const auto flag : {&PatternInfoData::ABILITY, &PatternInfoData::BONUS, &PatternInfoData::DEALER}) {
            EXPECT_TRUE(std::ranges::any_of(waves, flag)) << "stage " << stage;
        }
    }
}

TEST_F(EconomyTables, ProductsArePaidOneWayAndGiveRealThings) {
    for (const auto& [tab, name] : engine::kMEMBERS_OF<ShopData::kTAB>) {
        // An inactive product doesn't count, so no tab of the shop stays empty.
        EXPECT_TRUE(Find(Select(content.products, &ShopData::ACTIVE, true), &ShopData::TAB, tab)) << name;
    }
    // The code refers to these products by constants, so their rows may not be renumbered or
    // dropped.
    for (const int index :
         {kSHOP_UNIQUE_BOX_INDEX, kSHOP_LEGEND_BOX_INDEX, kSHOP_NO_ADS_INDEX, kSHOP_EVIL_BOSS_INDEX}) {
        EXPECT_TRUE(Find(content.products, &ShopData::INDEX, index)) << index;
    }
    for (const ShopData& product : content.products) {
        SCOPED_TRACE(product.INDEX);
        // Find returns the first match. If two rows had index 7, the second would find the first
        // and the addresses would differ.
        EXPECT_EQ(Find(content.products, &ShopData::INDEX, product.INDEX), &product) << "the index is used twice";
        // A quantity of 0 marks a product paid through the store, whose id there is its index as
        // text: 12 becomes "12". Any other is paid with an item and may have no such id.
        if (product.PAYMENT.QTY == 0) {
            EXPECT_EQ(product.AOS_ID, std::to_string(product.INDEX));
        } else {
            EXPECT_TRUE(product.AOS_ID.empty() && IsItem(product.PAYMENT.ITEM_CODE));
            EXPECT_EQ(product.MAX_PURCHASE + product.DAILY_MAX_PURCHASE, 0) << "limits hold only for store products";
        }
        // Holds both ways: a box lists no reward, and any other product lists at least one.
        EXPECT_EQ(product.REWARD.empty(), product.TAB == ShopData::kTAB::Box);
        for (const auto& [code, quantity] : product.REWARD) {
            EXPECT_TRUE((IsItem(code) || code == kRANDOM_RELIC) && quantity > 0) << code;
        }
    }
}

TEST_F(EconomyTables, EachPackageMakesWayForTheNext) {
    // The active packages form a chain in table order, each naming the one before it, and the
    // first names 0. With packages 11 and 12, ACTIVE_ORDER must be 0 and 11. Inactive ones are
    // passed over, so switching one off means linking its neighbours anew.
    int previous = 0;
    for (const ShopData& package : Select(content.products, &ShopData::TAB, ShopData::kTAB::Package)) {
        if (!package.ACTIVE) continue;
        EXPECT_EQ(package.ACTIVE_ORDER, previous) << package.INDEX;
        // Without a limit a package would never be used up, and the next would not get its turn.
        EXPECT_GT(package.MAX_PURCHASE, 0) << package.INDEX;
        previous = package.INDEX;
    }
}

TEST_F(EconomyTables, HuntsWinAlliesThatCanJoinAndGrow) {
    for (const QuestMainData& hunt : content.hunts) {
        SCOPED_TRACE(hunt.ENEMY_INDEX);
        EXPECT_TRUE(IsOneOf(GetClass(hunt.ENEMY_INDEX), {kCLASS_TYPE::Knight, kCLASS_TYPE::Archer}));
        const EnemyInfoData* enemy = Find(content.enemies, &EnemyInfoData::INDEX, hunt.ENEMY_INDEX);
        EXPECT_TRUE(enemy && enemy->STAT_UPGRADE > 0);
        EXPECT_FALSE(hunt.KILL_COUNT.empty());
    }
}

TEST_F(EconomyTables, TheKillLadderClimbsOneLevelAtATime) {
    int level = 0;
    int kills = 0;
    for (const QuestSubData& quest : content.killRewards) {
        SCOPED_TRACE(quest.LEVEL);
        EXPECT_EQ(quest.LEVEL, ++level);
        // std::exchange hands back the old count while storing the new one, so each step is
        // compared with the one before: 10 is checked against 0, then 25 against 10. Equal counts
        // fail.
        EXPECT_GT(quest.TOTAL_KILL_COUNT, std::exchange(kills, quest.TOTAL_KILL_COUNT));
        EXPECT_TRUE(IsItem(quest.REWARD.ITEM_CODE) && quest.REWARD.QTY > 0);
    }
}

TEST_F(EconomyTables, EveryAchievementHasAnIdOfItsOwn) {
    std::set<std::string> ids;
    for (const AchievementData& row : content.achievements) {
        // insert reports false for an id that is already there, so this fails for repeated ids as
        // well as empty ones.
        EXPECT_TRUE(!row.AOS_ID.empty() && ids.insert(row.AOS_ID).second) << row.INDEX;
    }
    // With all ids distinct, their number shows that there are as many as the enum has
    // achievements.
    EXPECT_EQ(ids.size(), engine::kMEMBERS_OF<kACHIEVEMENT>.size());
}

}  // namespace
}  // namespace game::content_checks
