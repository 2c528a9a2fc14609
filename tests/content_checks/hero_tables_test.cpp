/*
 * Checks the shipped rows of heroes, skills, buffs, relics and talents against what the game can
 * carry out with them. A buff row belongs either to a hero, with a slot from 1 to 5, or to a
 * relic, and many checks depend on which. The helpers at the top sort the rows by their effects
 * and triggers, and the tests then ask whether each kind of row has a fitting target, a chance to
 * fire and an upgrade that is worth something. Nothing here changes the content, and tests that
 * leave out a row work on a copy.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content_checks/shipped_content.h"
#include "data/constants.h"
#include "engine/core/enums.h"

namespace game::content_checks {
namespace {

using kEFFECT = BuffStatData::kTYPE;
using kTARGET = BuffInfoData::kTARGET;
using kTRIGGER = BuffInfoData::kIF_TYPE;

// Skills and buffs share this number, as both are laid out as a branch of the tree.
constexpr int kSLOTS = 5;

/// The buff slots that have an object, with the only target that places each object properly.
const std::map<std::pair<kHERO, int>, kTARGET> kBUFF_OBJECTS = {
    {{kHERO::Blue, 1}, kTARGET::RndArea},   {{kHERO::Blue, 2}, kTARGET::Hero},
    {{kHERO::Blue, 3}, kTARGET::Hero},      {{kHERO::Blue, 5}, kTARGET::RndArea},
    {{kHERO::Red, 3}, kTARGET::Hero},       {{kHERO::Red, 5}, kTARGET::RndArea},
    {{kHERO::Purple, 2}, kTARGET::Hero},    {{kHERO::Purple, 5}, kTARGET::RndArea},
    {{kHERO::Green, 1}, kTARGET::RndArea},  {{kHERO::Green, 2}, kTARGET::Hero},
    {{kHERO::Green, 5}, kTARGET::RndArea},  {{kHERO::Yellow, 1}, kTARGET::Hero},
    {{kHERO::Yellow, 2}, kTARGET::RndArea}, {{kHERO::Yellow, 3}, kTARGET::HeroUp},
    {{kHERO::Yellow, 5}, kTARGET::RndArea},
};

// One matching line among the row's INFO is enough. The UPGRADE lines aren't looked at.
bool Has(const BuffInfoData& buff, std::initializer_list<kEFFECT> effects) {
    return std::ranges::any_of(buff.INFO, [&](const BuffStatData& stat) { return IsOneOf(stat.TYPE, effects); });
}

bool IsMagic(const BuffInfoData& buff) {
    return Has(buff, {kEFFECT::LastingMagic, kEFFECT::MagicCastOnes});
}
// Buffs with these triggers are set off by IF_TIME, the others by their chance in PROB.
bool IsTimer(const BuffInfoData& buff) {
    return IsOneOf(buff.IF_TYPE, {kTRIGGER::RepeatDelay, kTRIGGER::EnterWave});
}

std::string Describe(const BuffInfoData& buff) {
    // The relic decides, since a relic's row has 0 as its hero and would otherwise be described by
    // a hero that doesn't exist.
    return buff.RELIC_INDEX != 0 ? fmt::format("relic {}", buff.RELIC_INDEX)
                                 : fmt::format("buff {} of hero {}", buff.INDEX, buff.HERO_INDEX);
}

/// The skill tree lays the rows out in table order and draws its lines by their index.
template <class Record>
void ExpectFullBranch(const std::vector<Record>& table, const HeroInfoData& hero) {
    // The rows must come in the order 1 to 5, each asking for a higher level than the last and
    // none for more than the hero can reach. Needed levels of 1, 5 and 9 pass; 1, 5 and 5 fail at
    // the third slot.
    int slot = 0;
    int level = 0;
    for (const Record& row : Select(table, &Record::HERO_INDEX, hero.INDEX)) {
        EXPECT_EQ(row.INDEX, ++slot);
        EXPECT_TRUE(row.NEED_LEVEL > level && row.NEED_LEVEL <= hero.MAX_LEVEL) << "slot " << slot;
        EXPECT_GT(GetUpgradedValue(row, 1), GetUpgradedValue(row, 0)) << "points in slot " << slot << " are wasted";
        level = row.NEED_LEVEL;
    }
    // The loop catches a wrong index, but only this catches rows missing at the end.
    EXPECT_EQ(slot, kSLOTS);
}

class HeroTables : public testing::Test {
protected:
    /// Every row but the dragon's, which only holds a number.
    std::vector<BuffInfoData> GetFiringBuffs() const {
        // A copy, so the shared content keeps the row that is erased here. Each call returns new
        // objects, and addresses may only be compared within one of them.
        auto buffs = content.buffs;
        std::erase_if(buffs, [](const auto& buff) { return buff.RELIC_INDEX == Constants::kRELIC_EVIL_BOSS; });
        return buffs;
    }

    const ShippedContent& content = ShippedContent::Get();
};

TEST_F(HeroTables, EveryHeroHasFiveSkillsAndFiveBuffsAndStartsWithASkill) {
    for (const auto& [colour, name] : engine::kMEMBERS_OF<kHERO>) {
        SCOPED_TRACE(name);
        // The numbers of the enum are the indices of the heroes.
        const HeroInfoData* hero = Find(content.heroes, &HeroInfoData::INDEX, static_cast<int>(colour));
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->STAT_BASE, 100) << "the descriptions give percentages of it as plain damage";
        ExpectFullBranch(content.skills, *hero);
        ExpectFullBranch(content.buffs, *hero);
        // Find returns the first row in table order, which is slot 1 of the branch checked above.
        const SkillInfoData* first = Find(content.skills, &SkillInfoData::HERO_INDEX, hero->INDEX);
        EXPECT_TRUE(first && first->NEED_LEVEL == 1);
    }
}

TEST_F(HeroTables, SkillsHoldWhatTheirCastReads) {
    using enum SkillStatData::kTYPE;
    for (const SkillInfoData& skill : content.skills) {
        SCOPED_TRACE(fmt::format("skill {} of hero {}", skill.INDEX, skill.HERO_INDEX));
        EXPECT_GT(skill.COOLDOWN, 0);
        // Must stop the test when it fails, as the next line reads the first element of both
        // lists.
        ASSERT_FALSE(skill.INFO.empty() || skill.UPGRADE.empty());
        EXPECT_EQ(skill.INFO[0].TYPE, skill.UPGRADE[0].TYPE) << "the description adds these two up";
        // The skills of this hero call up units, so VALUE is no amount here but the index of a
        // summon. Each skill must also raise both kinds of summon, each exactly once.
        if (skill.HERO_INDEX == static_cast<int>(kHERO::Red)) {
            for (const SkillStatData& summon : skill.INFO) {
                EXPECT_TRUE(Find(content.summons, &UnitData::INDEX, static_cast<int>(summon.VALUE)));
            }
            EXPECT_EQ(std::ranges::count(skill.UPGRADE, SummonA, &SkillStatData::TYPE), 1);
            EXPECT_EQ(std::ranges::count(skill.UPGRADE, SummonB, &SkillStatData::TYPE), 1);
        } else {
            EXPECT_EQ(skill.INFO[0].TYPE, MagicAttck);
            // Poison needs a strength and a duration, so the two must occur equally often, which
            // may also be not at all.
            EXPECT_EQ(std::ranges::count(skill.INFO, Toxicity, &SkillStatData::TYPE),
                      std::ranges::count(skill.INFO, ToxicityDuration, &SkillStatData::TYPE));
        }
    }
}

TEST_F(HeroTables, NoRowHidesAnotherOnTheSameEvent) {
    const auto buffs = GetFiringBuffs();
    for (const BuffInfoData& own : buffs) {
        // Relic rows are passed over only as the first of a pair. They still come up as the other
        // one, so a relic that meets a hero's buff is found, while two relics with the same
        // trigger are allowed. Timers are left out because they don't wait for an event.
        if (own.RELIC_INDEX != 0 || IsTimer(own)) continue;
        for (const BuffInfoData& other : buffs) {
            // A relic's row can go with any hero, but the buffs of two different heroes never
            // meet. A buff of hero 2 on Dead thus clashes with a relic on Dead, but not with a
            // buff of hero 3.
            const bool canMeet = other.RELIC_INDEX != 0 || other.HERO_INDEX == own.HERO_INDEX || other.HERO_INDEX == 0;
            // A row is told from itself by its address, which works because both loops run over
            // the same vector.
            EXPECT_FALSE(&other != &own && canMeet && other.IF_TYPE == own.IF_TYPE)
                << Describe(own) << " and " << Describe(other);
        }
    }
}

TEST_F(HeroTables, EveryBuffCanFireAndReachesSomebody) {
    for (const BuffInfoData& buff : GetFiringBuffs()) {
        SCOPED_TRACE(Describe(buff));
        ASSERT_FALSE(buff.INFO.empty() || buff.UPGRADE.empty());
        EXPECT_EQ(buff.INFO[0].TYPE, buff.UPGRADE[0].TYPE) << "the description adds these two up";
        // A timer with 0 seconds or an event with a chance of 0 would be a buff that does nothing.
        EXPECT_GT(IsTimer(buff) ? buff.IF_TIME : static_cast<float>(buff.PROB), 0);

        // Relic rows aren't found here, as their hero is 0 and the table lists only heroes' slots.
        const auto object = kBUFF_OBJECTS.find({static_cast<kHERO>(buff.HERO_INDEX), buff.INDEX});
        // The order of the branches matters. These two relics cast magic without having an object
        // of their own, so in the last branch, which forbids magic, they would fail.
        if (IsOneOf(buff.RELIC_INDEX, {Constants::kRELIC_SKILL_LV_1, Constants::kRELIC_SKILL_MAX})) {
            EXPECT_TRUE(IsMagic(buff));
            EXPECT_NE(buff.IF_TYPE, kTRIGGER::MagicCast) << "its own cast would fire it again";
        } else if (object != kBUFF_OBJECTS.end()) {
            EXPECT_TRUE(IsMagic(buff));
            EXPECT_EQ(buff.TARGET, object->second);
        } else if (Has(buff, {kEFFECT::GroggyDuration, kEFFECT::PoisonDamage})) {
            // These effects harm, so they have to be aimed at enemies, whereas the rest, below,
            // has to reach heroes.
            EXPECT_TRUE(IsOneOf(buff.TARGET, {kTARGET::EnemyAroundHero, kTARGET::EnemyAll}));
        } else {
            EXPECT_FALSE(IsMagic(buff)) << "this slot has no object";
            EXPECT_TRUE(IsOneOf(buff.TARGET, {kTARGET::Hero, kTARGET::HeroAll, kTARGET::RndHero}));
        }
    }
}

// Their clocks run on while the player stands at the dealer.
TEST_F(HeroTables, RepeatingTimersPileNothingUp) {
    using enum BuffStatData::kTYPE;
    // Takes only RepeatDelay and not the whole of IsTimer, because a timer that starts with a wave
    // doesn't go off again and again. The effects listed would grow with every round of the clock.
    for (const BuffInfoData& buff : Select(content.buffs, &BuffInfoData::IF_TYPE, kTRIGGER::RepeatDelay)) {
        EXPECT_FALSE(Has(
            buff, {AddAttack, AddMagicAttack, Cooldown, SummonHealPet, SummonAttackPet, SummonSuperA, SummonSuperB}))
            << Describe(buff);
    }
}

// A revive that falls due while the hero is still a ghost is lost.
TEST_F(HeroTables, GhostsRiseFromTheirOwnDeathAndFadeBeforeTheRevive) {
    const auto* talent =
        Find(content.talents, &TalentInfoData::INDEX, static_cast<int>(TalentInfoData::kTYPE::ReviveBoost));
    ASSERT_TRUE(talent);
    // The talent at its highest level takes a percentage off the wait. A value of 30 leaves a
    // factor of 0.7.
    const float reviveFactor = 1 - GetUpgradedValue(*talent, talent->MAX_LEVEL - 1) / 100;
    // Adds up every relic that shortens the wait, each at its highest level, as though the player
    // had them all. This is the shortest wait that can occur.
    float relicSeconds = 0;
    for (const RelicInfoData& relic : content.relics) {
        const BuffInfoData* buff = Find(content.buffs, &BuffInfoData::RELIC_INDEX, relic.INDEX);
        if (buff && Has(*buff, {kEFFECT::DecreaseReviveDelay})) {
            relicSeconds += GetUpgradedValue(*buff, relic.MAX_LEVEL);
        }
    }

    for (const BuffInfoData& buff : content.buffs) {
        if (!Has(buff, {kEFFECT::SummonGhost})) continue;
        SCOPED_TRACE(Describe(buff));
        EXPECT_EQ(buff.IF_TYPE, kTRIGGER::Dead);
        EXPECT_EQ(buff.TARGET, kTARGET::Hero);
        const HeroInfoData* hero = Find(content.heroes, &HeroInfoData::INDEX, buff.HERO_INDEX);
        ASSERT_TRUE(hero);
        // The longest life of a ghost against the shortest wait. Say a hero revives after 20 s,
        // the factor is 0.7 and the relics take off 4 s: 20 * 0.7 - 4 = 10, so the ghost has to be
        // gone in less than 10 s. Raising a talent, a relic or the ghost itself can break this.
        EXPECT_LT(GetUpgradedValue(buff, buff.MAX_LEVEL - 1), hero->REVIVE * reviveFactor - relicSeconds);
    }
}

TEST_F(HeroTables, EveryTriggerTargetAndEffectIsUsed) {
    const auto buffs = GetFiringBuffs();
    for (const auto& [trigger, name] : engine::kMEMBERS_OF<kTRIGGER>) {
        EXPECT_TRUE(Find(buffs, &BuffInfoData::IF_TYPE, trigger)) << name;
    }
    for (const auto& [target, name] : engine::kMEMBERS_OF<kTARGET>) {
        EXPECT_TRUE(Find(buffs, &BuffInfoData::TARGET, target)) << name;
    }
    for (const auto& effect : engine::kMEMBERS_OF<kEFFECT>) {
        // Depends on the order of the enum: what stands before MaxHP must occur in some buff, and
        // what stands from MaxHP on must occur in none. A new effect for buffs therefore belongs
        // before it.
        const bool acts = effect.value < kEFFECT::MaxHP;  // the rest only label talents
        EXPECT_EQ(std::ranges::any_of(buffs, [&](const auto& buff) { return Has(buff, {effect.value}); }), acts)
            << effect.name;
    }
}

TEST_F(HeroTables, EveryRelicHasOneRowAndItsLevelsAreWorthBuying) {
    for (const int code : {Constants::kRELIC_SKILL_LV_1, Constants::kRELIC_SKILL_MAX, Constants::kRELIC_EVIL_BOSS}) {
        const RelicInfoData* relic = Find(content.relics, &RelicInfoData::INDEX, code);
        // A single level, since there is nothing that a second one could improve.
        EXPECT_TRUE(relic && relic->MAX_LEVEL == 1) << code << " acts the same at every level";
    }
    for (const RelicInfoData& relic : content.relics) {
        SCOPED_TRACE(relic.INDEX);
        const auto rows = Select(content.buffs, &BuffInfoData::RELIC_INDEX, relic.INDEX);
        // Exactly one row, and the check must stop the test, as rows[0] is read next.
        ASSERT_EQ(rows.size(), 1U);
        EXPECT_EQ(rows[0].INDEX, relic.INDEX) << "1 to 5 would be taken for a hero's slot";
        EXPECT_EQ(rows[0].HERO_INDEX, 0);
        const float step = GetUpgradedValue(rows[0], 1) - GetUpgradedValue(rows[0], 0);
        // With a step of 0.5, a rise from 10 to 10.5 could look like no rise at all. A relic that
        // can't be raised must have no step either, so that its row doesn't promise one.
        EXPECT_TRUE(relic.MAX_LEVEL == 1 ? step == 0 : step >= 1) << "the popup shows whole numbers";
    }
    // The other way round: no buff may belong to a relic that doesn't exist. Rows with 0 belong to
    // heroes.
    for (const BuffInfoData& buff : content.buffs) {
        EXPECT_TRUE(buff.RELIC_INDEX == 0 || Find(content.relics, &RelicInfoData::INDEX, buff.RELIC_INDEX))
            << Describe(buff);
    }
}

TEST_F(HeroTables, EveryTalentCanBeDrawnAndGrows) {
    for (const auto& [kind, name] : engine::kMEMBERS_OF<TalentInfoData::kTYPE>) {
        const TalentInfoData* talent = Find(content.talents, &TalentInfoData::INDEX, static_cast<int>(kind));
        ASSERT_TRUE(talent) << name;
        // A talent with a PROB of 0 would never be drawn, and one with a MAX_LEVEL of 0 could not
        // be taken.
        EXPECT_TRUE(talent->PROB > 0 && talent->MAX_LEVEL > 0) << name;
        // Compares only the first two steps, which is enough to show that a level adds something.
        EXPECT_GT(GetUpgradedValue(*talent, 1), GetUpgradedValue(*talent, 0)) << name;
    }
}

}  // namespace
}  // namespace game::content_checks
