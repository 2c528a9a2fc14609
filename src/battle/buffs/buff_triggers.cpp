/*
 * Holds the buffs that strike by contact, and the pooled kinds that differ only in template.
 * UpdateData stores the damage and shows the object; OnContactEnter later hands that same figure
 * to each enemy touched. The animation variant begins with its collider off, so it can touch
 * nobody until its clip says so.
 */
#include "battle/buffs/buff_triggers.h"

#include "battle/effects/battle_kind.h"
#include "battle/effects/particle_effects.h"
#include "battle/effects/targeting.h"
#include "battle/units/enemy_unit.h"
#include "engine/scene/collider.h"

namespace game {

using namespace Constants;

DEFINE_BATTLE_KIND(BlueBuffSkill1, BaseBuffAnimationTrigger, kPREFAB_BUFF_BLUE_LEVEL_1, 1);
DEFINE_BATTLE_KIND(GreenBuffSkill1, BaseBuffAnimationTrigger, kPREFAB_BUFF_GREEN_LEVEL_1, 1);
DEFINE_BATTLE_KIND(YellowBuffSkill2, BaseBuffAnimationTrigger, kPREFAB_BUFF_YELLOW_LEVEL_2, 1);

DEFINE_BATTLE_KIND(BlueBuffSkill3Sub, BaseBuffAnimationTrigger, kPREFAB_BUFF_BLUE_LEVEL_3_SUB, 1);
DEFINE_BATTLE_KIND(GreenBuffSkill2Sub, BaseBuffAnimationTrigger, kPREFAB_BUFF_GREEN_LEVEL_2_SUB, 1);
DEFINE_BATTLE_KIND(YellowBuffSkill1Sub, BaseBuffAnimationTrigger, kPREFAB_BUFF_YELLOW_LEVEL_1_SUB, 1);

DEFINE_BATTLE_KIND(BlueBuffSkill5, FallingBuff, kPREFAB_BUFF_BLUE_LEVEL_5, 1);
DEFINE_BATTLE_KIND(RedBuffSkill5, FallingBuff, kPREFAB_BUFF_RED_LEVEL_5, 1);
DEFINE_BATTLE_KIND(PurpleBuffSkill5, FallingBuff, kPREFAB_BUFF_PURPLE_LEVEL_5, 1);
DEFINE_BATTLE_KIND(GreenBuffSkill5, FallingBuff, kPREFAB_BUFF_GREEN_LEVEL_5, 1);
DEFINE_BATTLE_KIND(YellowBuffSkill5, FallingBuff, kPREFAB_BUFF_YELLOW_LEVEL_5, 1);

void ColorBuff::UpdateData(int damage) {
    m_Damage = damage;
    Show();
}

void BaseBuffTrigger::OnContactEnter(engine::Collider& other) {
    if (EnemyUnit* enemy = GetTouchedEnemy(other)) enemy->Damage(m_Damage);
}

void BaseBuffAnimationTrigger::UpdateData(int damage) {
    // Must come before the base call, which shows the object: a copy from the pool may still have
    // the collider on.
    m_Collider->SetEnabled(false);
    BaseBuffTrigger::UpdateData(damage);
}

void BaseBuffAnimationTrigger::OnContactEnter(engine::Collider& other) {
    // Zero is what DropHarmlessRock passes. Without this test the enemies touched would still get
    // a Damage call.
    if (m_Damage != 0) BaseBuffTrigger::OnContactEnter(other);
}

void FallingBuff::__Show_Rock__() {
    if (Rock* rock = PopOnField<Rock>(GetNode())) rock->Show();
}

}  // namespace game
