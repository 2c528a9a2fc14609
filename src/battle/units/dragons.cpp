#include "battle/units/dragons.h"

#include "battle/effects/boss_shield.h"
#include "battle/effects/placement.h"
#include "battle/effects/shots.h"
#include "battle/manager/battle_pools.h"
#include "data/constants.h"
#include "engine/animation/animator.h"
#include "engine/scene/register.h"
#include "framework/sound/sound_manager.h"
#include "widgets/panel.h"
#include "widgets/tween.h"

namespace game {

using engine::Vec2;
using Kelvarine::kSOUND_EFFECT;

REGISTER_COMPONENT(EnemyDragon);
REGISTER_COMPONENT(EvilDragon);

REGISTER_BATTLE_POOL(EnemyDragon, Constants::kPREFAB_UNIT_DRAGON_ENEMY, 1);
REGISTER_BATTLE_POOL(EvilDragon, Constants::kPREFAB_UNIT_DRAGON_EVIL, 1);

namespace {

/// A breath: so many balls, the first 45° to the right and each next one a step further left.
struct Fan {
    int balls;
    float step;  // degrees

    /// A unit vector, for a fan that opens upward.
    Vec2 Heading(int ball) const { return GetClockPosition(1, 45 - step * static_cast<float>(ball)); }
};

constexpr Fan kENEMY_FAN{20, 5};
constexpr Fan kALLIED_FAN{7, 15};

/// Off the screen, where the flight begins.
void Withdraw(widgets::TweenPosition& flight) {
    flight.SetEnabled(false);
    flight.GetNode().SetLocalPosition(flight.from);
}

/// A dragon holds its fire until it has landed.
kUNIT_STATE StateDuring(const widgets::TweenPosition& flight) {
    return flight.IsEnabled() ? kUNIT_STATE::ReSearch : kUNIT_STATE::Attack;
}

}  // namespace

// ---- The enemy's

void EnemyDragon::UpdateUnit(Row<EnemyInfoData> data, int row, int col) {
    BaseUnit::UpdateUnit(std::move(data), row, col, kUNIT_TYPE::Enemy);
    m_Animator->GetNode().SetActive(false);
}

void EnemyDragon::DisposeObject() {
    Withdraw(*m_TweenPosition);
    EnemyUnit::DisposeObject();
}

void EnemyDragon::Search() {
    if (!IsAlive()) return;

    // Not "is Ready": a stun may come before the wave's first search, and must not cost the dragon its entrance.
    if (engine::Node& figure = m_Animator->GetNode(); !figure.IsActiveSelf()) {
        figure.SetActive(true);
        m_TweenPosition->Restart();
        BossShield::RaiseWall(GetNode());
    }
    SetState(StateDuring(*m_TweenPosition));
}

void EnemyDragon::PlayAttackSound() {
    Kelvarine::PlayEffect(kSOUND_EFFECT::Dragon);
}

void EnemyDragon::Attack() {
    PlayAttackSound();
    const Vec2 mouth = m_TransOfFire->WorldPosition();
    for (int i = 0; i < kENEMY_FAN.balls; ++i) {
        const Vec2 downward = kENEMY_FAN.Heading(i) * Vec2{1, -1};
        if (auto* ball = PopOnField<EnemyDragonBall>(*m_TransOfFire))
            ball->UpdateBullet(mouth + downward, m_Data->Attack);
    }
}

// ---- The player's

void EvilDragon::UpdateUnit() {
    auto data = std::make_shared<HeroInfoData>();
    data->INDEX = 1;
    data->ATTACK_SPEED = kATTACK_SPEED;
    BaseUnit::UpdateUnit(std::move(data), -1, -1, kUNIT_TYPE::EvilDragon);
    GetNode().SetLocalPosition(Vec2{0});
    Reposition();
}

void EvilDragon::DisposeObject() {
    Withdraw(*m_TweenPosition);
    BasePet::DisposeObject();
}

void EvilDragon::Reposition() {
    if (!IsAlive()) return;
    SetState(kSTATE::Ready);
    Withdraw(*m_TweenPosition);
    m_Panel->depth = Constants::kPREFAB_DEPTH_UNIT_MAX;
    Show();
}

void EvilDragon::Search() {
    if (IsState(kSTATE::Ready)) m_TweenPosition->Restart();
    SetState(StateDuring(*m_TweenPosition));
}

void EvilDragon::PlayAttackSound() {
    Kelvarine::PlayEffect(kSOUND_EFFECT::Dragon);
}

void EvilDragon::Attack() {
    PlayAttackSound();
    // The headings serve as points of the world: on an arc around the field's middle, beyond its far end.
    for (int i = 0; i < kALLIED_FAN.balls; ++i) {
        if (auto* ball = PopOnField<EvilDragonBall>(*m_TransOfFire)) ball->UpdateBullet(kALLIED_FAN.Heading(i));
    }
}

}  // namespace game
