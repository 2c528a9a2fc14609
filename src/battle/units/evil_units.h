#pragma once

#include "battle/units/ally_unit.h"

namespace game {

class AttackArea;

/// An enemy whom the player has won over by hunting its kind. It starts on the bottom row and follows the heroes from
/// wave to wave, but nothing revives it.
class EvilUnit : public AllyUnit {
public:
    void UpdateUnit(Row<EnemyInfoData> data, int row, int col);
    void UpdateSprites(std::string_view) override { AllyUnit::UpdateSprites("evil"); }
    MatrixData GetFirstMatrixData() const { return m_FirstMatrix; }

    /// To the free cell nearest to its first one, Ready.
    void Reposition();

private:
    void Dead() override;

    MatrixData m_FirstMatrix;

    BOOST_DESCRIBE_CLASS(EvilUnit, (AllyUnit), (), (), ())
};

class EvilKnightUnit final : public EvilUnit {
    BOOST_DESCRIBE_CLASS(EvilKnightUnit, (EvilUnit), (), (), ())
};

/// Stops as soon as its target is in range, and aims anew for every shot.
class EvilArcherUnit final : public EvilUnit {
private:
    void Attack() override;
    bool IsAttackArea() override;

    engine::Ref<AttackArea> m_AttackArea;

    BOOST_DESCRIBE_CLASS(EvilArcherUnit, (EvilUnit), (), (), (m_AttackArea))
};

}  // namespace game
