/*
 * Checks the rules that turn table rows and the player's save into numbers: stats, prices,
 * talents, draws, descriptions, relics, chests and shop products. The tests change the save
 * through the fixture's helpers or directly, then ask Battle() or Data() for the result. Random
 * rules are drawn thousands of times and compared with the expected share, within a margin of
 * several standard deviations. Several tests also make sure that an answer has not altered the
 * table it came from.
 */
#include <map>
#include <set>

#include "data/data_fixture.h"
#include "data/weighted_choice.h"
#include "engine/core/time.h"

namespace game {
namespace {

using kTALENT = TalentInfoData::kTYPE;

using Rules = DataFixture;

TEST_F(Rules, AHeroFightsWithItsLevelAndThePlayersTalents) {
    const auto row = Battle().GetHeroList(0).front();
    const auto plain = row->Clone(3);
    EXPECT_EQ(std::tuple(plain->MaxHp, plain->Hp, plain->Attack, plain->CriticalRate), std::tuple(195, 195, 26, 10));
    EXPECT_EQ(plain->ArousalAttackSpeed, 0.75f);
    EXPECT_EQ(plain->IMAGE_INDEX, 0);

    SetTalent(kTALENT::MaxHP, 10);
    SetTalent(kTALENT::Attack, 20);
    const auto gifted = row->Clone(3);
    // The talents are percentages and fractions are dropped: 195 * 1.1 = 214.5 gives 214, and 26 *
    // 1.2 = 31.2 gives 31.
    EXPECT_EQ(std::tuple(gifted->MaxHp, gifted->Hp, gifted->Attack), std::tuple(214, 214, 31));
    EXPECT_EQ(Battle().GetHeroStat(1, 3, kSTAT::Hp), 195) << "the lobby shows stats without talents";

    gifted->ATTACK_RATE += 1;
    // ApplyAttack works the attack out afresh from the rate, so the result must grow from the
    // gifted 31 and not from the plain 26.
    gifted->ApplyAttack();
    EXPECT_EQ(gifted->Attack, 32) << "an attack buff must keep the talent's share";
}

TEST_F(Rules, TheCriticalTalentWorksAgainstEnemiesOnly) {
    SetTalent(kTALENT::CriticalRate, 50);
    // Half as much again turns 10 into 15 in the enemy's data. The ally made from the same index
    // 101 keeps 10.
    EXPECT_EQ(Battle().GetNewEnemyData(101)->CriticalRate, 15);
    EXPECT_EQ(Battle().GetNewEvilData(101)->CriticalRate, 10);
    EXPECT_EQ(Battle().GetHeroList(0).front()->Clone(1)->CriticalRate, 10);
}

TEST_F(Rules, AnAllyGrowsWithItsHuntAndAnEnemyDoesNot) {
    AddRow(User().QUEST.KILL, {.ENEMY_INDEX = 101, .OBTAIN_LEVEL = 2});
    const auto ally = Battle().GetNewEvilData(101);
    EXPECT_EQ(std::tuple(ally->STAT_BASE, ally->MaxHp, ally->Level), std::tuple(64.f, 64, 0));

    // Wounds one copy to show that the next is made from an untouched row with its full 50 health.
    Battle().GetNewEnemyData(101)->Hp = 1;
    EXPECT_EQ(Battle().GetNewEnemyData(101)->Hp, 50);
    EXPECT_EQ(Battle().GetNewEnemyData(999), nullptr);
}

TEST_F(Rules, ShufflingTheHeroesKeepsTheirRows) {
    const Rows<HeroInfoData> inOrder = Battle().GetHeroList(0);
    std::set<int> leaders;
    for (int run = 0; run < 50; ++run) leaders.insert(Battle().GetHeroList(1).front()->INDEX);
    EXPECT_EQ(leaders.size(), inOrder.size());
    // The shuffle has to work on a copy of the list, or the plain order would have changed by now.
    EXPECT_EQ(Battle().GetHeroList(0), inOrder);
}

TEST_F(Rules, TheUpgradeBadgeWeighsPriceMaximumAndLock) {
    EXPECT_EQ(Battle().GetHeroUpgradePrice(1, 10), 100 + 9 * 25);
    // The sum for such a level does not fit an int, so the price stops at the largest value
    // instead of wrapping round to a negative one.
    EXPECT_EQ(Battle().GetHeroUpgradePrice(1, INT_MAX), INT_MAX);

    // With 100 gold, each of the three heroes is held back by a different rule. Raising the stage
    // below lifts just the lock, so the badge must then come from hero 5.
    Give(Constants::kITEM_GOLD, 100);
    Data().GetHeroData(1)->LEVEL = 2;  // costs 125
    Data().GetHeroData(2);             // free, but at its maximum
    Data().GetHeroData(5);             // free, but locked
    EXPECT_FALSE(Data().IsHeroLevelUpPossible());
    User().STAGE_NO = 2;
    EXPECT_TRUE(Data().IsHeroLevelUpPossible());
}

TEST_F(Rules, TalentsTakeWholeSecondsOffACooldown) {
    EXPECT_EQ(Battle().GetTalentValue(kTALENT::SkillBoost), 0) << "never won";
    const struct {
        int percent;
        float cooldown, expected;
    } cases[] = {{10, 7.5f, 7.5f}, {30, 4, 3}, {100, 4, 0}, {150, 4, engine::Time::kFRAME}};
    for (const auto& [percent, cooldown, expected] : cases) {
        SetTalent(kTALENT::SkillBoost, percent);
        EXPECT_EQ(Battle().CalcTalentSkillBoost(cooldown), expected) << percent;
        // The skill talent must leave revive times as they are.
        EXPECT_EQ(Battle().CalcTalentReviveBoost(cooldown), cooldown);
    }
}

TEST_F(Rules, TheRouletteGoesByWeightAndLeavesOutFullTalents) {
    std::map<int, int> wins;
    for (int spin = 0; spin < 4000; ++spin) ++wins[Battle().PickTalent()->INDEX];
    EXPECT_EQ(wins.size(), 2u);
    // The expected wins stand one to three. The standard deviation for 4000 spins is about 27, so
    // 120 fails very rarely by chance.
    EXPECT_NEAR(wins[1], 1000, 120);
    EXPECT_NEAR(wins[3], 3000, 120);

    // 200 fills a talent up. Once the first is full the other wins each spin, and with both full
    // there is nothing to pick.
    SetTalent(kTALENT::MaxHP, 200);
    for (int spin = 0; spin < 20; ++spin) EXPECT_EQ(Battle().PickTalent()->INDEX, 1);
    SetTalent(kTALENT::Attack, 200);
    EXPECT_EQ(Battle().PickTalent(), nullptr);
}

TEST_F(Rules, ADrawSurvivesAnyWeights) {
    EXPECT_EQ(WeightedChoice{}.Draw(std::vector<int>{}), std::nullopt);
    EXPECT_EQ(WeightedChoice{}.Draw(std::vector{0, -5}), std::nullopt);
    EXPECT_EQ(WeightedChoice{.lowestRoll = 0}.Draw(std::vector{0, 0}), 1u);
    // The two large weights together exceed an int, so the total needs a wider type. The negative
    // weight must never win.
    EXPECT_NE(WeightedChoice{}.Draw(std::vector{INT_MAX, INT_MIN, INT_MAX}).value(), 1u);
}

TEST_F(Rules, DescriptionsShowTheUpgradedValueRoundedToEven) {
    Data().GetHeroData(1)->SP = 3;
    // The texts fit a value of 2.25 that grows by 0.25 a level: 2.25 rounds down to the even 2.2,
    // and 2.75 up to the even 2.8. Each pass reads before it upgrades, so the last upgrade comes
    // after the points have run out.
    for (const char* expected : {"Hits for 2.2", "Hits for 2.5", "Hits for 2.8", "Hits for 3"}) {
        EXPECT_EQ(Battle().GetSkillDescription(1, 1), expected);
        Data().HeroSkillLevelUp(1, 1);
    }
    EXPECT_EQ(Data().GetSkillLevel(1, 1), 4) << "the fourth upgrade found no skill point";
    EXPECT_EQ(Battle().GetActiveSkillValue(1, 1), 3);

    Data().GetHeroData(2)->SP = 2;
    Data().HeroSkillLevelUp(2, 1);
    Data().HeroBuffLevelUp(2, 2);
    EXPECT_EQ(Battle().GetSkillDescription(2, 1), "120 health, 60 attack");
    EXPECT_EQ(Battle().GetBuffDescription(2, 2), "Heals 12.5");
    // The description keeps the half of 12.5, while the value used by the rules is a whole number.
    EXPECT_EQ(Battle().GetBuffSkillValue(2, 2), 12);
}

TEST_F(Rules, IncompleteRowsAnswerWithoutCrashing) {
    EXPECT_EQ(Battle().GetActiveSkillValue(1, 2), 0) << "no stats at all";
    EXPECT_EQ(Battle().GetSkillDescription(2, 2), "") << "a summon without its upgrade steps";
    EXPECT_EQ(Battle().GetSkillDescription(4, 1), "");
    EXPECT_EQ(Battle().GetHeroEquipSkill(1).size(), 1u) << "the second skill needs level 10";
}

TEST_F(Rules, AWornRelicIsNeverTakenForTheHerosOwnBuff) {
    Data().EquipRelic(2, 1305);
    // A relic's buff row records its wearer in HERO_INDEX. Changing or taking off the relic must
    // set that back to 0, and the hero's own list must not count it meanwhile.
    EXPECT_EQ(Battle().GetBuffSkillData(1305)->HERO_INDEX, 2);
    EXPECT_EQ(Battle().GetBuffSkillList(2).size(), 1u);

    Data().EquipRelic(2, 1208);
    EXPECT_EQ(Battle().GetBuffSkillData(1305)->HERO_INDEX, 0);
    Data().EquipRelic(2, 0);
    EXPECT_EQ(Battle().GetBuffSkillData(1208)->HERO_INDEX, 0);
    EXPECT_EQ(Battle().GetBuffSkillList(2).size(), 1u);
}

TEST_F(Rules, AChestHoldsARelicAndEitherAnItemOrASecondRelic) {
    std::map<int, int> first, second;
    int bonuses = 0;
    for (int opened = 0; opened < 5000; ++opened) {
        const auto contents = Battle().OpenChest(ChestInfoData::kGRADE::Basic);
        ++first[contents.at(0).ITEM_CODE];
        ++second[contents.at(1).ITEM_CODE];
        // Two entries are the normal contents, and a third is the gem bonus.
        if (contents.size() == 2) continue;
        ASSERT_EQ(contents.back(), (ItemData{Constants::kITEM_BONUS_GEM, 20}));
        ++bonuses;
    }
    // The first slot is shared 40, 30 and 30 percent, the second 60, 30 and 10, and the bonus
    // comes in 12 percent of chests.
    EXPECT_NEAR(first[Constants::kITEM_GOLD], 2000, 150);
    EXPECT_NEAR(first[Constants::kITEM_PIECE], 1500, 150);
    EXPECT_NEAR(first[1401], 1500, 150);
    EXPECT_NEAR(second[1101], 3000, 150);
    EXPECT_NEAR(second[1208], 1500, 150);
    EXPECT_NEAR(second[1305], 500, 100);
    EXPECT_NEAR(bonuses, 600, 100);
    EXPECT_TRUE(Battle().OpenChest(ChestInfoData::kGRADE::Legend).empty());
}

TEST_F(Rules, AProductOffSaleIsStillDeclaredToTheStore) {
    EXPECT_TRUE(Battle().GetShopData(ShopData::kTAB::Gem).empty());
    std::string declared;
    // An exclamation mark stands for a product that is not consumable, so the single string checks
    // ids, order and kind together.
    for (const IAPProductData& product : Battle().GetShopPID())
        declared += product.PID + (product.CONSUMABLE ? " " : "! ");
    EXPECT_EQ(declared, "1 2 590! 1503! old_gems ");
}

}  // namespace
}  // namespace game
