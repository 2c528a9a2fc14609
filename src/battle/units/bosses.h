#pragma once

#include "battle/units/enemy_unit.h"

namespace game {

/// The moves that the bosses share. Each boss is an enemy with one rule of its own; the fifth is in dragons.h.
class EnemyBoss : public EnemyUnit {
protected:
    static constexpr std::string_view kSPRITE_PREFIX = "boss";

    /// Plays a clip with frames of its own. No blow cuts it short; its end event must call __Update_Idle_Sprites__.
    void PlayRite(kSPRITE_STATE frames, std::string_view trigger);
    /// The search of a boss that never walks: any foe will do, in reach or not.
    void AimFromAfar();
    /// Has a BossStrike of that class come down on the target.
    template <class T>
    void StrikeTarget();

    /// Leaves a rift behind, and waits out of sight on a random free cell until that closes.
    void Vanish();
    /// The rift has closed, and the boss still lives.
    virtual void Teleport() { Show(); }

    BOOST_DESCRIBE_CLASS(EnemyBoss, (EnemyUnit), (), (), ())
};

/// The assassin. It hunts like a knight, but is somewhere else after every blow.
class EnemyBoss1 final : public EnemyBoss {
public:
    void __Update_Idle_Sprites__() override;

private:
    void PlayAttackSound() override;
    void Teleport() override;

    BOOST_DESCRIBE_CLASS(EnemyBoss1, (EnemyBoss), (), (), ())
};

/// The golem. It walls itself in as the wave starts, so that only skills reach it, and sends earthquakes across.
class EnemyBoss2 final : public EnemyBoss {
public:
    void UpdateUnit(Row<EnemyInfoData> data, int row, int col) override;
    void Search() override;
    void __End_Shield_Animation__();

private:
    static constexpr std::string_view kTRIGGER_SHIELD = "Shield";

    void PlayAttackSound() override;
    void Attack() override;
    bool IsAttackArea() override { return true; }

    bool m_IsFirstAction = false;

    BOOST_DESCRIBE_CLASS(EnemyBoss2, (EnemyBoss), (__End_Shield_Animation__), (), ())
};

/// The pharaoh. It calls lightning on whoever comes close, and reinforcements as its health falls.
class EnemyBoss3 final : public EnemyBoss {
public:
    void Search() override;
    void Damage(int damage) override;
    void __End_Summon_Animation__();

private:
    static constexpr std::string_view kTRIGGER_SUMMON = "Summon";

    void OnBind(engine::Binder& binder) override;
    void Attack() override;

    void CallReinforcements();
    int ToPercent(int hp) const;

    /// Percentages of its health. A blow that starts or ends on one counts as crossing it.
    std::vector<int> m_ListOfSummonCondition;
    /// The formations of which one comes each time.
    std::vector<int> m_ListOFSummonPattern;

    BOOST_DESCRIBE_CLASS(EnemyBoss3, (EnemyBoss), (__End_Summon_Animation__), (),
                         (m_ListOfSummonCondition, m_ListOFSummonPattern))
};

/// The shaman. It keeps slipping away, heals the weakest of its side by its attack, in percent, for as long as it has
/// company, and strikes only at those who touch it.
class EnemyBoss4 final : public EnemyBoss {
public:
    void UpdateUnit(Row<EnemyInfoData> data, int row, int col) override;
    void Search() override;
    void OnContactEnter(engine::Collider& other) override;
    void __End_Heal_Animation__();

private:
    static constexpr std::string_view kTRIGGER_HEAL = "Heal";

    void PhysicsStep() override;

    // Seconds between two of each, and since the last.
    float kTELEPORT_TIME = 2;
    float kHEAL_TIME = 0.5f;
    float m_TeleportTime = 0;
    float m_HealTime = 0;

    BOOST_DESCRIBE_CLASS(EnemyBoss4, (EnemyBoss), (__End_Heal_Animation__), (), (kTELEPORT_TIME, kHEAL_TIME))
};

}  // namespace game
