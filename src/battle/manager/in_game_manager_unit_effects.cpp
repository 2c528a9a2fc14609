/*
 * Applies effects to units on the field, from healing, revival, shields and attack buffs to
 * shorter countdowns, poison, stuns and pets. Targets arrive as instance ids, which FindUnits,
 * FindUnit or GetUnit turn into units. The change is made on the unit, its data or the skill bar,
 * while pooled objects such as Shield, Poison and GroggyDebuff are placed at the unit and given
 * their own time or damage. A pop can come back null, so each one is checked before use.
 */
#include "battle/effects/status_marks.h"
#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "battle/screens/hud/ui_in_game_skill.h"
#include "battle/screens/ui_in_game.h"
#include "battle/units/base_pet.h"
#include "battle/units/enemy_unit.h"
#include "battle/units/hero_unit.h"
#include "data/arithmetic.h"
#include "data/constants.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"

namespace game {

using namespace Kelvarine;

namespace {

void ShortenCountdowns(const std::vector<BaseUnit*>& heroes, float seconds, UIInGameSkillSlot::kTYPE countdown) {
    UIInGameSkill* skillBar = GameManager::Instance().GetObject<UIInGameSkill>();
    if (!skillBar) return;
    // The countdowns belong to the skill bar, which finds them by unit index, so instance ids have
    // to be turned into units before this point.
    for (const BaseUnit* hero : heroes) skillBar->DecreaseCooldown(hero->GetUnitIndex(), seconds, countdown);
}

}  // namespace

void InGameManager::HeroHeal(int addValue, const std::vector<int>& instanceIds) {
    for (BaseUnit* hero : FindUnits(kUNIT_TYPE::Hero, instanceIds)) hero->Heal(addValue);
}

void InGameManager::HeroRevive(int, const std::vector<int>& instanceIds) {
    for (const int instanceId : instanceIds) {
        BaseUnit* unit = FindUnit(instanceId);
        if (!unit) continue;
        // The hero is revived before the skill bar is told, so the bar hears of a unit that is
        // already back. The unnamed first parameter is ignored, as a revival has no amount here.
        if (auto* hero = dynamic_cast<HeroUnit*>(unit)) hero->Revive();
        GameManager::Instance().SendObject<UIInGameSkill>(kINGAME_SKILL_NOTIFY::ReviveHero, unit);
    }
    PlayEffect(kSOUND_EFFECT::HERO2_SKILL);
}

void InGameManager::HeroTemporaryShield(float value, const std::vector<int>& instanceIds) {
    for (BaseUnit* hero : FindUnits(kUNIT_TYPE::Hero, instanceIds)) {
        // The time is replaced, not added: a shield of 3 seconds cast over one with 5 left sets 3.
        // It is set before the pop, so it holds even if the pool yields no Shield.
        hero->GetData()->ShieldTime = value;
        if (auto* shield = PopOnField<Shield>(hero->GetNode())) shield->UpdateData(hero, value);
    }
    PlayEffect(kSOUND_EFFECT::Shield);
}

void InGameManager::HeroArousal(float value, const std::vector<int>& instanceIds) {
    for (const int instanceId : instanceIds) {
        // The typed lookup is needed because the mode is switched on through HeroUnit; an id that
        // yields no such unit is passed over.
        if (auto* hero = GetUnit<HeroUnit>(instanceId)) hero->EnableArousalMode(value);
    }
    PlayEffect(kSOUND_EFFECT::PowerBoost);
}

void InGameManager::HeroGhostMode(float value, const std::vector<int>& instanceIds) {
    for (const int instanceId : instanceIds) {
        if (auto* hero = GetUnit<HeroUnit>(instanceId)) hero->EnableGhostMode(value);
    }
    PlayEffect(kSOUND_EFFECT::HERO2_SKILL);
}

void InGameManager::AddUnitAttackRate(int addValue, const std::vector<int>& instanceIds) {
    for (BaseUnit* hero : FindUnits(kUNIT_TYPE::Hero, instanceIds)) {
        // Repeated buffs add up, so 10 and then 20 raise the rate by 30 points. ApplyAttack has to
        // follow to carry the new rate into the attack, and nothing in this method takes the buff
        // back later.
        hero->GetData()->ATTACK_RATE += static_cast<float>(addValue);
        hero->GetData()->ApplyAttack();
        hero->ShowEffect(Constants::kPREFAB_SKILL_ATTACK_BUFF);
    }
}

void InGameManager::AddUnitMagicAttackRate(int addValue, const std::vector<int>& instanceIds) {
    for (BaseUnit* hero : FindUnits(kUNIT_TYPE::Hero, instanceIds)) {
        // Magic attack gathers in a sum of its own, so ATTACK_RATE stays as it is and no
        // ApplyAttack is needed.
        Increase(hero->GetData()->AddMagicAttack, addValue);
        hero->ShowEffect(Constants::kPREFAB_SKILL_SKILL_BUFF);
    }
}

void InGameManager::HeroDecreaseReviveDelay(float value, const std::vector<int>& instanceIds) {
    ShortenCountdowns(FindUnits(kUNIT_TYPE::Hero, instanceIds), value, UIInGameSkillSlot::kTYPE::Revive);
}

void InGameManager::HeroDecreaseCooldownDelay(float value, const std::vector<int>& instanceIds) {
    ShortenCountdowns(FindUnits(kUNIT_TYPE::Hero, instanceIds), value, UIInGameSkillSlot::kTYPE::Skill);
}

void InGameManager::PoisonMagic(float value, int heroIndex, int, const std::vector<int>& instanceIds) {
    const HeroUnit* hero = GetHero(heroIndex);
    if (!hero) return;
    // The damage is fixed once, from the hero's attack at the moment of casting, and is not
    // divided among the targets: 30 percent of 200 gives each enemy 60. A later attack buff does
    // not change poison already placed.
    const int damage = PercentOf(value, static_cast<float>(hero->GetData()->Attack));
    for (const int instanceId : instanceIds) {
        auto* enemy = GetUnit<EnemyUnit>(instanceId);
        if (!enemy) continue;
        if (auto* poison = PopOnField<Poison>(enemy->GetNode()))
            poison->UpdateData(enemy, damage, Constants::kVALUE_LASTING_MAGIC_DURATION);
    }
}

void InGameManager::ActuationGroggy(float time, const std::vector<int>& instanceIds) {
    for (BaseUnit* enemy : FindUnits(kUNIT_TYPE::Enemy, instanceIds)) {
        enemy->GetData()->DebuffTime = time;
        // An enemy that is already stunned gets the new DebuffTime above, but doesn't enter the
        // state again or receive a second set of stars.
        if (enemy->IsState(kUNIT_STATE::Groggy)) continue;
        enemy->SetState(kUNIT_STATE::Groggy);
        if (auto* stars = PoolManager::Instance().Pop<GroggyDebuff>(&enemy->GetNode())) stars->SetTime(time);
    }
    PlayEffect(kSOUND_EFFECT::Stun);
}

Row<HeroInfoData> InGameManager::CreatePetData(int heroIndex, int petIndex, float statRate, float attackSpeed) const {
    auto pet = std::make_shared<HeroInfoData>();
    pet->INDEX = petIndex;
    pet->ATTACK_SPEED = attackSpeed;
    // The pet's attack is a share of the hero's base stat, so a rate of 40 on a base of 500 gives
    // 200. Fields not set here keep the defaults of HeroInfoData.
    pet->Attack = PercentOf(statRate, GetHeroBaseStat(heroIndex));
    return pet;
}

void InGameManager::SummonPet(const std::type_info& petClass, float value, int heroIndex, int petIndex) {
    const UIInGame* battle = GameManager::Instance().GetObject<UIInGame>();
    const auto heroCell = GetHeroMatrix(heroIndex);
    // The pet is popped last, so nothing leaves the pool when there is no battle screen, hero cell
    // or empty tile. A cell can only be found when battle is not null, which is why the next line
    // may dereference battle.
    const auto cell = battle && heroCell ? PathFinder::Instance().FindEmptyTile(*heroCell) : std::nullopt;
    auto* pet = cell ? dynamic_cast<BasePet*>(PoolManager::Instance().Pop(petClass, battle->UnitParent())) : nullptr;
    if (!pet) return;

    // The pet gets its data, cell and owner before AddUnit, so it is fully set up by the time it
    // joins the manager's units.
    pet->UpdateUnit(CreatePetData(heroIndex, petIndex, value, 1), *cell, heroIndex);
    AddUnit(pet);
    PlayEffect(kSOUND_EFFECT::HERO2_SKILL);
}

}  // namespace game
