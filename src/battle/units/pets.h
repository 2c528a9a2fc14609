#pragma once

#include "battle/units/base_pet.h"

namespace game {

class AttackArea;

/// The cactus, which waddles up to the nearest enemy and pricks it.
class HeroCactusPet final : public ConjuredPet {
    BOOST_DESCRIBE_CLASS(HeroCactusPet, (ConjuredPet), (), (), ())
};

/// The baby dragon. It draws breath through its attack clip, and spits at whoever is nearest when that ends.
class HeroDragonTailPet final : public ConjuredPet {
public:
    void __Update_Idle_Sprites__() override;

private:
    void Attack() override { PlayAttackSound(); }
    bool IsAttackArea() override;

    engine::Ref<AttackArea> m_AttackArea;

    BOOST_DESCRIBE_CLASS(HeroDragonTailPet, (ConjuredPet), (), (), (m_AttackArea))
};

/// The fairy. It never fights: it follows its owner, and heals the weakest hero by its attack, in percent.
class HeroHealerPet final : public ConjuredPet {
public:
    void UpdateUnit(Row<HeroInfoData> data, MatrixData matrix, int heroIndex) override;
    void Reposition() override;
    void ShowBody() override;
    void Search() override;

private:
    void PhysicsStep() override;
    void Attack() override;

    void StandStill();
    void StepTowardOwner();

    float kHEAL_INTERVAL = 5;
    float m_AttackDelay = 0;  // seconds since the last heal

    BOOST_DESCRIBE_CLASS(HeroHealerPet, (ConjuredPet), (), (), (kHEAL_INTERVAL))
};

/// The wolf, which is off the moment that it is called.
class HeroSuperPetA final : public BasePet {
public:
    void UpdateUnit(Row<HeroInfoData> data, MatrixData matrix, int heroIndex) override;

    BOOST_DESCRIBE_CLASS(HeroSuperPetA, (BasePet), (), (), ())
};

/// The golem. It rises from the ground as each wave starts, and drops rocks on the enemies from where it stands.
class HeroSuperPetB final : public BasePet {
public:
    enum class kTRIGGER { Attack, Dead, Summon };
    BOOST_DESCRIBE_NESTED_ENUM(kTRIGGER, Attack, Dead, Summon)

    void Reposition() override;
    void Search() override;

    void __EndSummonEffect__();
    void __EndDeadEffect__() {}

private:
    void Attack() override;
    bool IsAttackArea() override { return true; }

    void ShowSummonEffect();

    bool m_IsSummonEffect = false;

    BOOST_DESCRIBE_CLASS(HeroSuperPetB, (BasePet), (__EndSummonEffect__, __EndDeadEffect__), (), ())
};

}  // namespace game
