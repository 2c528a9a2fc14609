/*
 * Turns battle events into buff effects. An event is matched to rows of the buff table by hero,
 * level, relic and chance. A chosen row then goes whole to its hero as a spell, or its target rule
 * becomes a list of unit instance ids to which each stat is applied at its upgraded value. The
 * overloads of ActuationBuff are the stages of that path, while AddBuffSkill prepares timers and
 * ActuationSkill sets off a pooled mark at a random enemy.
 */
#include <algorithm>

#include "battle/effects/probes.h"
#include "battle/manager/in_game_manager.h"
#include "battle/skills/skill_mark.h"
#include "battle/units/enemy_unit.h"
#include "battle/units/hero_unit.h"
#include "battle/units/pets.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "framework/core/pool_manager.h"
#include "framework/util/util_manager.h"

namespace game {
namespace {

using namespace Kelvarine;
using kIF_TYPE = BuffInfoData::kIF_TYPE;
using kBUFF_STAT = BuffStatData::kTYPE;

constexpr int kBUFFS_PER_HERO = 5;
/// Seconds. A row that names neither its event nor a time would fire in every frame, and bury the field in effects.
constexpr float kSHORTEST_REPEAT = 1;

/// Whether the row's effect is an object that its hero puts on the field.
bool IsSpell(const BuffInfoData& buff) {
    return std::ranges::any_of(buff.INFO, [](const BuffStatData& stat) {
        return stat.TYPE == kBUFF_STAT::LastingMagic || stat.TYPE == kBUFF_STAT::MagicCastOnes;
    });
}

/// A stat as the skill tree or the relic's card shows it.
float GetStatValue(const BuffInfoData& buff, const BuffStatData& stat) {
    const auto step = std::ranges::find(buff.UPGRADE, stat.TYPE, &BuffStatData::TYPE);
    // A stat without an entry in UPGRADE keeps its base value at every level.
    if (step == buff.UPGRADE.end()) return stat.VALUE;

    const auto& player = DataManager::Instance();
    const int steps = buff.RELIC_INDEX != 0 ? player.GetRelicLevel(buff.RELIC_INDEX)
                                            : player.GetBuffLevel(buff.HERO_INDEX, buff.INDEX, true);
    // Growth is linear: VALUE 10 with a step of 2 at level 3 gives 10 + 2 * 3 = 16, and level 0
    // gives the base value.
    return stat.VALUE + step->VALUE * static_cast<float>(steps);
}

/// The row that needs the highest level; of equals the first.
Row<BuffInfoData> FindMostAdvanced(const Rows<BuffInfoData>& rows) {
    return rows.empty() ? nullptr : *std::ranges::max_element(rows, {}, &BuffInfoData::NEED_LEVEL);
}

}  // namespace

// For OtherHeroDead, heroIndex is the one hero left out; for EnterWave and SummonDead it is
// ignored; otherwise only that hero's own row is tried. In the group cases each row acts in the
// name of its own HERO_INDEX.
void InGameManager::ActuationBuff(int heroIndex, kIF_TYPE type) {
    const auto applyForOwners = [this](const Rows<BuffInfoData>& rows) {
        for (const auto& row : rows) ActuationBuff(row->HERO_INDEX, row);
    };
    if (type == kIF_TYPE::OtherHeroDead) return applyForOwners(GetBuffSkillNotMe(heroIndex, type));
    if (type == kIF_TYPE::EnterWave || type == kIF_TYPE::SummonDead) return applyForOwners(GetBuffSkillAll(type));
    if (const auto row = GetBuffSkill(heroIndex, type)) ActuationBuff(heroIndex, row);
}

// Applies one known row directly, without the level and chance checks that GetBuffSkill makes.
void InGameManager::ActuationBuff(int heroIndex, int buffIndex, kIF_TYPE type) {
    const auto row = FindRow(m_ListOfBuffData, [&](const BuffInfoData& buff) {
        return buff.HERO_INDEX == heroIndex && buff.INDEX == buffIndex && buff.IF_TYPE == type;
    });
    if (row) ActuationBuff(heroIndex, row);
}

void InGameManager::AddBuffSkill(std::vector<BuffDelayData>& list, int heroIndex, kIF_TYPE type) const {
    using enum BuffDelayData::kBUFF_DELAY_TYPE;
    const auto addTimer = [&](const Row<BuffInfoData>& row) {
        if (!row) return;
        const bool repeats = type != kIF_TYPE::EnterWave;
        // A repeating row with IF_TIME 0 gets 1 second and one with 2.5 keeps it. An EnterWave row
        // may keep 0, as it does not repeat.
        const float delay = repeats ? std::max(row->IF_TIME, kSHORTEST_REPEAT) : row->IF_TIME;
        list.push_back({row->INDEX, delay, delay, repeats ? Repeat : EnterWave});
    };

    const auto rows = SelectRows(m_ListOfBuffData, &BuffInfoData::IF_TYPE, type);
    const int level = DataManager::Instance().GetHeroLevel(heroIndex);
    for (int slot = 1; slot <= kBUFFS_PER_HERO; ++slot) {
        // Rows with the same INDEX are stages of one buff: a hero at level 12 with rows for levels
        // 1, 10 and 20 gets one timer, from the row for level 10.
        addTimer(FindMostAdvanced(SelectRows(rows, [&](const BuffInfoData& buff) {
            return buff.HERO_INDEX == heroIndex && buff.INDEX == slot && buff.NEED_LEVEL <= level;
        })));
    }
    // 0 means no relic is worn. The search is skipped then, since ordinary rows also carry
    // RELIC_INDEX 0 and one of them would match.
    if (const int relic = DataManager::Instance().GetEuqipItem(heroIndex)) {
        addTimer(FindRow(rows, &BuffInfoData::RELIC_INDEX, relic));
    }
}

// Chooses one row first and rolls its chance afterwards. A failed roll gives null even when a row
// for a lower level also matched, and each call rolls anew.
Row<BuffInfoData> InGameManager::GetBuffSkill(int heroIndex, kIF_TYPE type) const {
    const int level = DataManager::Instance().GetHeroLevel(heroIndex);
    const int relic = DataManager::Instance().GetEuqipItem(heroIndex);
    const auto chosen = FindMostAdvanced(SelectRows(m_ListOfBuffData, [&](const BuffInfoData& buff) {
        if (buff.IF_TYPE != type) return false;
        // Relic rows are settled before the HERO_INDEX test, because an unequipped relic has
        // HERO_INDEX 0, which would otherwise make it a row for every hero.
        if (buff.RELIC_INDEX != 0) return buff.RELIC_INDEX == relic;
        return buff.HERO_INDEX == 0 || (buff.HERO_INDEX == heroIndex && buff.NEED_LEVEL <= level);
    }));
    return chosen && UtilManager::Instance().CheckRandom(1, 100, chosen->PROB) ? chosen : nullptr;
}

Rows<BuffInfoData> InGameManager::GetBuffSkillNotMe(int heroIndex, kIF_TYPE type) const {
    Rows<BuffInfoData> rows;
    for (const BaseUnit* hero : GetUnits(kUNIT_TYPE::Hero)) {
        if (hero->GetUnitIndex() == heroIndex) continue;
        if (auto row = GetBuffSkill(hero->GetUnitIndex(), type)) rows.push_back(std::move(row));
    }
    return rows;
}

Rows<BuffInfoData> InGameManager::GetBuffSkillAll(kIF_TYPE type) const {
    // Relies on no hero having unit index 0, so that nobody is skipped.
    constexpr int kNOBODY = 0;
    return GetBuffSkillNotMe(kNOBODY, type);
}

// Ids can be kept longer than pointers: FindUnit gives null once no registered unit has the id.
// The list itself must hold no null.
std::vector<int> InGameManager::ParseUnitInstanceIds(const std::vector<BaseUnit*>& list) {
    std::vector<int> ids;
    for (const BaseUnit* unit : list) ids.push_back(unit->GetInstanceID());
    return ids;
}

void InGameManager::ActuationBuff(int heroIndex, const Row<BuffInfoData>& data) {
    HeroUnit* hero = GetHero(heroIndex);
    // One spell stat decides for the whole row: the hero receives all of it, and TARGET is not
    // read here.
    if (IsSpell(*data)) {
        if (hero) hero->ActuationBuff(*data);
        return;
    }

    const auto applyTo = [&](const std::vector<BaseUnit*>& units) {
        ActuationBuff(heroIndex, ParseUnitInstanceIds(units), *data);
    };
    switch (data->TARGET) {
        using enum BuffInfoData::kTARGET;
        // Compares the index alone, so summons that share it are listed beside the hero.
        case Hero:
            return applyTo(
                SelectUnits<BaseUnit>([&](const BaseUnit& unit) { return unit.GetUnitIndex() == heroIndex; }));
        case HeroAll: return applyTo(GetUnits(kUNIT_TYPE::Hero));
        case EnemyAll: return applyTo(GetUnits(kUNIT_TYPE::Enemy));
        case RndHero:
            if (const auto living = FindUnitOfNotState<HeroUnit>(kUNIT_STATE::Dead); !living.empty()) {
                applyTo({Random::Pick(living)});
            }
            return;
        case EnemyAroundHero:
            if (auto* probe = hero ? PoolManager::Instance().Pop<EnemyAroundHeroArea>(&hero->GetNode()) : nullptr) {
                // The probe may report after this method has returned, so the lambda copies the
                // row handle instead of keeping the reference. Each reported id is applied as a
                // list of one.
                probe->SetCallback(Guard([=, this](int id) { ActuationBuff(heroIndex, std::vector{id}, *data); }));
            }
            return;
        case RndArea:
        case HeroUp: return;  // these aim spells only
    }
}

// The summoning stats ignore targets: a pet is called for heroIndex once per stat, however long
// the list is.
void InGameManager::ActuationBuff(int heroIndex, const std::vector<int>& targets, const BuffInfoData& data) {
    for (const BuffStatData& stat : data.INFO) {
        const float value = GetStatValue(data, stat);
        // A pet's index is the number of the stat that calls it.
        const int petIndex = static_cast<int>(stat.TYPE);
        switch (stat.TYPE) {
            case kBUFF_STAT::Cooldown: HeroSkillBoost(ToInt(value), targets); break;
            case kBUFF_STAT::Heal: HeroHeal(ToInt(value), targets); break;
            case kBUFF_STAT::AddAttack: AddUnitAttackRate(ToInt(value), targets); break;
            case kBUFF_STAT::AddMagicAttack: AddUnitMagicAttackRate(ToInt(value), targets); break;
            case kBUFF_STAT::ShieldDuration: HeroTemporaryShield(value, targets); break;
            case kBUFF_STAT::GroggyDuration: ActuationGroggy(value, targets); break;
            case kBUFF_STAT::PoisonDamage: PoisonMagic(value, heroIndex, data.INDEX, targets); break;
            case kBUFF_STAT::DecreaseReviveDelay: HeroDecreaseReviveDelay(value, targets); break;
            case kBUFF_STAT::DecreaseCaseDelay: HeroDecreaseCooldownDelay(value, targets); break;
            case kBUFF_STAT::ArousalDuration: HeroArousal(value, targets); break;
            case kBUFF_STAT::SummonGhost: HeroGhostMode(value, targets); break;
            case kBUFF_STAT::SummonHealPet: SummonPet<HeroHealerPet>(value, heroIndex, petIndex); break;
            case kBUFF_STAT::SummonAttackPet: SummonPet<HeroCactusPet>(value, heroIndex, petIndex); break;
            case kBUFF_STAT::SummonSuperA: SummonPet<HeroSuperPetA>(value, heroIndex, petIndex); break;
            case kBUFF_STAT::SummonSuperB: SummonPet<HeroSuperPetB>(value, heroIndex, petIndex); break;
            default: break;  // the talents' stats
        }
    }
}

void InGameManager::ActuationSkill(const Row<SkillInfoData>& data) {
    const auto enemies = FindUnitOfNotState<EnemyUnit>(kUNIT_STATE::Dead);
    if (!data || enemies.empty()) return;

    const EnemyUnit* enemy = Random::Pick(enemies);
    auto* mark = PoolManager::Instance().Pop<SkillMark>(UIRoot());
    if (!mark) return;
    mark->UpdateSkill(data);
    mark->GetNode().SetLocalPosition(enemy->GetNode().LocalPosition());
    // Row and position are set before the mark goes off. It is disposed of straight after, so
    // nothing here may use it later.
    mark->Actuation();
    mark->DisposeObject();
}

}  // namespace game
