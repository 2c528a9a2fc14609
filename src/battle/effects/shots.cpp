/*
 * Fires shots that fly straight and settles what they hit. A shooter pops one from its pool and
 * calls UpdateBullet, which fixes the direction, moves the shot under the UI root and shows it.
 * PhysicsStep then carries it on until OnContactEnter disposes it. Each kind names its victims in
 * its constructor, and EvilDragonBall alone works out its damage from the victim.
 */
#include "battle/effects/shots.h"

#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "battle/units/base_unit.h"
#include "data/constants.h"
#include "engine/scene/collider.h"
#include "engine/scene/register.h"

namespace game {

using engine::Vec2;

REGISTER_COMPONENT(Arrow);
REGISTER_COMPONENT(Bullet);
REGISTER_COMPONENT(EnemyDragonBall);
REGISTER_COMPONENT(EvilArrow);
REGISTER_COMPONENT(DragonBall);
REGISTER_COMPONENT(EvilDragonBall);

REGISTER_BATTLE_POOL(Arrow, Constants::kPREFAB_UI_ARROW, 5);
REGISTER_BATTLE_POOL(Bullet, Constants::kPREFAB_UI_BULLET, 5);
REGISTER_BATTLE_POOL(EnemyDragonBall, Constants::kPREFAB_UNIT_DRAGON_ENEMY_BALL, 1);
REGISTER_BATTLE_POOL(EvilArrow, Constants::kPREFAB_UI_EVIL_ARROW, 5);
REGISTER_BATTLE_POOL(DragonBall, Constants::kPREFAB_UI_DRAGON_BALL, 1);
REGISTER_BATTLE_POOL(EvilDragonBall, Constants::kPREFAB_UNIT_DRAGON_EVIL_BALL, 1);

void Shot::UpdateBullet(Vec2 targetPoint, int damage) {
    m_Damage = damage;
    // Aimed at its own place, it must still go somewhere, or no border would ever end it.
    const Vec2 way = targetPoint - GetNode().WorldPosition();
    // Normalized, so that the distance to the target does not change the speed: a way of (3, 4)
    // becomes (0.6, 0.8).
    m_Direction = way == Vec2{0} ? Vec2{0, -1} : engine::Normalized(way);

    // Moved first, because the local scale and rotation set below count from the new parent.
    LeaveOnField(*this);
    GetNode().SetLocalScale(Vec2{1});  // a dragon's mouth is scaled with its figure
    if (m_TransOfArrow) m_TransOfArrow->SetLocalRotation(engine::AngleOf(m_Direction));
    Show();
}

void Shot::PhysicsStep() {
    GetNode().SetWorldPosition(GetNode().WorldPosition() + m_Direction * kMOVE_SPEED * engine::Time::Delta());
}

void Shot::OnContactEnter(engine::Collider& other) {
    if (other.HasTag(kTAG::Destroyer)) return DisposeObject();

    if (BaseUnit* victim = FindVictim(other)) {
        // Worked out while the shot is still in use; after DisposeObject only the two locals are
        // touched.
        const int damage = GetDamage(*victim);
        // Gone before the blow, which may set off anything, another shot from this pool too.
        DisposeObject();
        victim->Damage(damage);
    }
}

void EvilDragonBall::UpdateBullet(Vec2 targetPoint) {
    const Row<BuffInfoData> relic = InGameManager::Instance().GetBuffSkillData(Constants::kRELIC_EVIL_BOSS);
    // A VALUE of 25 gives a rate of 0.25. Without a relic row, or with one that has no INFO, the
    // ball does no damage.
    m_AttackRate = relic && !relic->INFO.empty() ? static_cast<float>(relic->INFO.front().VALUE) / 100 : 0;
    // The 0 is never dealt, since GetDamage is overridden and does not read m_Damage.
    Shot::UpdateBullet(targetPoint, 0);
}

int EvilDragonBall::GetDamage(const BaseUnit& victim) const {
    return engine::ToInt(m_AttackRate * static_cast<float>(victim.GetData()->MaxHp));
}

}  // namespace game
