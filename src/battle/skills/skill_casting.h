#pragma once

#include "data/records/skill_records.h"
#include "data/rows.h"
#include "framework/core/s_object.h"

namespace engine {
class Animation;
}

namespace game {

/// What a cast puts on the field. Its maker places and scales it, and then starts it; its clip disposes it.
class SkillCasting : public Kelvarine::SObject {
public:
    virtual void UpdateData(Row<SkillInfoData> data) = 0;
    void DisposeObject() override;
    const Row<SkillInfoData>& GetData() const { return m_Data; }

protected:
    Row<SkillInfoData> m_Data;

    BOOST_DESCRIBE_CLASS(SkillCasting, (Kelvarine::SObject), (), (), ())
};

/// A skill that plays out where it was cast. Its clip switches the collider on at the moment of the blow.
class SkillEvent : public SkillCasting {
public:
    void UpdateData(Row<SkillInfoData> data) override;

private:
    engine::Ref<engine::Animation> m_Animation;
    engine::Ref<engine::Collider> m_Collider;  // optional

    BOOST_DESCRIBE_CLASS(SkillEvent, (SkillCasting), (), (), (m_Animation, m_Collider))
};

/// Sits beside a collider in a SkillEvent's template, and hits with that skill's row.
class SkillTrigger final : public engine::Component {
public:
    void OnContactEnter(engine::Collider& other) override;

private:
    engine::Ref<SkillEvent> m_SkillEvent;

    BOOST_DESCRIBE_CLASS(SkillTrigger, (engine::Component), (), (), (m_SkillEvent))
};

/// A blow that a skill leaves behind. It carries the row itself, since it may outlast the skill.
class SkillTriggerEvent : public Kelvarine::SObject {
public:
    virtual void UpdateTriggerData(Row<SkillInfoData> data) { m_Data = std::move(data); }
    void DisposeObject() override;
    void OnContactEnter(engine::Collider& other) override;

private:
    Row<SkillInfoData> m_Data;

    BOOST_DESCRIBE_CLASS(SkillTriggerEvent, (Kelvarine::SObject), (), (), ())
};

/// What the upgrades that the player bought for a skill add to that stat of it.
float GetSkillUpgrade(const SkillInfoData& skill, SkillStatData::kTYPE type);

}  // namespace game
