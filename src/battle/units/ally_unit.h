#pragma once

#include "battle/units/base_unit.h"
#include "widgets/label.h"

namespace game {

/// The light blow of anyone who fights for the heroes without being one.
void PlayAllyAttackSound();

/// A mortal at the heroes' side: a summon or an evil ally. It searches, walks and fights by the base rules, shows its
/// health as a number, and its death sets off the heroes' buffs that avenge it.
class AllyUnit : public BaseUnit {
public:
    void UpdateHpGuage() override;

protected:
    void PlayAttackSound() override { PlayAllyAttackSound(); }
    void Dead() override;

    void LeaveSmoke();

private:
    engine::Ref<widgets::Label> m_LabelOfHP;

    BOOST_DESCRIBE_CLASS(AllyUnit, (BaseUnit), (), (), (m_LabelOfHP))
};

}  // namespace game
