#include "battle/manager/battle_pools.h"

#include <map>
#include <string_view>

namespace game {
namespace {

/// Ordered by path, so that instance ids do not depend on the order in which the program was linked.
auto& Registered() {
    static std::multimap<std::string_view, void (*)()> pools;
    return pools;
}

}  // namespace

bool RegisterBattlePool(const char* path, void (*create)()) {
    Registered().emplace(path, create);
    return true;
}

void CreateBattlePools() {
    for (const auto& [path, create] : Registered()) create();
}

}  // namespace game
