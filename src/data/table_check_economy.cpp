// The rules of what the player wins and buys: chests, relics, goods, products, hunts and achievements.

#include <array>
#include <set>
#include <utility>

#include "data/constants.h"
#include "data/table_check.h"
#include "engine/core/enums.h"

namespace game {
namespace {

using namespace Constants;

// IsItem turns this code down, so a chest, a payment or a kill reward cannot name it;
// CheckProducts lets it into a product's REWARD.
constexpr int kRANDOM_RELIC = static_cast<int>(kITEM::RandomRelicBox);
constexpr int kALL_PERCENT = 100;

}  // namespace

// A code passes as one of four fixed codes, as the INDEX of a relic row, or as a named member of
// kITEM. A number that is no member has an empty name, which is how it is refused.
bool TableCheck::IsItem(int code) const {
    if (code == kITEM_GEM || code == kITEM_GOLD || code == kITEM_PIECE || code == kITEM_AD) return true;
    if (FindFirst(m_Tables.relics, &RelicInfoData::INDEX, code)) return true;
    return code != kRANDOM_RELIC && !engine::EnumName(static_cast<kITEM>(code)).empty();
}

// Starts from the grades of the enum and not from the rows, so a grade without a row is noticed.
// Its chest code is stored before the row is looked up, which keeps the comparison with the waves'
// drops complete even then.
void TableCheck::CheckChests() {
    std::set<int> chestCodes;
    for (const auto& [grade, name] : engine::kMEMBERS_OF<ChestInfoData::kGRADE>) {
        chestCodes.insert(ChestInfoData::GetChestCode(grade));
        const ChestInfoData* chest = FindFirst(m_Tables.chests, &ChestInfoData::GRADE, grade);
        if (!Expect(chest, "CHEST_INFO: there is no {} chest", name)) continue;
        long percent = 0;
        for (const ChestItemPickData& pick : chest->ITEM_PICK) {
            Expect(IsItem(pick.ITEM_CODE) && pick.VALUE > 0, "CHEST_INFO: the {} chest holds no item {}", name,
                   pick.ITEM_CODE);
            percent += pick.PROB;
        }
        // The bound is strict: picks of 60 and 39 leave 1 percent for the second relic, while 60
        // and 40 leave nothing and are reported.
        Expect(percent < kALL_PERCENT, "CHEST_INFO: in the {} chest, the second relic would never come", name);
        Expect(!chest->PICK_1.empty() && !chest->PICK_2.empty(), "CHEST_INFO: the {} chest lacks its relics", name);
    }

    std::set<int> dropped;
    for (const PatternInfoData& wave : m_Tables.waves) {
        for (const InGameDropChestData& drop : wave.DROP_CHEST_PROB) dropped.insert(drop.CHEST_GRADE);
    }
    // Equality works in both directions: a chest that no wave drops fails, and so does a wave that
    // drops an unknown code.
    Expect(dropped == chestCodes, "PATTERN_INFO: the waves drop other chests than the three");
}

void TableCheck::CheckRelicSources() {
    std::set<RelicInfoData::kGRADE> chestGrades;
    for (const ChestInfoData& chest : m_Tables.chests) {
        for (const auto* picks : {&chest.PICK_1, &chest.PICK_2}) {
            for (const ChestPickData& pick : *picks) chestGrades.insert(pick.RELIC_GRADE);
        }
    }
    for (const auto grade : chestGrades) {
        Expect(FindFirst(m_Tables.relics, &RelicInfoData::RELIC_GRADE, grade), "CHEST_INFO: no relic is of grade {}",
               engine::EnumName(grade));
    }

    std::map<int, const RelicLevelUpData*> levels;
    for (const RelicLevelUpData& level : m_Tables.relicLevels) levels.try_emplace(level.LEVEL, &level);
    std::set<int> questRewards;
    for (const QuestSubData& quest : m_Tables.killRewards) questRewards.insert(quest.REWARD.ITEM_CODE);
    for (const RelicInfoData& relic : m_Tables.relics) {
        const auto where = fmt::format("RELIC_INFO: relic {}", relic.INDEX);
        if (!chestGrades.contains(relic.RELIC_GRADE)) {
            Expect(relic.INDEX == kRELIC_EVIL_BOSS || questRewards.contains(relic.INDEX), "{}: it can never be won",
                   where);
            Expect(relic.MAX_LEVEL == 1, "{}: there are no spare copies to raise it with", where);
        }
        // Level 1 needs no price, so a relic with MAX_LEVEL 3 looks up levels 2 and 3, and one
        // with MAX_LEVEL 1 looks up none. The break reports the first missing level and not each
        // one above it.
        for (int level = 2; level <= relic.MAX_LEVEL; ++level) {
            const auto cost = levels.find(level);
            if (!Expect(cost != levels.end(), "{}: RELIC_LEVELUP has no level {}", where, level)) break;
            Expect(cost->second->NEED_RELIC > 0, "RELIC_LEVELUP: level {} needs no copies", level);
            Expect(FindFirst(cost->second->NEED_GOLD, &RelicNeedGoldData::RELIC_GRADE, relic.RELIC_GRADE),
                   "{}: RELIC_LEVELUP has no price of level {} for its grade", where, level);
        }
    }
}

void TableCheck::CheckGoods() {
    // The type_identity argument carries no data; it is there so that the compiler can deduce
    // Kind, since an explicit template argument is awkward to pass to a lambda.
    const auto expectEveryKind = [this]<class Kind>(ItemInfoData::kCONTENT screen, std::type_identity<Kind>) {
        std::set<int> kinds;
        for (const auto& member : engine::kMEMBERS_OF<Kind>) kinds.insert(static_cast<int>(member.value));
        std::set<int> shipped;
        for (const ItemInfoData& row : m_Tables.goods) {
            // Rows with a zero weight or value do not count as offered, so a kind whose only row
            // has PROB_VAR 0 is missing from shipped and the comparison fails.
            if (row.CONTENT == screen && row.PROB_VAR > 0 && row.VALUE > 0) shipped.insert(row.INDEX);
        }
        Expect(shipped == kinds, "ITEM_INFO: {} offers other kinds than its own", engine::EnumName(screen));
    };
    expectEveryKind(ItemInfoData::kCONTENT::NormalTreasure, std::type_identity<ItemInfoData::kNORMAL_TREASURE_ITEM>());
    expectEveryKind(ItemInfoData::kCONTENT::SpecialTreasure,
                    std::type_identity<ItemInfoData::kSPECIAL_TREASURE_ITEM>());
    expectEveryKind(ItemInfoData::kCONTENT::Dealer, std::type_identity<ItemInfoData::kDEALER_ITEM>());

    std::map<int, std::array<bool, 3>> screens;
    for (const PatternInfoData& wave : m_Tables.waves) {
        // A new stage starts with three false flags, and its waves switch them on. Ability and
        // dealer waves without a bonus wave leave {true, false, true}, which all_of rejects.
        auto& has = screens[wave.STAGE];
        has[0] |= wave.ABILITY;
        has[1] |= wave.BONUS;
        has[2] |= wave.DEALER;
    }
    for (const auto& [stage, has] : screens) {
        Expect(std::ranges::all_of(has, std::identity()),
               "PATTERN_INFO: stage {} needs an ABILITY, a BONUS and a DEALER wave", stage);
    }
}

void TableCheck::CheckProducts() {
    for (const auto& [tab, name] : engine::kMEMBERS_OF<ShopData::kTAB>) {
        Expect(
            std::ranges::any_of(m_Tables.products, [tab](const ShopData& row) { return row.ACTIVE && row.TAB == tab; }),
            "SHOP: the tab {} sells nothing", name);
    }
    for (const int index :
         {kSHOP_UNIQUE_BOX_INDEX, kSHOP_LEGEND_BOX_INDEX, kSHOP_NO_ADS_INDEX, kSHOP_EVIL_BOSS_INDEX}) {
        Expect(FindFirst(m_Tables.products, &ShopData::INDEX, index), "SHOP: there is no product {}", index);
    }
    std::set<int> seen;
    for (const ShopData& product : m_Tables.products) {
        const auto where = fmt::format("SHOP: product {}", product.INDEX);
        Expect(seen.insert(product.INDEX).second, "{}: the index is used twice", where);
        // A QTY of 0 marks a store product, so index 1001 needs the AOS_ID "1001". Otherwise the
        // price is an item, and both the AOS_ID and the purchase limits must be unset.
        if (product.PAYMENT.QTY == 0) {
            Expect(product.AOS_ID == std::to_string(product.INDEX), "{}: a store product's AOS_ID is its INDEX", where);
        } else {
            Expect(product.AOS_ID.empty() && IsItem(product.PAYMENT.ITEM_CODE), "{}: it is paid for in two ways",
                   where);
            Expect(product.MAX_PURCHASE == 0 && product.DAILY_MAX_PURCHASE == 0,
                   "{}: limits hold only for store products", where);
        }
        // The two bools must agree: a box with a REWARD fails, and so does a product of another
        // tab without one.
        Expect(product.REWARD.empty() == (product.TAB == ShopData::kTAB::Box), "{}: only a box gives no REWARD", where);
        for (const auto& [code, quantity] : product.REWARD) {
            Expect((IsItem(code) || code == kRANDOM_RELIC) && quantity > 0, "{}: it gives no item {}", where, code);
        }
    }

    // Each package makes way for the next.
    int previous = 0;
    // Table order matters here. Active packages 301, 302 and 303 need ACTIVE_ORDER 0, 301 and 302;
    // if 302 is inactive it is skipped, and 303 must name 301 instead.
    for (const ShopData& package : m_Tables.products) {
        if (package.TAB != ShopData::kTAB::Package || !package.ACTIVE) continue;
        Expect(package.ACTIVE_ORDER == previous, "SHOP: package {} should follow {}", package.INDEX, previous);
        // Together with the rule on limits above, this makes each active package a store product,
        // because a product paid for with an item must have MAX_PURCHASE 0.
        Expect(package.MAX_PURCHASE > 0, "SHOP: package {} can be bought for ever", package.INDEX);
        previous = package.INDEX;
    }
}

void TableCheck::CheckQuests() {
    std::map<int, const EnemyInfoData*> enemies;
    for (const EnemyInfoData& enemy : m_Tables.enemies) enemies.try_emplace(enemy.INDEX, &enemy);
    for (const QuestMainData& hunt : m_Tables.hunts) {
        const auto where = fmt::format("QUEST_MAIN: hunt of {}", hunt.ENEMY_INDEX);
        const int kind = hunt.ENEMY_INDEX / 100;
        Expect(kind == static_cast<int>(kCLASS_TYPE::Knight) || kind == static_cast<int>(kCLASS_TYPE::Archer),
               "{}: only knights and archers can be allies", where);
        const auto enemy = enemies.find(hunt.ENEMY_INDEX);
        Expect(enemy != enemies.end() && enemy->second->STAT_UPGRADE > 0, "{}: the ally could not grow", where);
        Expect(!hunt.KILL_COUNT.empty(), "{}: it has no steps", where);
    }

    // The kill ladder climbs one level at a time.
    int level = 0;
    int kills = 0;
    for (const QuestSubData& quest : m_Tables.killRewards) {
        const auto where = fmt::format("QUEST_SUB: level {}", quest.LEVEL);
        // The counter moves with each row, whatever the row says. Levels 1, 2, 4, 5 are held
        // against 1, 2, 3, 4, so both rows after the gap are reported.
        Expect(quest.LEVEL == ++level, "{}: the levels run from 1 without a gap", where);
        // exchange returns the last row's count and stores this one's in the same step. The first
        // row is compared with 0; counts of 10, 30, 20 fail at 20.
        Expect(quest.TOTAL_KILL_COUNT > std::exchange(kills, quest.TOTAL_KILL_COUNT),
               "{}: it needs more kills than the last", where);
        Expect(IsItem(quest.REWARD.ITEM_CODE) && quest.REWARD.QTY > 0, "{}: it gives no item {}", where,
               quest.REWARD.ITEM_CODE);
    }
}

void TableCheck::CheckAchievements() {
    std::set<std::string> ids;
    for (const AchievementData& row : m_Tables.achievements) {
        // An empty id is not inserted, as && stops before it, and a repeated one adds nothing. The
        // set therefore counts distinct ids, and the size check below compares that count with the
        // enum.
        Expect(!row.AOS_ID.empty() && ids.insert(row.AOS_ID).second, "ACHIEVEMENT: {}: it needs an id of its own",
               row.INDEX);
    }
    Expect(ids.size() == engine::kMEMBERS_OF<kACHIEVEMENT>.size(), "ACHIEVEMENT: there should be {} rows",
           engine::kMEMBERS_OF<kACHIEVEMENT>.size());
}

}  // namespace game
