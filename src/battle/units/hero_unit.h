#pragma once

#include "battle/units/base_unit.h"
#include "data/records/skill_records.h"

namespace widgets {
class Label;
class Widget;
}  // namespace widgets

namespace game {

/// One of the player's five heroes. It marches up from its home cell before it gives chase, returns there for every
/// wave, and tells the buff pipeline of everything that happens in its life.
class HeroUnit final : public BaseUnit {
public:
    // ---- Life and fighting (hero_unit.cpp)

    /// The cell becomes the hero's home for the run.
    void UpdateUnit(Row<HeroInfoData> data, int row, int col);
    void DisposeObject() override;
    void Hide() override;
    MatrixData GetFirstMatrixData() const { return m_FirstMatrix; }

    /// Back to the home cell, Ready. Marking that cell is up to the caller.
    void Reposition();
    /// Has a hero who is dead, or a ghost, walk back in with part of its health: home, or beside it when another unit
    /// stands there.
    void Revive();

    void Search() override;
    void Damage(int damage) override;
    void DeadAndHide() override;
    void UpdateHpGuage() override;

    // ---- Modes, wave abilities and buffs (hero_unit_buffs.cpp)

    /// Attacks at double speed for so many seconds.
    void EnableArousalMode(float time);
    /// Fights on for so many seconds, out of the enemies' sight, and then lies dead. It rises where it fell, and steps
    /// aside if another unit stands there.
    void EnableGhostMode(float time);

    /// A wave ability fires now and at the start of every later wave, until the hero dies. 0 is none.
    void EnableMeteorMode(int value);
    void EnableBigPoisonMode(int value);
    void EnableShieldMode(int value);
    /// A new wave has started: winds up the once-a-wave buffs again, and fires the wave abilities.
    void ResetBuffSkill();

    /// Fires a buff that is a spell: one of the hero's colour buffs, or a relic that casts its skill.
    void ActuationBuff(const BuffInfoData& data);

private:
    void FrameStep() override;
    void PlayAttackSound() override;
    void Attack() override;
    void Dead() override;

    void Trigger(BuffInfoData::kIF_TYPE type);
    void ShowAsGhost(bool isGhost);
    void StepTimedBuffs();
    void EndGhostMode();
    void DisposeArousal();
    void ClearWaveAbilities();
    void AimColorBuff(const BuffInfoData& data);
    void CastColorBuff(const BuffInfoData& data, int targetId, engine::Vec2 position);

    float kGHOST_ALPHA = 0.5f;
    std::vector<engine::Color> kSHADOW_COLORS;  // in the order of kHERO
    engine::Ref<widgets::Sprite> m_SpriteOfShadow;
    engine::Ref<engine::Node> m_RootOfHP;
    engine::Ref<widgets::Label> m_LabelOfHP;
    engine::Ref<widgets::Widget> m_Widget;

    MatrixData m_FirstMatrix;
    bool m_IsFirstAttack = false;  // it has struck in this wave
    Kelvarine::Lease<Kelvarine::SObject> m_Arousal;
    int m_MeteorValue = 0;
    int m_BigPoisonValue = 0;
    int m_ShieldValue = 0;
    std::vector<BuffDelayData> m_ListOfBuffDelayDatas;

    BOOST_DESCRIBE_CLASS(HeroUnit, (BaseUnit), (), (),
                         (kGHOST_ALPHA, kSHADOW_COLORS, m_SpriteOfShadow, m_RootOfHP, m_LabelOfHP, m_Widget))
};

}  // namespace game
