// The rules of the heroes: their skills, their buffs, the relics' effects and the talents.

#include <set>

#include "data/arithmetic.h"
#include "data/constants.h"
#include "data/table_check.h"
#include "engine/core/enums.h"
#include "engine/core/math.h"

namespace game {
namespace {

using kEFFECT = BuffStatData::kTYPE;
using kTARGET = BuffInfoData::kTARGET;
using kTRIGGER = BuffInfoData::kIF_TYPE;

constexpr int kSLOTS = 5;
constexpr float kHERO_STAT_BASE = 100;  // the descriptions give percentages of it as plain damage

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

template <class T>
bool IsOneOf(T value, std::initializer_list<T> values) {
    return std::ranges::find(values, value) != values.end();
}

// Looks through INFO alone, so an effect that appears only in UPGRADE does not count, and a buff
// with an empty INFO has none.
bool Has(const BuffInfoData& buff, std::initializer_list<kEFFECT> effects) {
    return std::ranges::any_of(buff.INFO, [&](const BuffStatData& stat) { return IsOneOf(stat.TYPE, effects); });
}

bool IsMagic(const BuffInfoData& buff) {
    return Has(buff, {kEFFECT::LastingMagic, kEFFECT::MagicCastOnes});
}

// Timers are set apart because IF_TIME governs them, where PROB governs the other triggers, and
// because CheckBuffEvents lets several of them share a trigger.
bool IsTimer(const BuffInfoData& buff) {
    return IsOneOf(buff.IF_TYPE, {kTRIGGER::RepeatDelay, kTRIGGER::EnterWave});
}

bool IsCastingRelic(int relic) {
    return relic == Constants::kRELIC_SKILL_LV_1 || relic == Constants::kRELIC_SKILL_MAX;
}

// A RELIC_INDEX other than 0 marks a relic's row. The other rows are named by their slot and hero,
// as INDEX alone repeats from hero to hero.
std::string Describe(const BuffInfoData& buff) {
    return buff.RELIC_INDEX != 0 ? fmt::format("BUFF_INFO: relic {}", buff.RELIC_INDEX)
                                 : fmt::format("BUFF_INFO: buff {} of hero {}", buff.INDEX, buff.HERO_INDEX);
}

/// Every row but the dragon's, which only holds a number.
std::vector<const BuffInfoData*> GetFiringBuffs(const RuleTables& tables) {
    // The pointers lead into tables.buffs, so they hold only while that table is left unchanged.
    // Leaving the dragon's row out also means that it cannot make a trigger, target or effect
    // count as used in CheckBuffKinds.
    std::vector<const BuffInfoData*> buffs;
    for (const BuffInfoData& buff : tables.buffs) {
        if (buff.RELIC_INDEX != Constants::kRELIC_EVIL_BOSS) buffs.push_back(&buff);
    }
    return buffs;
}

}  // namespace

void TableCheck::CheckHeroes() {
    // The skill tree lays a hero's rows out in table order and draws its lines by their index.
    const auto checkBranch = [this](const auto& table, const HeroInfoData& hero, std::string_view name) {
        // Both counters start afresh for each hero, and rows of other heroes are passed over. The
        // heroes' rows may therefore be mixed in the table, as long as each hero's own rows stay
        // in order.
        int slot = 0;
        int level = 0;
        for (const auto& row : table) {
            if (row.HERO_INDEX != hero.INDEX) continue;
            const auto where = fmt::format("{}: slot {} of hero {}", name, slot + 1, hero.INDEX);
            // The increment happens inside the check, which is why the text above uses slot + 1.
            // Indexes 1, 3, 2 fail at the second row, held against 2, and at the third, held
            // against 3.
            Expect(row.INDEX == ++slot, "{}: the slots are numbered in order from 1", where);
            // With level at 0 to begin with, the first slot needs at least level 1. The comparison
            // is strict, so slots that open at 1, 5, 5 fail at the third.
            Expect(row.NEED_LEVEL > level && row.NEED_LEVEL <= hero.MAX_LEVEL,
                   "{}: it opens at a level after the last slot's, and within the hero's reach", where);
            Expect(GetUpgradedValue(row, 1) > GetUpgradedValue(row, 0), "{}: points in it are wasted", where);
            level = row.NEED_LEVEL;
        }
        Expect(slot == kSLOTS, "{}: hero {} has {} slots, and should have {}", name, hero.INDEX, slot, kSLOTS);
    };

    for (const auto& [colour, name] : engine::kMEMBERS_OF<kHERO>) {
        const HeroInfoData* hero = FindFirst(m_Tables.heroes, &HeroInfoData::INDEX, static_cast<int>(colour));
        if (!Expect(hero, "HERO_INFO: there is no hero {}", name)) continue;
        Expect(hero->STAT_BASE == kHERO_STAT_BASE, "HERO_INFO: hero {}: its STAT_BASE must be {}", hero->INDEX,
               kHERO_STAT_BASE);
        checkBranch(m_Tables.skills, *hero, "SKILL_INFO");
        checkBranch(m_Tables.buffs, *hero, "BUFF_INFO");
        // The branch check would accept a first skill that opens at level 3. This asks for level 1
        // exactly, so that a new hero has a skill to use; the null test covers a hero without
        // skills.
        const SkillInfoData* first = FindFirst(m_Tables.skills, &SkillInfoData::HERO_INDEX, hero->INDEX);
        Expect(first && first->NEED_LEVEL == 1, "SKILL_INFO: hero {} has no skill at level 1", hero->INDEX);
    }
}

void TableCheck::CheckSkills() {
    using enum SkillStatData::kTYPE;
    std::set<int> summons;
    for (const UnitData& summon : m_Tables.summons) summons.insert(summon.INDEX);
    for (const SkillInfoData& skill : m_Tables.skills) {
        const auto where = fmt::format("SKILL_INFO: skill {} of hero {}", skill.INDEX, skill.HERO_INDEX);
        Expect(FindFirst(m_Tables.heroes, &HeroInfoData::INDEX, skill.HERO_INDEX), "{}: there is no such hero", where);
        Expect(skill.COOLDOWN > 0, "{}: it would never need to charge", where);
        // The checks below read INFO[0] and UPGRADE[0], which do not exist in an empty list, so
        // such a skill is reported and left.
        if (!Expect(!skill.INFO.empty() && !skill.UPGRADE.empty(), "{}: it lacks its INFO or its UPGRADE", where)) {
            continue;
        }
        Expect(skill.INFO[0].TYPE == skill.UPGRADE[0].TYPE, "{}: the description adds its first two values up", where);
        // The Red hero's skills summon, so each VALUE in INFO is the number of a unit and not an
        // amount. It goes through ToInt because the set of summons holds ints.
        if (skill.HERO_INDEX == static_cast<int>(kHERO::Red)) {
            for (const SkillStatData& summon : skill.INFO) {
                Expect(summons.contains(engine::ToInt(summon.VALUE)), "{}: unit {} has no row in UNIT_INFO", where,
                       summon.VALUE);
            }
            Expect(std::ranges::count(skill.UPGRADE, SummonA, &SkillStatData::TYPE) == 1 &&
                       std::ranges::count(skill.UPGRADE, SummonB, &SkillStatData::TYPE) == 1,
                   "{}: it needs one upgrade of SummonA and one of SummonB", where);
        } else {
            Expect(skill.INFO[0].TYPE == MagicAttck, "{}: it must open with its MagicAttck", where);
            // Only the counts are compared, not the order or the pairing. Two Toxicity entries
            // with one ToxicityDuration fail, while a skill with neither passes with 0 and 0.
            Expect(std::ranges::count(skill.INFO, Toxicity, &SkillStatData::TYPE) ==
                       std::ranges::count(skill.INFO, ToxicityDuration, &SkillStatData::TYPE),
                   "{}: each Toxicity needs its ToxicityDuration", where);
        }
    }
}

// Sorts the firing rows into two groups, those of one hero by event and those that serve everyone,
// then holds each hero's row against both groups.
void TableCheck::CheckBuffEvents() {
    // For one hero and one event, only the first row would ever fire.
    std::map<std::pair<kTRIGGER, int>, std::vector<const BuffInfoData*>> ofHero;
    std::map<kTRIGGER, std::vector<const BuffInfoData*>> ofEveryone;
    const auto buffs = GetFiringBuffs(m_Tables);
    for (const BuffInfoData* buff : buffs) {
        if (buff->RELIC_INDEX != 0 || buff->HERO_INDEX == 0) {
            ofEveryone[buff->IF_TYPE].push_back(buff);
        } else {
            ofHero[{buff->IF_TYPE, buff->HERO_INDEX}].push_back(buff);
        }
    }
    for (const BuffInfoData* own : buffs) {
        // A relic's row is never the one compared, so two relics may share an event, but a relic
        // that shares one with a hero's row is still found from the hero's side.
        if (own->RELIC_INDEX != 0 || IsTimer(*own)) continue;
        // The [] operator makes an empty list for an event that has no rows, and the loop then
        // does nothing. Pointers into a std::map stay valid when it grows, so the second lookup
        // cannot upset the first.
        for (const auto* others : {&ofHero[{own->IF_TYPE, own->HERO_INDEX}], &ofEveryone[own->IF_TYPE]}) {
            for (const BuffInfoData* other : *others) {
                if (IsFull()) return;
                // Each row meets itself in its own group, so rows are compared by address. Two
                // rows of one hero on the same event are reported twice, once from each side,
                // which is why the loop asks IsFull first.
                Expect(other == own, "{} and {} fire on the same event", Describe(*own), Describe(*other));
            }
        }
    }
}

// After the rules common to all rows, one chain of branches decides what a row may do, and the
// first match wins: a casting relic, a slot with an object, an effect on enemies, and last an
// effect on heroes.
void TableCheck::CheckBuffs() {
    for (const BuffInfoData* buff : GetFiringBuffs(m_Tables)) {
        const std::string where = Describe(*buff);
        if (buff->RELIC_INDEX == 0) {
            Expect(FindFirst(m_Tables.heroes, &HeroInfoData::INDEX, buff->HERO_INDEX), "{}: there is no such hero",
                   where);
        }
        if (!Expect(!buff->INFO.empty() && !buff->UPGRADE.empty(), "{}: it lacks its INFO or its UPGRADE", where)) {
            continue;
        }
        Expect(buff->INFO[0].TYPE == buff->UPGRADE[0].TYPE, "{}: the description adds its first two values up", where);
        // A timer with an IF_TIME of 0 fails even if its PROB is 30, and for other triggers it is
        // the reverse. The cast gives both arms of the choice one type.
        Expect((IsTimer(*buff) ? buff->IF_TIME : static_cast<float>(buff->PROB)) > 0, "{}: it can never fire", where);

        const auto object = kBUFF_OBJECTS.find({static_cast<kHERO>(buff->HERO_INDEX), buff->INDEX});
        if (IsCastingRelic(buff->RELIC_INDEX)) {
            Expect(IsMagic(*buff), "{}: it casts a skill", where);
            Expect(buff->IF_TYPE != kTRIGGER::MagicCast, "{}: its own cast would fire it again", where);
        } else if (object != kBUFF_OBJECTS.end()) {
            Expect(IsMagic(*buff), "{}: its slot has an object, which deals magic", where);
            Expect(buff->TARGET == object->second, "{}: its object is placed by the TARGET {}", where,
                   engine::EnumName(object->second));
        } else if (Has(*buff, {kEFFECT::GroggyDuration, kEFFECT::PoisonDamage})) {
            Expect(IsOneOf(buff->TARGET, {kTARGET::EnemyAroundHero, kTARGET::EnemyAll}), "{}: it works on enemies",
                   where);
        } else {
            // Magic needs an object to carry it, so a row that reaches this branch may not deal
            // any. RndArea and HeroUp are refused here too; among the heroes' rows they belong to
            // the slots in kBUFF_OBJECTS.
            Expect(!IsMagic(*buff), "{}: this slot has no object", where);
            Expect(IsOneOf(buff->TARGET, {kTARGET::Hero, kTARGET::HeroAll, kTARGET::RndHero}), "{}: it works on heroes",
                   where);
        }
    }

    // Their clocks run on while the player stands at the dealer.
    using enum BuffStatData::kTYPE;
    // This goes through the whole table, the dragon's row included. It concerns RepeatDelay alone,
    // so a timer on EnterWave may still add attack or summon.
    for (const BuffInfoData& buff : m_Tables.buffs) {
        if (buff.IF_TYPE != kTRIGGER::RepeatDelay) continue;
        Expect(!Has(buff,
                    {AddAttack, AddMagicAttack, Cooldown, SummonHealPet, SummonAttackPet, SummonSuperA, SummonSuperB}),
               "{}: a repeating timer must not pile anything up", Describe(buff));
    }
}

// A revive that falls due while the hero is still a ghost is lost.
void TableCheck::CheckGhosts() {
    // Compares the longest ghost with the shortest revive: the talent at its top level and every
    // relic that cuts the delay, all at MAX_LEVEL and added together.
    const auto* talent =
        FindFirst(m_Tables.talents, &TalentInfoData::INDEX, static_cast<int>(TalentInfoData::kTYPE::ReviveBoost));
    if (!Expect(talent, "TALENT_INFO: there is no talent {}", engine::EnumName(TalentInfoData::kTYPE::ReviveBoost))) {
        return;
    }
    // The talent's value is a percentage: 20 at the top level gives a factor of 0.8.
    const float reviveFactor = 1 - GetUpgradedValue(*talent, ClampedSubtract(talent->MAX_LEVEL, 1)) / 100;
    float relicSeconds = 0;
    for (const RelicInfoData& relic : m_Tables.relics) {
        const BuffInfoData* buff = FindFirst(m_Tables.buffs, &BuffInfoData::RELIC_INDEX, relic.INDEX);
        if (buff && Has(*buff, {kEFFECT::DecreaseReviveDelay})) {
            relicSeconds += GetUpgradedValue(*buff, relic.MAX_LEVEL);
        }
    }

    for (const BuffInfoData& buff : m_Tables.buffs) {
        if (!Has(buff, {kEFFECT::SummonGhost})) continue;
        const std::string where = Describe(buff);
        Expect(buff.IF_TYPE == kTRIGGER::Dead && buff.TARGET == kTARGET::Hero, "{}: a ghost rises from its own death",
               where);
        const HeroInfoData* hero = FindFirst(m_Tables.heroes, &HeroInfoData::INDEX, buff.HERO_INDEX);
        if (!Expect(hero, "{}: there is no such hero", where)) continue;
        // With a REVIVE of 30, a factor of 0.8 and 4 seconds from relics, the revive comes after
        // 30 * 0.8 - 4 = 20 seconds. A ghost of 19 seconds passes and one of 20 fails.
        Expect(GetUpgradedValue(buff, ClampedSubtract(buff.MAX_LEVEL, 1)) < hero->REVIVE * reviveFactor - relicSeconds,
               "{}: the ghost must fade before the revive", where);
    }
}

void TableCheck::CheckBuffKinds() {
    const auto buffs = GetFiringBuffs(m_Tables);
    for (const auto& [trigger, name] : engine::kMEMBERS_OF<kTRIGGER>) {
        Expect(std::ranges::any_of(buffs, [&](const BuffInfoData* buff) { return buff->IF_TYPE == trigger; }),
               "BUFF_INFO: no row fires on {}", name);
    }
    for (const auto& [target, name] : engine::kMEMBERS_OF<kTARGET>) {
        Expect(std::ranges::any_of(buffs, [&](const BuffInfoData* buff) { return buff->TARGET == target; }),
               "BUFF_INFO: no row has the target {}", name);
    }
    for (const auto& effect : engine::kMEMBERS_OF<kEFFECT>) {
        // This relies on the order of the enum: an effect that acts must be declared before MaxHP,
        // and a label at MaxHP or after it. One in the wrong place turns its rule around.
        const bool acts = effect.value < kEFFECT::MaxHP;  // the rest only label talents
        const bool isUsed =
            std::ranges::any_of(buffs, [&](const BuffInfoData* buff) { return Has(*buff, {effect.value}); });
        Expect(isUsed == acts, "BUFF_INFO: the effect {} {}", effect.name,
               acts ? "is in no row" : "only labels talents, and is in a row");
    }
}

void TableCheck::CheckRelics() {
    for (const int code : {Constants::kRELIC_SKILL_LV_1, Constants::kRELIC_SKILL_MAX, Constants::kRELIC_EVIL_BOSS}) {
        const RelicInfoData* relic = FindFirst(m_Tables.relics, &RelicInfoData::INDEX, code);
        Expect(relic && relic->MAX_LEVEL == 1, "RELIC_INFO: relic {} acts the same at every level, so it has one",
               code);
    }
    std::map<int, std::vector<const BuffInfoData*>> rowsOfRelic;
    for (const BuffInfoData& buff : m_Tables.buffs) {
        if (buff.RELIC_INDEX != 0) rowsOfRelic[buff.RELIC_INDEX].push_back(&buff);
    }
    std::set<int> relics;
    for (const RelicInfoData& relic : m_Tables.relics) {
        relics.insert(relic.INDEX);
        // A relic without rows gets an empty list here and fails with a count of 0. The entry that
        // this adds does no harm in the last loop, since the relic's code is already in the set.
        const auto& rows = rowsOfRelic[relic.INDEX];
        if (!Expect(rows.size() == 1, "BUFF_INFO: relic {} has {} rows, and should have one", relic.INDEX,
                    rows.size())) {
            continue;
        }
        const BuffInfoData& row = *rows.front();
        Expect(row.INDEX == relic.INDEX, "BUFF_INFO: relic {}: its INDEX is its code, as 1 to 5 are a hero's slots",
               relic.INDEX);
        Expect(row.HERO_INDEX == 0, "BUFF_INFO: relic {} belongs to no hero", relic.INDEX);
        // A relic with one level must not change at all, and the others must gain at least 1 per
        // level: from 10 to 10.5 is a step of 0.5 and fails.
        const float step = GetUpgradedValue(row, 1) - GetUpgradedValue(row, 0);
        Expect(relic.MAX_LEVEL == 1 ? step == 0 : step >= 1, "BUFF_INFO: relic {}: the popup shows whole steps",
               relic.INDEX);
    }
    // The loop above goes from relics to their rows; this one goes the other way and finds rows
    // whose relic does not exist.
    for (const auto& [code, rows] : rowsOfRelic) {
        Expect(relics.contains(code), "BUFF_INFO: relic {} has no row in RELIC_INFO", code);
    }
}

// CheckGhosts and CheckSkillSpeed each look up one of these talents and give up when it is
// missing, so their results count only once this check passes.
void TableCheck::CheckTalents() {
    for (const auto& [kind, name] : engine::kMEMBERS_OF<TalentInfoData::kTYPE>) {
        const TalentInfoData* talent = FindFirst(m_Tables.talents, &TalentInfoData::INDEX, static_cast<int>(kind));
        if (!Expect(talent, "TALENT_INFO: there is no talent {}", name)) continue;
        Expect(talent->PROB > 0 && talent->MAX_LEVEL > 0, "TALENT_INFO: talent {} can never be drawn", name);
        Expect(GetUpgradedValue(*talent, 1) > GetUpgradedValue(*talent, 0), "TALENT_INFO: talent {} never grows", name);
    }
}

}  // namespace game
