#pragma once

#include <span>

#include "data/records/skill_records.h"
#include "data/records/unit_records.h"
#include "framework/core/s_object.h"

namespace widgets {
class Sprite;
class TweenScale;
}  // namespace widgets

namespace game {

class SkillCasting;

/// The aiming mark, through which every skill is cast: it shows the area that the skill will hit, and turns into the
/// skill where it stands. Green's mark pulses, and Yellow's is a pair that circles the aim, so timing counts for both.
class SkillMark final : public Kelvarine::SObject {
public:
    /// Takes on that skill's look, and shows.
    void UpdateSkill(Row<SkillInfoData> data);
    /// Casts. False, and nothing happens, once the game is over.
    bool Actuation();
    void DisposeObject() override;

private:
    void FrameStep() override;

    bool IsColor(kHERO hero) const { return m_Data && m_Data->HERO_INDEX == static_cast<int>(hero); }
    void ShowYellowTwin();
    void UpdateYellowMark();
    engine::Vec2 GetAnglePosition(float angle) const;

    /// Starts the object of the aimed level at `place`. Null for a level that has no template.
    SkillCasting* CreateSkill(std::span<const char* const> templates, engine::Node& place) const;
    void CreateSummon() const;
    Row<HeroInfoData> CreateSummonData(int index) const;
    void PlayEffectSound() const;

    float kYELLOW_RADIUS = 50;
    float kROTATE_SPEED = 2;  // degrees to a frame, whatever the time scale
    engine::Ref<widgets::Sprite> m_Sprite;
    engine::Ref<widgets::TweenScale> m_TweenScale;

    Row<SkillInfoData> m_Data;
    engine::Ref<widgets::Sprite> m_SpriteOfYellowTmp;  // the twin, made when it is first needed
    float m_YellowAngle1 = 0;
    float m_YellowAngle2 = 180;

    BOOST_DESCRIBE_CLASS(SkillMark, (Kelvarine::SObject), (), (),
                         (kYELLOW_RADIUS, kROTATE_SPEED, m_Sprite, m_TweenScale))
};

}  // namespace game
