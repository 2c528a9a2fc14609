#pragma once

#include <array>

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
    /// One colour's, by level.
    using Templates = std::array<const char*, 5>;

    void FrameStep() override;

    bool IsColor(kHERO hero) const { return m_Data && m_Data->HERO_INDEX == static_cast<int>(hero); }
    void ShowYellowTwin();
    void UpdateYellowMark();
    engine::Vec2 GetAnglePosition(float angle) const;

    SkillCasting* CreateBlueSkill() const;
    SkillCasting* CreatePurpleSkill() const;
    SkillCasting* CreateGreenSkill() const;
    SkillCasting* CreateYellowSkill(engine::Node& parent) const;
    /// The object of the aimed level, hidden under `parent`. Null for a level that has no template.
    SkillCasting* CheckSkillEvent(const Templates& templates, engine::Node& parent) const;
    void StartSkill(SkillCasting* skill, engine::Vec2 scale = {1, 1}) const;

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
