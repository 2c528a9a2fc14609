#include "battle/effects/probes.h"

#include "battle/effects/targeting.h"
#include "battle/manager/battle_pools.h"
#include "battle/units/enemy_unit.h"
#include "engine/core/random.h"
#include "engine/scene/collider.h"
#include "engine/scene/register.h"

namespace game {

using namespace engine;

REGISTER_COMPONENT(EnemyAroundHeroArea);
REGISTER_COMPONENT(CheckHeroAheadArea);
REGISTER_COMPONENT(CheckRandomArea);
REGISTER_BATTLE_POOL(EnemyAroundHeroArea, Constants::kPREFAB_SKILL_ENEMY_AROUND_HERO_AREA, 1);
REGISTER_BATTLE_POOL(CheckHeroAheadArea, Constants::kPREFAB_SKILL_CHECK_HERO_AHEAD_AREA, 1);
REGISTER_BATTLE_POOL(CheckRandomArea, Constants::kPREFAB_SKILL_CHECK_RANDOM_AREA, 1);

void EnemyProbe::SetCallback(std::function<void(int)> callback) {
    m_EnterCallback = std::move(callback);
    // A hero who has just died is hidden, and a probe that hung on it would see nothing until the revive.
    LeaveOnField(*this);
    Show();
}

void EnemyProbe::DisposeObject() {
    m_EnterCallback = nullptr;
    ReturnToPool();
}

void EnemyProbe::OnContactEnter(Collider& other) {
    const EnemyUnit* enemy = GetTouchedEnemy(other);
    // A copy, since what the callback does may dispose the probe.
    if (const auto report = m_EnterCallback; enemy && report) report(enemy->GetInstanceID());
}

Vec2 CheckRandomArea::GetRandomPosition() const {
    const Vec2 half = m_Collider->size * 0.5f;
    return {Random::Float(-half.x, half.x), Random::Float(-half.y, half.y) + m_Collider->center.y};
}

}  // namespace game
