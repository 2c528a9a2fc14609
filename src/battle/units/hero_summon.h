#pragma once

#include "battle/units/ally_unit.h"

namespace game {

/// A warrior whom the Red hero's skill calls down. It stays until it dies, its hero dies, or the wave ends.
class HeroSummon final : public AllyUnit {
public:
    /// The record's INDEX is the level of the skill, and picks the warrior's looks.
    void UpdateUnit(Row<HeroInfoData> data, int row, int col);
    void DisposeObject() override;
    void UpdateSprites(std::string_view) override { AllyUnit::UpdateSprites("summon"); }

    /// The end of its arrival.
    void ShowBody();

private:
    engine::Ref<engine::Node> m_RootOfBody;
    engine::Ref<engine::Node> m_RootOfEffect;
    engine::Ref<engine::Animation> m_SummonAnimation;
    /// The fire that it lands in, for each level of the skill.
    std::vector<engine::Ref<engine::Node>> m_RootOfLandings;

    BOOST_DESCRIBE_CLASS(HeroSummon, (AllyUnit), (ShowBody), (),
                         (m_RootOfBody, m_RootOfEffect, m_SummonAnimation, m_RootOfLandings))
};

}  // namespace game
