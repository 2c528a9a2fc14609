#pragma once

#include "data/rows.h"
#include "framework/core/s_object.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {

using namespace Kelvarine;

class SkillMark;
struct SkillInfoData;

/// One hero's button. It charges the hero's skill a level for each full gauge, and casts it where the player drags it
/// or, on auto, by itself. While the hero is down, the gauge counts toward the revive instead.
class UIInGameSkillSlot final : public SObject {
public:
    enum class kTYPE { Lock, Skill, Revive };

    /// The level at which nothing is charged.
    static constexpr int kPREPARING_SKILL_INDEX = 0;

    /// The button starts fully charged, paused and manual.
    void UpdateUI(int heroIndex);
    void DisposeObject() override;

    int GetHeroIndex() const;
    int GetSkillLevel() const { return m_CurrentLevel; }
    bool IsFullyCharged() const { return m_CurrentLevel == m_MaxLevel; }
    kTYPE GetType() const { return m_Type; }
    /// Whether a press would begin an aim.
    bool CanAim() const { return m_Type == kTYPE::Skill && IsCharged() && !m_IsPause && !m_IsAuto; }

    void SetPause(bool isPause);
    void SetAuto(bool isAuto) { m_IsAuto = isAuto; }
    void SetReviveTime(float time);
    /// A countdown that this uses up ends on the next frame.
    void DecreaseCooldown(float time);
    void ResetSkillLevel();
    /// On a fallen hero's button this also brings the countdown to its end.
    void SkillFullCharing();
    void ActuationAutoSkill();
    /// Drops the aim, and keeps the charge.
    void CancelSkill();

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;

private:
    void FrameStep() override;
    void UpdateCoolDownTime();
    void UpdateReviveTime();
    void StartCountdown(float seconds);
    /// Gives true when the gauge is full.
    bool AdvanceCountdown();
    float GetNextCoolDown() const;
    bool IsCharged() const { return m_CurrentLevel != kPREPARING_SKILL_INDEX; }
    Row<SkillInfoData> FindSkill(int level) const;
    Row<SkillInfoData> GetCurrentSkillData() const { return FindSkill(m_CurrentLevel); }
    void CastAtMark();

    void UpdateLock();
    void UpdateLevel();
    void ShowWaitingHero();
    void UpdateGauge();

    float kREVIVE_OR_LOCK_WIDGET_ALPHA = 0.7f;
    Vec2 kBLUE_SCALE{3.5f};
    Vec2 kDEFAULT_SCALE{3};
    float kCORRECTION_SKILL_COORDINATE = 10;  // pixels by which the mark rides above the finger
    std::vector<Color> kHERO_COLORS;          // of a charged button, in the heroes' order
    Ref<Node> m_TransOfBody;
    Ref<Sprite> m_SpriteOfBG;
    Ref<Sprite> m_SpriteOfGauge;
    Ref<Sprite> m_SpriteOfBar;
    Ref<Sprite> m_SpriteOfIcon;
    Ref<Sprite> m_SpriteOfOwner;
    Ref<Sprite> m_SpriteOfLock;
    Ref<Label> m_LabelOfLevel;
    Ref<Label> m_LabelOfRevive;
    Ref<Node> m_RootOfChargingEffect;
    Ref<Node> m_RootOfReady;

    Rows<SkillInfoData> m_ListOfSkill;
    Lease<SkillMark> m_SkillMark;
    kTYPE m_Type = kTYPE::Lock;
    int m_CurrentLevel = kPREPARING_SKILL_INDEX;
    int m_MaxLevel = 0;
    float m_Duration = 0;
    float m_Time = 0;  // seconds left
    bool m_IsTouchSkill = false;
    bool m_IsPause = false;
    bool m_IsAuto = false;

    BOOST_DESCRIBE_CLASS(UIInGameSkillSlot, (SObject), (), (),
                         (kREVIVE_OR_LOCK_WIDGET_ALPHA, kBLUE_SCALE, kDEFAULT_SCALE, kCORRECTION_SKILL_COORDINATE,
                          kHERO_COLORS, m_TransOfBody, m_SpriteOfBG, m_SpriteOfGauge, m_SpriteOfBar, m_SpriteOfIcon,
                          m_SpriteOfOwner, m_SpriteOfLock, m_LabelOfLevel, m_LabelOfRevive, m_RootOfChargingEffect,
                          m_RootOfReady))
};

}  // namespace game
