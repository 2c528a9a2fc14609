/*
 * Shows a hero's skill as a mark and casts it where the mark stands. UpdateSkill stores the row on
 * which the rest depends; Actuation chooses the kind of cast by its HERO_INDEX, and
 * CheckSkillEvent the template by its INDEX. Red puts warriors on free grid cells, while the other
 * colours take a SkillCasting from the pool, which StartSkill leaves on the field and starts.
 * DisposeObject drops the row, after which Actuation refuses.
 */
#include "battle/skills/skill_mark.h"

#include "battle/effects/placement.h"
#include "battle/grid/path_finder.h"
#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "battle/screens/ui_in_game.h"
#include "battle/skills/skill_casting.h"
#include "battle/units/hero_summon.h"
#include "data/arithmetic.h"
#include "data/constants.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/util_manager.h"
#include "lobby/display/sprite_manager.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace game {

using namespace Constants;
using namespace Kelvarine;

// The bare declaration is enough, as the type serves only as a key for HasKey.
class UIGameOver;

namespace {

constexpr auto kSOUND_BLUE_SKILL = "HERO1_SKILL_1";
constexpr auto kSOUND_PURPLE_SKILL = "HERO3_SKILL_1";

}  // namespace

REGISTER_COMPONENT(SkillMark);
REGISTER_BATTLE_POOL(SkillMark, kPREFAB_SKILL_MARK, 1);

void SkillMark::UpdateSkill(Row<SkillInfoData> data) {
    m_Data = std::move(data);
    // The mark is pooled, so the scale and the running tween of an earlier Green skill are cleared
    // for whichever colour comes next.
    GetNode().SetLocalScale({1, 1});
    m_TweenScale->SetEnabled(false);
    SpriteManager::Instance().UpdateSkillMark(*m_Sprite, m_Data->HERO_INDEX, m_Data->INDEX);
    // A Yellow skill leaves the sprite out on its circle, so it is brought back to the centre.
    m_Sprite->GetNode().SetLocalPosition({0, 0});

    // Comes after UpdateSkillMark, because the twin copies the atlas and sprite chosen there.
    if (IsColor(kHERO::Yellow)) ShowYellowTwin();
    if (IsColor(kHERO::Green)) m_TweenScale->Restart();
    Show();
}

void SkillMark::DisposeObject() {
    // The twin is only switched off, and the next Yellow skill on this mark uses it again.
    if (m_SpriteOfYellowTmp) m_SpriteOfYellowTmp->SetEnabled(false);
    m_Data = nullptr;
    ReturnToPool();
}

void SkillMark::FrameStep() {
    if (!IsColor(kHERO::Yellow)) return;
    // Both angles advance by the same step, so the two marks keep their distance on the circle.
    m_YellowAngle1 += kROTATE_SPEED;
    m_YellowAngle2 += kROTATE_SPEED;
    UpdateYellowMark();
}

void SkillMark::ShowYellowTwin() {
    if (!m_SpriteOfYellowTmp) {
        // Made once, under the same parent as the first sprite, so that both circle the same
        // centre.
        m_SpriteOfYellowTmp = &Node::Create("twin", m_Sprite->GetNode().Parent()).AddComponent<Sprite>();
    }
    m_SpriteOfYellowTmp->SetEnabled(true);
    m_SpriteOfYellowTmp->atlas = m_Sprite->atlas;
    m_SpriteOfYellowTmp->sprite = m_Sprite->sprite;
    // Follows the change of sprite, since the size is taken from the picture.
    m_SpriteOfYellowTmp->MakePixelPerfect();
    UpdateYellowMark();
}

void SkillMark::UpdateYellowMark() {
    m_Sprite->GetNode().SetLocalPosition(GetAnglePosition(m_YellowAngle1));
    m_SpriteOfYellowTmp->GetNode().SetLocalPosition(GetAnglePosition(m_YellowAngle2));
}

Vec2 SkillMark::GetAnglePosition(float angle) const {
    return GetClockPosition(kYELLOW_RADIUS, angle);
}

// False means that nothing was tried, for want of a row or because the game is over. True does not
// promise a result: a missing template or a full grid still plays the sound and sets off the buff.
bool SkillMark::Actuation() {
    if (!m_Data || GameManager::Instance().HasKey<UIGameOver>()) return false;

    switch (static_cast<kHERO>(m_Data->HERO_INDEX)) {
        case kHERO::Blue: StartSkill(CreateBlueSkill()); break;
        case kHERO::Red: CreateSummon(); break;
        case kHERO::Purple: StartSkill(CreatePurpleSkill()); break;
        // Passes on the scale that the mark has at this moment, so the size of the blow depends on
        // when it is cast.
        case kHERO::Green: StartSkill(CreateGreenSkill(), GetNode().LocalScale()); break;
        case kHERO::Yellow:
            // Each of the two casts starts from its own sprite, at the point of the circle that
            // sprite has reached.
            StartSkill(CreateYellowSkill(m_Sprite->GetNode()));
            StartSkill(CreateYellowSkill(m_SpriteOfYellowTmp->GetNode()));
            break;
    }
    PlayEffectSound();
    InGameManager::Instance().ActuationBuff(m_Data->HERO_INDEX, BuffInfoData::kIF_TYPE::MagicCast);
    return true;
}

SkillCasting* SkillMark::CreateBlueSkill() const {
    return CheckSkillEvent({kPREFAB_SKILL_BLUE_LEVEL_1, kPREFAB_SKILL_BLUE_LEVEL_2, kPREFAB_SKILL_BLUE_LEVEL_3,
                            kPREFAB_SKILL_BLUE_LEVEL_4, kPREFAB_SKILL_BLUE_LEVEL_5},
                           GetNode());
}

SkillCasting* SkillMark::CreatePurpleSkill() const {
    return CheckSkillEvent({kPREFAB_SKILL_PURPLE_LEVEL_1, kPREFAB_SKILL_PURPLE_LEVEL_2, kPREFAB_SKILL_PURPLE_LEVEL_3,
                            kPREFAB_SKILL_PURPLE_LEVEL_4, kPREFAB_SKILL_PURPLE_LEVEL_5},
                           GetNode());
}

SkillCasting* SkillMark::CreateGreenSkill() const {
    return CheckSkillEvent({kPREFAB_SKILL_GREEN_LEVEL_1, kPREFAB_SKILL_GREEN_LEVEL_2, kPREFAB_SKILL_GREEN_LEVEL_3,
                            kPREFAB_SKILL_GREEN_LEVEL_4, kPREFAB_SKILL_GREEN_LEVEL_5},
                           GetNode());
}

SkillCasting* SkillMark::CreateYellowSkill(Node& parent) const {
    return CheckSkillEvent({kPREFAB_SKILL_YELLOW_LEVEL_1, kPREFAB_SKILL_YELLOW_LEVEL_2, kPREFAB_SKILL_YELLOW_LEVEL_3,
                            kPREFAB_SKILL_YELLOW_LEVEL_4, kPREFAB_SKILL_YELLOW_LEVEL_5},
                           parent);
}

SkillCasting* SkillMark::CheckSkillEvent(const Templates& templates, Node& parent) const {
    // INDEX counts from 1, so 3 takes templates[2]. With five templates, 0 and 6 give null, which
    // StartSkill passes over.
    if (m_Data->INDEX < 1 || m_Data->INDEX > std::ssize(templates)) return nullptr;
    return GetPoolObject<SkillCasting>(templates[m_Data->INDEX - 1], &parent);
}

void SkillMark::StartSkill(SkillCasting* skill, Vec2 scale) const {
    if (!skill) return;
    LeaveOnField(*skill);
    skill->GetNode().SetLocalScale(scale);
    // Comes last, because the Blue and Purple skills read their node's position as they start, and
    // it must be the one on the field by then.
    skill->UpdateData(m_Data);
}

void SkillMark::CreateSummon() const {
    auto& manager = InGameManager::Instance();
    auto& grid = PathFinder::Instance();
    const UIInGame* battle = GameManager::Instance().GetObject<UIInGame>();

    const Vec2 position = UtilManager::Instance().GetObjectPosition(GetNode());
    auto aim = grid.GetMatrix(position.x, position.y);
    // A mark that lies outside the grid falls back on its hero's own cell.
    if (!aim) aim = manager.GetHeroMatrix(m_Data->HERO_INDEX);
    if (!aim || !battle) return;

    // Warriors stay until the wave ends. Without a limit a party that casts at every charge would fill the grid, and
    // leave nobody a way to the last enemy.
    int standing = manager.CheckUnitOfNotState(kUNIT_TYPE::HeroSummon, kUNIT_STATE::Dead);
    // Each pass goes through all the stats, so two passes over three stats would call up to six
    // warriors, unless the limit ends it sooner.
    for (int pass = 0; pass < kVALUE_RED_SKILL_SUMMON_COUNT; ++pass) {
        for (const SkillStatData& stat : m_Data->INFO) {
            if (standing >= kVALUE_RED_SKILL_SUMMON_MAX) return;
            // Each summon takes its cell at once, so the same search finds the next nearest for the one after it.
            const auto cell = grid.FindEmptyTile(*aim);
            const auto data = CreateSummonData(ToInt(stat.VALUE));
            // Only this warrior is left out; a later stat may still name a valid unit.
            if (!cell || !data) continue;

            auto* summon = PoolManager::Instance().Pop<HeroSummon>(battle->UnitParent());
            // The warrior gets its data and cell before the manager learns of it.
            summon->UpdateUnit(data, cell->ROW, cell->COL);
            manager.AddUnit(summon);
            ++standing;
        }
    }
}

// Builds a fresh row for one warrior from its hero's base stat, or returns null for an unknown
// unit. Attack speed is copied as it is, while health and attack are scaled.
Row<HeroInfoData> SkillMark::CreateSummonData(int index) const {
    using enum SkillStatData::kTYPE;
    const auto& manager = InGameManager::Instance();
    const auto unit = manager.GetSummonUnitData(index);
    if (!unit) return nullptr;

    const float base = manager.GetHeroBaseStat(m_Data->HERO_INDEX);
    auto data = std::make_shared<HeroInfoData>();
    data->INDEX = m_Data->INDEX;
    data->ATTACK_SPEED = unit->ATTACK_SPEED;
    // With an upgrade of 10, an HP_RATE of 40 and a base of 300, the warrior has 50 percent of
    // 300, or 150. Both fields get the same value, so it starts at full health.
    data->Hp = data->MaxHp = PercentOf(GetSkillUpgrade(*m_Data, SummonB) + unit->HP_RATE, base);
    data->Attack = PercentOf(GetSkillUpgrade(*m_Data, SummonA) + unit->ATTACK_RATE, base);
    return data;
}

/// The other colours are heard when they strike.
void SkillMark::PlayEffectSound() const {
    if (IsColor(kHERO::Blue)) PlayEffect(kSOUND_BLUE_SKILL);
    if (IsColor(kHERO::Purple)) PlayEffect(kSOUND_PURPLE_SKILL);
}

}  // namespace game
