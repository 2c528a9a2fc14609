/*
 * Keeps the registries of what is on the battlefield: units, dropped items, dropped objects and
 * effects. Entries are leases that read as null once their object has gone back to its pool, so
 * loops over a registry test each entry, and empty ones are swept out at the next addition.
 * Queries return new vectors of plain pointers, meant for immediate use; ids are the form to keep
 * for later.
 */
#include <algorithm>
#include <ranges>

#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "battle/screens/hud/ui_drop.h"
#include "battle/units/hero_unit.h"
#include "framework/core/game_manager.h"

namespace game {

using namespace Kelvarine;

namespace {

/// Adds to a registry, and drops what has gone back to its pool by itself.
template <class T>
void Enlist(std::vector<Lease<T>>& registry, T* object) {
    // Without this sweep the list would grow with every object of a long battle. Duplicates are
    // not looked for, so each object should be added once.
    std::erase_if(registry, [](const Lease<T>& entry) { return !entry; });
    if (object) registry.emplace_back(object);
}

template <class Drop>
void SendFlying(std::vector<Lease<Drop>>& registry, Vec2 targetPosition) {
    // The registry is emptied before the first drop moves, so anything added meanwhile cannot
    // disturb the loop, and a second call does not redirect drops already under way. The newest
    // drop goes first.
    for (const auto drops = std::exchange(registry, {}); const Lease<Drop>& drop : drops | std::views::reverse) {
        if (drop) drop->SetMoveEndPoint(targetPosition);
    }
}

}  // namespace

void InGameManager::AddUnit(BaseUnit* unit) {
    if (unit && !unit->IsInPool()) Enlist(m_ListOfUnit, unit);
}

void InGameManager::AddDropItem(UIDropItem* item) {
    Enlist(m_ListOfDropItem, item);
}

void InGameManager::AddDropObject(UIDropObject* obj) {
    Enlist(m_ListOfDropObject, obj);
}

void InGameManager::AddEffectObject(SObject* obj) {
    Enlist(m_ListOfEffect, obj);
}

// A registry holds leases, so whatever is disposed has left it by that alone.
void InGameManager::DisposeUnit(BaseUnit* unit) {
    if (unit && !unit->IsInPool()) unit->DisposeObject();
}

void InGameManager::DisposeUnit(kUNIT_TYPE type) {
    // Works on a copy of the list, because disposing of a unit can change the registry. If one
    // unit takes another with it, the pool check in DisposeUnit skips the second.
    for (const auto units = GetUnits(type); BaseUnit * unit : units | std::views::reverse) DisposeUnit(unit);
}

void InGameManager::DisposeUnit() {
    GameManager::DisposeObjectList(m_ListOfUnit);
    GameManager::DisposeObjectList(m_ListOfDropItem);
    GameManager::DisposeObjectList(m_ListOfDropObject);
    GameManager::DisposeObjectList(m_ListOfEffect);
    // Last, since a unit may leave an effect behind as it goes.
    if (Node* root = UIRoot()) RecallBattleObjects(*root);
}

void InGameManager::DisposeEffectObject(SObject* obj) {
    // Only a registered effect is disposed of. One that has already gone back to its pool no
    // longer matches, as its lease reads null, so a late second call does nothing.
    if (obj && std::ranges::count(m_ListOfEffect, obj, &Lease<SObject>::Get) > 0) obj->DisposeObject();
}

void InGameManager::MoveToObtainItem(Vec2 targetPosition) {
    SendFlying(m_ListOfDropItem, targetPosition);
}

void InGameManager::MoveToObtainGold(Vec2 targetPosition) {
    SendFlying(m_ListOfDropObject, targetPosition);
}

void InGameManager::MoveToHero(Vec2 targetPosition) {
    for (HeroUnit* hero : FindUnitOfNotState<HeroUnit>(kUNIT_STATE::Dead)) hero->SetMoveEndPoint(targetPosition);
}

void InGameManager::StopAllPet() {
    for (BaseUnit* unit : GetUnits()) {
        const bool isPet = unit->IsUnitType(kUNIT_TYPE::HeroPet) || unit->IsUnitType(kUNIT_TYPE::EvilDragon);
        // Pets stay registered and on the field; only their state changes.
        if (isPet) unit->SetState(kUNIT_STATE::Ready);
    }
}

std::vector<BaseUnit*> InGameManager::GetUnits() const {
    return SelectUnits<BaseUnit>([](const BaseUnit&) { return true; });
}

std::vector<BaseUnit*> InGameManager::GetUnits(kUNIT_TYPE type) const {
    return SelectUnits<BaseUnit>([=](const BaseUnit& unit) { return unit.IsUnitType(type); });
}

int InGameManager::CheckUnitOfState(kUNIT_TYPE type, kUNIT_STATE state) const {
    const auto counts = [=](const BaseUnit* unit) { return unit && unit->IsUnitType(type) && unit->IsState(state); };
    return static_cast<int>(std::ranges::count_if(m_ListOfUnit, counts));
}

int InGameManager::CheckUnitOfNotState(kUNIT_TYPE type, kUNIT_STATE state) const {
    // With three enemies of which one is Dead, asking for Enemy and Dead gives 2 here and 1 from
    // CheckUnitOfState.
    const auto counts = [=](const BaseUnit* unit) { return unit && unit->IsUnitType(type) && !unit->IsState(state); };
    return static_cast<int>(std::ranges::count_if(m_ListOfUnit, counts));
}

BaseUnit* InGameManager::FindUnit(int instanceId) const {
    for (BaseUnit* unit : m_ListOfUnit) {
        if (unit && unit->GetInstanceID() == instanceId) return unit;
    }
    return nullptr;
}

std::vector<BaseUnit*> InGameManager::FindUnits(kUNIT_TYPE type, const std::vector<int>& instanceIds) const {
    std::vector<BaseUnit*> units;
    // The result follows the order of the ids. Units that are gone or of another type are dropped,
    // and a repeated id gives the same unit twice.
    for (const int instanceId : instanceIds) {
        if (BaseUnit* unit = FindUnit(instanceId); unit && unit->IsUnitType(type)) units.push_back(unit);
    }
    return units;
}

// Summons and the allied dragon share the heroes' indexes, but are always registered after them.
HeroUnit* InGameManager::GetHero(int heroIndex) const {
    for (BaseUnit* unit : m_ListOfUnit) {
        // The first unit with the index decides. Once the hero is gone, a summon with the same
        // index may come first; the cast then gives null, and the search does not go on.
        if (unit && unit->GetUnitIndex() == heroIndex) return dynamic_cast<HeroUnit*>(unit);
    }
    return nullptr;
}

std::optional<MatrixData> InGameManager::GetHeroMatrix(int heroIndex) const {
    const HeroUnit* hero = GetHero(heroIndex);
    return hero ? std::optional(hero->GetMatrixData()) : std::nullopt;
}

int InGameManager::GetHeroAddMagicAttack(int heroIndex) const {
    const HeroUnit* hero = GetHero(heroIndex);
    return hero ? hero->GetData()->AddMagicAttack : 0;
}

std::vector<int> InGameManager::GetLivingHeroIds() const {
    const auto isLivingHero = [](const BaseUnit& unit) { return unit.IsUnitType(kUNIT_TYPE::Hero) && unit.IsAlive(); };
    return ParseUnitInstanceIds(SelectUnits<BaseUnit>(isLivingHero));
}

}  // namespace game
