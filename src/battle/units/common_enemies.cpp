/*
 * Ranged enemies share Shoot, which picks its target anew at the moment of firing and gives up
 * without sound or missile if that target is not solid. The archer fires arrows once its
 * AttackArea covers the target, the wizard bolts from anywhere.
 */
#include "battle/units/common_enemies.h"

#include "battle/effects/attack_area.h"
#include "battle/effects/shots.h"
#include "battle/manager/battle_pools.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(EnemyKnight);
REGISTER_COMPONENT(EnemyArcher);
REGISTER_COMPONENT(EnemyWizard);
REGISTER_BATTLE_POOL(EnemyKnight, Constants::kPREFAB_UNIT_ENEMY_KNIGHT, 3);
REGISTER_BATTLE_POOL(EnemyArcher, Constants::kPREFAB_UNIT_ENEMY_ARCHER, 3);
REGISTER_BATTLE_POOL(EnemyWizard, Constants::kPREFAB_UNIT_ENEMY_WIZARD, 3);

template <class Missile>
void RangedEnemy::Shoot() {
    m_Target = FindTarget(true);
    if (!HasSolidTarget()) return;
    PlayAttackSound();
    if (auto* missile = Kelvarine::PoolManager::Instance().Pop<Missile>(&GetNode())) {
        missile->UpdateBullet(m_Target->GetNode(), m_Data->Attack);
    }
}

void EnemyArcher::Attack() {
    Shoot<Arrow>();
}

bool EnemyArcher::IsAttackArea() {
    return m_Target && m_AttackArea->IsAttackArea(m_Target->GetColliderBounds());
}

void EnemyWizard::UpdateUnit(Row<EnemyInfoData> data, int row, int col) {
    // The animator has a longer cast for the first three figures.
    constexpr int kLONG_CAST = 7, kSHORT_CAST = 4, kFIRST_SHORT_CASTER = 4;
    // An IMAGE_INDEX of 203 leaves 3 and gets frame 7; 204 leaves 4 and gets frame 4. It must be
    // read before data is moved away below.
    m_AttackFrame = data->IMAGE_INDEX % 100 < kFIRST_SHORT_CASTER ? kLONG_CAST : kSHORT_CAST;
    EnemyUnit::UpdateUnit(std::move(data), row, col);
}

void EnemyWizard::Attack() {
    Shoot<Bullet>();
}

}  // namespace game
