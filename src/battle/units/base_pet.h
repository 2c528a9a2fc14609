#pragma once

#include "battle/units/base_unit.h"

namespace game {

class HeroUnit;

/// A companion that is bound to one hero. Nothing can hurt it; it stays from wave to wave, and leaves at its first
/// search after that hero has died.
class BasePet : public BaseUnit {
public:
    /// The pet starts on its owner's home cell, whatever `matrix` says.
    virtual void UpdateUnit(Row<HeroInfoData> data, MatrixData matrix, int heroIndex);
    /// Beside its owner for a new wave, Ready.
    virtual void Reposition();

    /// The hero that it belongs to; null once that one is back in its pool.
    const HeroUnit* GetOwnerHero() const { return m_OwnerHero.Get(); }

    void Search() override;
    void UpdateSprites(std::string_view) override { BaseUnit::UpdateSprites(kSPRITE_PREFIX); }
    void UpdateHpGuage() override {}

protected:
    using BaseUnit::UpdateSprites;

    explicit BasePet(std::string_view spritePrefix = "pet") : kSPRITE_PREFIX(spritePrefix) {}

    void PlayAttackSound() override;
    bool MayShareCellWith(const BaseUnit& other) const override;
    /// Sends the pet away if its owner is dead, and tells whether it is still here.
    bool StayWithOwner();

    const std::string_view kSPRITE_PREFIX;
    Kelvarine::Lease<HeroUnit> m_OwnerHero;

    BOOST_DESCRIBE_CLASS(BasePet, (BaseUnit), (), (), ())
};

/// A pet that steps out of a ring of light, and does nothing until then.
class ConjuredPet : public BasePet {
public:
    void UpdateUnit(Row<HeroInfoData> data, MatrixData matrix, int heroIndex) override;
    /// The end of its arrival.
    virtual void ShowBody();

    BOOST_DESCRIBE_CLASS(ConjuredPet, (BasePet), (), (), ())
};

}  // namespace game
