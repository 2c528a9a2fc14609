#include "battle/manager/battle_pools.h"

#include <algorithm>
#include <map>

#include "battle/manager/in_game_manager.h"

namespace game {

using Kelvarine::Lease;
using Kelvarine::PoolManager;
using Kelvarine::SObject;

namespace {

struct BattlePool {
    const std::type_info* type;
    int count;
};

/// Ordered by path, so that instance ids do not depend on the order in which the program was linked.
auto& Registered() {
    static std::multimap<std::string_view, BattlePool> pools;
    return pools;
}

bool IsFromBattlePool(const SObject& object) {
    return std::ranges::any_of(Registered(), [&](const auto& pool) { return *pool.second.type == typeid(object); });
}

}  // namespace

bool RegisterBattlePool(const std::type_info& type, const char* path, int count) {
    Registered().emplace(path, BattlePool{&type, count});
    return true;
}

void CreateBattlePools() {
    for (const auto& [path, pool] : Registered()) PoolManager::Instance().Create(*pool.type, path, pool.count);
}

SObject* GetPoolObject(std::string_view path, engine::Node* parent) {
    const auto pool = Registered().find(path);
    return pool == Registered().end() ? nullptr : PoolManager::Instance().Pop(*pool->second.type, parent);
}

void LeaveOnField(SObject& object) {
    object.GetNode().SetParent(InGameManager::Instance().UIRoot());
}

void RecallBattleObjects(engine::Node& parent) {
    // Listed first, since each one leaves the parent as it is disposed.
    std::vector<Lease<SObject>> objects;
    for (const auto& child : parent.Children()) {
        if (SObject* object = child->GetComponent<SObject>(); object && IsFromBattlePool(*object)) {
            objects.emplace_back(object);
        }
    }
    for (const Lease<SObject>& object : objects) {
        if (object) RecallBattleObjects(object->GetNode());
        if (object) object->DisposeObject();
    }
}

}  // namespace game
