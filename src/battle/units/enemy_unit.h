#pragma once

#include "battle/units/base_unit.h"
#include "data/enumerations.h"

namespace game {

/// Whatever the heroes fight, from a squire to a dragon. It goes for the nearest hero or evil ally; its death counts a
/// kill, leaves a grave and its share of the wave's loot, and may end the wave.
class EnemyUnit : public BaseUnit {
public:
    virtual void UpdateUnit(Row<EnemyInfoData> data, int row, int col);
    void Search() override;
    /// The prefix follows the enemy's class, so no kind needs to override this.
    void UpdateSprites(std::string_view prefixName) override;

protected:
    using BaseUnit::UpdateSprites;

    void PlayAttackSound() override;
    void Dead() override;

    /// Takes the nearest foe as the target. False, and waiting in ReSearch, when there is none or it is out of bounds
    /// for now: a ghost, or a hero who is still walking back in.
    bool AcquireTarget(bool isIgnorePath);

    kCLASS_TYPE m_ClassType{};

private:
    void LeaveTombstone();
    void DropLoot();
    template <class Pile>
    void ShowDropAsset(int itemCode, int qty);

    float kDROP_SCATTER = 30;

    BOOST_DESCRIBE_CLASS(EnemyUnit, (BaseUnit), (), (), (kDROP_SCATTER))
};

}  // namespace game
