#pragma once

#include "battle/units/base_pet.h"
#include "battle/units/enemy_unit.h"

namespace widgets {
class TweenPosition;
}

namespace game {

/// The last boss. It lands behind a wall as its wave starts, and sweeps the heroes' half of the field with fire.
class EnemyDragon final : public EnemyUnit {
public:
    void UpdateUnit(Row<EnemyInfoData> data, int row, int col) override;
    void DisposeObject() override;
    void Search() override;

private:
    void PlayAttackSound() override;
    void Attack() override;
    bool IsAttackArea() override { return true; }

    engine::Ref<widgets::TweenPosition> m_TweenPosition;  // the flight in
    engine::Ref<engine::Node> m_TransOfFire;

    BOOST_DESCRIBE_CLASS(EnemyDragon, (EnemyUnit), (), (), (m_TweenPosition, m_TransOfFire))
};

/// The player's own dragon: a pet with no owner and no cell. It flies in behind the heroes as each wave starts, and
/// breathes over their heads.
class EvilDragon final : public BasePet {
public:
    EvilDragon() : BasePet("dragon") {}

    void UpdateUnit();
    void DisposeObject() override;
    void Reposition() override;
    void Search() override;

private:
    using BasePet::UpdateUnit;

    void PlayAttackSound() override;
    void Attack() override;
    bool IsAttackArea() override { return true; }

    float kATTACK_SPEED = 3;
    engine::Ref<widgets::TweenPosition> m_TweenPosition;  // the flight in
    engine::Ref<engine::Node> m_TransOfFire;

    BOOST_DESCRIBE_CLASS(EvilDragon, (BasePet), (), (), (kATTACK_SPEED, m_TweenPosition, m_TransOfFire))
};

}  // namespace game
