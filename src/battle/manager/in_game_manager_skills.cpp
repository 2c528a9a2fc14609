/*
 * Finds hero skills and buffs, works out their values at the current upgrade levels and turns them
 * into display texts. The lookups narrow the skill and buff tables to one row, GetUpgradedValue
 * applies the level from DataManager, and the result leaves as an int or as a formatted text. A
 * skill or buff that isn't found comes back as null, 0 or an empty string, depending on the
 * method.
 */
#include <algorithm>
#include <cmath>

#include "battle/manager/in_game_manager.h"
#include "data/arithmetic.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "framework/text/text_manager.h"
#include "framework/util/text_extension.h"
#include "widgets/label.h"

namespace game {
namespace {

using kSKILL_STAT = SkillStatData::kTYPE;

/// A hero's texts are 40HNN: its five skills from 01, then its five buffs.
constexpr int kTEXT_DESCRIPTIONS = 40000;
constexpr int kSKILLS_PER_HERO = 5;

// Hero 3 with number 2 gives text 40302. The same hero's buff 2 arrives here as 5 + 2 and gives
// 40307.
std::string GetDescriptionFormat(int heroIndex, int number) {
    return Kelvarine::TextManager::Instance().GetBundleText(kTEXT_DESCRIPTIONS + heroIndex * 100 + number);
}

/// To one decimal place, halves to even.
double RoundForDisplay(float value) {
    // The product is a double, and nearbyint follows the current rounding mode, which is halves to
    // even by default: 2.25 becomes 22.5, then 22, and shows as 2.2, while 2.75 shows as 2.8.
    return std::nearbyint(value * 10.0) / 10;
}

bool IsSummon(const SkillInfoData& skill) {
    // The first stat alone decides the kind, and front() on an empty list is undefined, so this
    // check has to stay ahead of it.
    if (skill.INFO.empty()) return false;
    const kSKILL_STAT type = skill.INFO.front().TYPE;
    return type == kSKILL_STAT::SummonA || type == kSKILL_STAT::SummonB || type == kSKILL_STAT::SummonC;
}

/// What an upgrade adds to that stat; none unless the row says so exactly once.
std::optional<float> FindUpgradeStep(const SkillInfoData& skill, kSKILL_STAT type) {
    // Two rows of one type are as ambiguous as none, and both make GetSummonDescription give up. A
    // count of exactly 1 also guarantees that the find below hits a row and can be dereferenced.
    if (std::ranges::count(skill.UPGRADE, type, &SkillStatData::TYPE) != 1) return std::nullopt;
    return std::ranges::find(skill.UPGRADE, type, &SkillStatData::TYPE)->VALUE;
}

}  // namespace

Rows<SkillInfoData> InGameManager::GetActiveSkillList(int heroIndex) const {
    return SelectRows(m_ListOfSkillData, &SkillInfoData::HERO_INDEX, heroIndex);
}

Row<SkillInfoData> InGameManager::GetActiveSkillData(int heroIndex, int skillIndex) const {
    return FindRow(GetActiveSkillList(heroIndex), &SkillInfoData::INDEX, skillIndex);
}

Rows<SkillInfoData> InGameManager::GetHeroEquipSkill(int heroIndex) const {
    const int level = DataManager::Instance().GetHeroLevel(heroIndex);
    // Reaching NEED_LEVEL is enough: a hero at level 5 gets the skills that need 5, but not those
    // that need 6.
    return SelectRows(GetActiveSkillList(heroIndex),
                      [&](const SkillInfoData& skill) { return skill.NEED_LEVEL <= level; });
}

int InGameManager::GetActiveSkillValue(int heroIndex, int skillIndex) const {
    const auto skill = GetActiveSkillData(heroIndex, skillIndex);
    if (!skill) return 0;
    // The value becomes an int here, while GetSkillDescription shows the same number to one
    // decimal place.
    return engine::ToInt(GetUpgradedValue(*skill, DataManager::Instance().GetSkillLevel(heroIndex, skillIndex, true)));
}

Rows<BuffInfoData> InGameManager::GetBuffSkillList(int heroIndex) const {
    // A row with a RELIC_INDEX belongs to a relic and is left out here, even when it carries this
    // hero's index.
    return SelectRows(m_ListOfBuffData,
                      [&](const BuffInfoData& buff) { return buff.HERO_INDEX == heroIndex && buff.RELIC_INDEX == 0; });
}

Row<BuffInfoData> InGameManager::GetBuffSkillData(int heroIndex, int buffIndex) const {
    return FindRow(GetBuffSkillList(heroIndex), &BuffInfoData::INDEX, buffIndex);
}

Row<BuffInfoData> InGameManager::GetBuffSkillData(int relicIndex) const {
    // 0 is "no relic", and must not find a hero's own buff.
    return relicIndex != 0 ? FindRow(m_ListOfBuffData, &BuffInfoData::RELIC_INDEX, relicIndex) : nullptr;
}

Row<BuffInfoData> InGameManager::FindBoundBuff(int heroIndex, int index) const {
    // RELIC_INDEX is not tested here, so a relic's buff that carries a hero index is found as
    // well, unlike in GetBuffSkillData. The value and the description of a buff both come through
    // this lookup and so agree on the row.
    return FindRow(m_ListOfBuffData,
                   [&](const BuffInfoData& buff) { return buff.HERO_INDEX == heroIndex && buff.INDEX == index; });
}

int InGameManager::GetBuffSkillValue(int heroIndex, int skillIndex) const {
    const auto buff = FindBoundBuff(heroIndex, skillIndex);
    return buff ? GetBuffSkillValue(*buff, heroIndex) : 0;
}

int InGameManager::GetBuffSkillValue(const BuffInfoData& data, int heroIndex) const {
    // The level is looked up under the hero passed in, not under data.HERO_INDEX, so the caller
    // decides whose upgrades count.
    return engine::ToInt(GetUpgradedValue(data, DataManager::Instance().GetBuffLevel(heroIndex, data.INDEX, true)));
}

std::string InGameManager::GetSkillDescription(int heroIndex, int skillIndex) const {
    const auto skill = GetActiveSkillData(heroIndex, skillIndex);
    if (!skill) return {};

    const std::string format = GetDescriptionFormat(heroIndex, skillIndex);
    const int upgrades = DataManager::Instance().GetSkillLevel(heroIndex, skillIndex, true);
    // A summon's text takes two numbers, health and attack, where the other skills fill in a
    // single value.
    if (IsSummon(*skill)) return GetSummonDescription(*skill, format, upgrades);
    return Kelvarine::Format(format, RoundForDisplay(GetUpgradedValue(*skill, upgrades)));
}

/// A summoning skill's first stat names the unit; its upgrades of type SummonB raise that unit's health, and those of
/// type SummonA its attack.
std::string InGameManager::GetSummonDescription(const SkillInfoData& skill, const std::string& format,
                                                int upgrades) const {
    // Reading front() relies on IsSummon having passed, which proves that INFO is not empty.
    const auto unit = GetSummonUnitData(engine::ToInt(skill.INFO.front().VALUE));
    const auto hpStep = FindUpgradeStep(skill, kSKILL_STAT::SummonB);
    const auto attackStep = FindUpgradeStep(skill, kSKILL_STAT::SummonA);
    // All three parts are needed for the two numbers. If one is missing, the text stays empty and
    // a warning names the row, rather than showing a figure that is half made up.
    if (!unit || !hpStep || !attackStep) {
        engine::Warn(
            Kelvarine::Format("skill {0} of hero {1} does not describe its summon", skill.INDEX, skill.HERO_INDEX));
        return {};
    }

    const auto stat = [&](float rate, float step) {
        // The upgrades raise the rate before the percentage is taken: rate 50 with step 10 and 3
        // upgrades makes 80 percent, which is 160 for a hero base of 200. A hero that isn't in the
        // table has base 0, so both numbers come out as 0.
        return PercentOf(step * static_cast<float>(upgrades) + rate, GetHeroBaseStat(skill.HERO_INDEX));
    };
    return Kelvarine::Format(format, stat(unit->HP_RATE, *hpStep), stat(unit->ATTACK_RATE, *attackStep));
}

std::string InGameManager::GetBuffDescription(int heroIndex, int skillIndex) const {
    const auto buff = FindBoundBuff(heroIndex, skillIndex);
    if (!buff) return {};

    const float value = GetUpgradedValue(*buff, DataManager::Instance().GetBuffLevel(heroIndex, skillIndex, true));
    return Kelvarine::Format(GetDescriptionFormat(heroIndex, kSKILLS_PER_HERO + skillIndex), RoundForDisplay(value));
}

void InGameManager::UpdateSkillValue(widgets::Label& label, int heroIndex, int skillIndex) const {
    label.text = GetSkillDescription(heroIndex, skillIndex);
}

void InGameManager::UpdateBuffValue(widgets::Label& label, int heroIndex, int skillIndex) const {
    label.text = GetBuffDescription(heroIndex, skillIndex);
}

}  // namespace game
