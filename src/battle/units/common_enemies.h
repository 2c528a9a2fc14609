#pragma once

#include "battle/units/enemy_unit.h"

namespace game {

class AttackArea;

/// Walks up to its target and strikes.
class EnemyKnight final : public EnemyUnit {
    BOOST_DESCRIBE_CLASS(EnemyKnight, (EnemyUnit), (), (), ())
};

/// An enemy that shoots, each time at whoever is nearest just then, reachable or not.
class RangedEnemy : public EnemyUnit {
protected:
    template <class Missile>
    void Shoot();

    BOOST_DESCRIBE_CLASS(RangedEnemy, (EnemyUnit), (), (), ())
};

/// Walks until its target is in range of its bow.
class EnemyArcher final : public RangedEnemy {
    void Attack() override;
    bool IsAttackArea() override;

    engine::Ref<AttackArea> m_AttackArea;

    BOOST_DESCRIBE_CLASS(EnemyArcher, (RangedEnemy), (), (), (m_AttackArea))
};

/// Never walks: its bolts reach across the whole field.
class EnemyWizard final : public RangedEnemy {
public:
    void UpdateUnit(Row<EnemyInfoData> data, int row, int col) override;

private:
    void Attack() override;
    bool IsAttackArea() override { return true; }

    BOOST_DESCRIBE_CLASS(EnemyWizard, (RangedEnemy), (), (), ())
};

}  // namespace game
