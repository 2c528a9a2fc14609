/*
 * Carries a hero through its life in a run: placing, seeking, striking, being hurt, falling and
 * coming back. UpdateUnit records the home cell, and Reposition and Revive lead back to it. Search
 * chooses between marching and chasing, while the methods for striking, harm, death and revival
 * report what happened through Trigger, which passes it to the battle manager.
 */
#include "battle/units/hero_unit.h"

#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "battle/screens/ui_in_game.h"
#include "data/arithmetic.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "widgets/label.h"

namespace game {

using namespace Kelvarine;
using kIF_TYPE = BuffInfoData::kIF_TYPE;

REGISTER_COMPONENT(HeroUnit);
REGISTER_BATTLE_POOL(HeroUnit, Constants::kPREFAB_UNIT_HERO, 5);

namespace {

/// A hero this near its home row marches straight on, so the party advances as a line.
constexpr int kMARCH_ROWS = 2;
// Percent of its health with which a hero comes back.
constexpr int kREVIVE_HP_MIN = 30;
constexpr int kREVIVE_HP_MAX = 70;

}  // namespace

void HeroUnit::UpdateUnit(Row<HeroInfoData> data, int row, int col) {
    const int index = data->INDEX;
    BaseUnit::UpdateUnit(std::move(data), row, col, kUNIT_TYPE::Hero);
    InGameManager::Instance().AddBuffSkill(m_ListOfBuffDelayDatas, index, kIF_TYPE::EnterWave);
    InGameManager::Instance().AddBuffSkill(m_ListOfBuffDelayDatas, index, kIF_TYPE::RepeatDelay);
    // Must be set before Reposition below, which copies it back into the current cell.
    m_FirstMatrix = GetMatrixData();

    ShowAsGhost(false);
    LoadAnimationController(std::string(EnumName(static_cast<kHERO>(index))) + "Controller");
    // Heroes count from 1 and colours from 0, so hero 3 takes entry 2. An index beyond the list
    // leaves the shadow's colour alone.
    if (index >= 1 && index <= std::ssize(kSHADOW_COLORS)) m_SpriteOfShadow->color = kSHADOW_COLORS[index - 1];
    Reposition();
}

void HeroUnit::DisposeObject() {
    // UpdateUnit does not reset these values, so they would otherwise carry over into the hero's
    // next use.
    ClearWaveAbilities();
    m_ListOfBuffDelayDatas.clear();
    BaseUnit::DisposeObject();
}

void HeroUnit::Hide() {
    BaseUnit::Hide();
    DisposeArousal();
}

void HeroUnit::Reposition() {
    if (!IsAlive()) return;
    m_IsFirstAttack = false;
    GetMatrixData() = m_FirstMatrix;
    BaseUnit::Reposition(m_FirstMatrix);
    SetState(kSTATE::Ready);
    // Hide puts out the arousal effect but leaves its time, so whatever remains lights it again
    // here. With none left, the call does nothing.
    EnableArousalMode(m_Data->ArousalTime);
    RandomIdleSpeed();
    Show();
}

void HeroUnit::Revive() {
    // Ending the ghost leaves the hero Dead, so it passes the next test and shares the path below.
    if (IsGhost()) EndGhostMode();
    if (IsNotState(kSTATE::Dead)) return;

    RaiseFromDead();
    const int percent = Random::Int(kREVIVE_HP_MIN, kREVIVE_HP_MAX);
    // A draw of 50 with a MaxHp of 80 brings the hero back with 40.
    m_Data->Hp = PercentOf(static_cast<float>(percent), static_cast<float>(m_Data->MaxHp));
    ShowAsGhost(false);
    Reposition();
    // Whoever has stepped onto the home cell meanwhile keeps it, and the hero walks in to the nearest free one.
    ClaimCell(FindCellNear(m_FirstMatrix));

    const Vec2 place = GetNode().LocalPosition();
    const UIInGame* battle = GameManager::Instance().GetObject<UIInGame>();
    // Without a battle screen the walk starts and ends on the same spot.
    SetMovePosition(battle ? battle->StartingPoint()->LocalPosition() : place, place, kSTATE::Revive);
    Trigger(kIF_TYPE::Revive);
}

void HeroUnit::Search() {
    if (IsState(kSTATE::Freeze)) return;
    m_Target = FindTarget();
    if (!m_Target) return SetState(kSTATE::ReSearch);

    const MatrixData cell = GetMatrixData();
    // From home row 9, a hero on row 7 is two rows away and still heads straight for row 6; on row
    // 6 it is three away and changes to Move.
    if (std::abs(m_FirstMatrix.ROW - cell.ROW) > kMARCH_ROWS) return SetState(kSTATE::Move);
    ClearPath();
    AddPath(cell.ROW - 1, cell.COL);
    if (IsState(kSTATE::Move)) PlayFootsteps();
}

void HeroUnit::PlayAttackSound() {
    PlayEffect(Random::Int(0, 1) == 0 ? kSOUND_EFFECT::HeroAttack : kSOUND_EFFECT::HeroAttack2);
}

void HeroUnit::Attack() {
    // Without this, a target that someone else has killed would be struck again, and its death
    // reported below as this hero's.
    if (m_Target && m_Target->IsState(kSTATE::Dead)) return;
    BaseUnit::Attack();
    if (!IsAlive()) return;

    // Reads the old flag and sets it in one step, so the block runs once until Reposition clears
    // the flag.
    if (!std::exchange(m_IsFirstAttack, true)) {
        Trigger(kIF_TYPE::FirstAttack);
        if (!DataManager::Instance().GetUserData().TUTORIAL) {
            GameManager::Instance().Push<UITutorialHand>(Constants::kPREFAB_UI_TUTORIAL_HAND);
        }
    }
    if (m_Target && m_Target->IsState(kSTATE::Dead)) Trigger(kIF_TYPE::EnemyDead);
}

void HeroUnit::Damage(int damage) {
    if (!IsAlive()) return;
    const int before = m_Data->Hp;
    BaseUnit::Damage(damage);
    if (!m_Data) return;

    // A mark fires as it is crossed: a blow from 60 to 15 sets off both, and the next, from 15 to
    // 5, neither. Both values are copied, so a buff fired for the first mark cannot change the
    // test for the second.
    const auto hasFallenTo = [before, after = m_Data->Hp](int hp) { return before > hp && after <= hp; };
    if (hasFallenTo(Constants::kVALUE_HERO_BUFF_LESS_THAN_20_HEALTH)) Trigger(kIF_TYPE::LessThan20Health);
    if (hasFallenTo(Constants::kVALUE_HERO_BUFF_LESS_THAN_50_HEALTH)) Trigger(kIF_TYPE::LessThan50Health);
}

void HeroUnit::Dead() {
    m_Data->GhostTime = 0;
    BaseUnit::Dead();
    m_RootOfHP->SetActive(false);
    if (GetUnitIndex() == static_cast<int>(kHERO::Red)) InGameManager::Instance().DisposeUnit(kUNIT_TYPE::HeroSummon);
    ClearWaveAbilities();
    PlayEffect(kSOUND_EFFECT::HeroDead);
    GameManager::Instance().SendObject<UIInGameSkill>(kINGAME_SKILL_NOTIFY::DeadHero, this);
}

void HeroUnit::DeadAndHide() {
    // A hero raised since its fall, as a ghost for example, is no longer Dead and must stay in
    // sight. Hiding comes before the triggers, so a buff that shows the hero again has the last
    // word.
    if (IsNotState(kSTATE::Dead)) return;
    Hide();
    Trigger(kIF_TYPE::Dead);
    Trigger(kIF_TYPE::OtherHeroDead);
}

void HeroUnit::UpdateHpGuage() {
    BaseUnit::UpdateHpGuage();
    if (m_Data) m_LabelOfHP->text = std::to_string(m_Data->Hp);
}

void HeroUnit::ShowAsGhost(bool isGhost) {
    m_RootOfHP->SetActive(!isGhost);
    m_Widget->alpha = isGhost ? kGHOST_ALPHA : 1;
}

}  // namespace game
