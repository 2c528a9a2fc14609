/*
 * Starts skills and turns their contacts into damage and toxicity. SkillTrigger borrows the row
 * from its SkillEvent while SkillTriggerEvent holds its own, and both pass it to HitWithSkill.
 * Disposal clears the row and HitWithSkill ignores a null one, so a contact that comes after it
 * has no effect.
 */
#include "battle/skills/skill_casting.h"

#include <algorithm>

#include "battle/effects/targeting.h"
#include "battle/manager/in_game_manager.h"
#include "battle/units/enemy_unit.h"
#include "data/arithmetic.h"
#include "data/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/scene/collider.h"
#include "engine/scene/register.h"

namespace game {
namespace {

/// The one rule by which every skill hurts: each of its stats is a percentage of its hero's base stat.
void HitWithSkill(Row<SkillInfoData> skill, engine::Collider& other) {
    using enum SkillStatData::kTYPE;
    const Kelvarine::Lease<EnemyUnit> enemy = GetTouchedEnemy(other);
    if (!skill || !enemy) return;

    const auto& manager = InGameManager::Instance();
    const float base = manager.GetHeroBaseStat(skill->HERO_INDEX);
    const float talent = manager.GetTalentValue(TalentInfoData::kTYPE::Magic);
    const auto bonus = static_cast<float>(manager.GetHeroAddMagicAttack(skill->HERO_INDEX));

    ToxicityData poison;
    for (const SkillStatData& stat : skill->INFO) {
        const float rate = GetSkillUpgrade(*skill, stat.TYPE) + stat.VALUE;
        // With talent 10, rate 50, bonus 5 and a base of 200, the hit is 65 percent of 200, or
        // 130. The enemy is tested again in case an earlier hit in this loop ended it.
        if (stat.TYPE == MagicAttck && enemy) enemy->Damage(PercentOf(talent + rate + bonus, base));
        if (stat.TYPE == Toxicity) poison.VALUE = PercentOf(rate, base);
        // The duration is taken as it stands, without the upgrade that the other stats get.
        if (stat.TYPE == ToxicityDuration) poison.DURATION = stat.VALUE;
    }
    // Applied after the loop, because strength and duration are separate stats that may come in
    // either order. One without the other poisons nobody.
    if (enemy && poison.VALUE != 0 && poison.DURATION != 0) enemy->AddToxicity(poison);
}

}  // namespace

REGISTER_COMPONENT(SkillTrigger);

float GetSkillUpgrade(const SkillInfoData& skill, SkillStatData::kTYPE type) {
    const auto step = std::ranges::find(skill.UPGRADE, type, &SkillStatData::TYPE);
    if (step == skill.UPGRADE.end()) return 0;
    // A step of 5 at skill level 3 adds 15; a stat without a step adds 0.
    return step->VALUE * static_cast<float>(DataManager::Instance().GetSkillLevel(skill.HERO_INDEX, skill.INDEX, true));
}

void SkillCasting::DisposeObject() {
    m_Data = nullptr;
    ReturnToPool();
}

void SkillEvent::UpdateData(Row<SkillInfoData> data) {
    m_Data = std::move(data);
    m_Animation->Play();
    // A pooled skill may come back with its collider still on, and would then hit before its clip
    // reaches the blow.
    if (m_Collider) m_Collider->SetEnabled(false);
    Show();
}

void SkillTrigger::OnContactEnter(engine::Collider& other) {
    HitWithSkill(m_SkillEvent->GetData(), other);
}

void SkillTriggerEvent::DisposeObject() {
    m_Data = nullptr;
    ReturnToPool();
}

void SkillTriggerEvent::OnContactEnter(engine::Collider& other) {
    HitWithSkill(m_Data, other);
}

}  // namespace game
