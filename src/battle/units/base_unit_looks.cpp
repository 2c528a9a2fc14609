/*
 * Turns a unit's type, data and state into what is seen: the frames of its sprites, its health
 * gauge, facing, depth, effects and animation. The public UpdateSprites chooses idle, attack or
 * dead frames from the state, and the protected one builds their names and loads the atlas.
 * UpdateAnimation triggers a clip and then refreshes the frames, so the state should be set before
 * it is called. The prefix last used is remembered for the return to idle after an attack.
 */
#include <fmt/core.h>

#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "battle/units/base_unit.h"
#include "data/constants.h"
#include "engine/core/random.h"
#include "framework/resources/resource_manager.h"

namespace game {

using namespace Kelvarine;

namespace {

constexpr float kHP_GAUGE_HEIGHT = 5;

std::string_view EnemyAtlasPath(kCLASS_TYPE classType) {
    switch (classType) {
        case kCLASS_TYPE::Knight: return "Atlas/EnemyKnight";
        case kCLASS_TYPE::Archer: return "Atlas/EnemyArcher";
        case kCLASS_TYPE::Wizard: return "Atlas/EnemyWizard";
        case kCLASS_TYPE::Boss: return "Atlas/Boss";
    }
    return {};
}

/// Where a unit's frames are, and the number in their names.
struct Figure {
    std::string_view atlasPath;
    int number;
};

// Evil units use their whole INDEX, enemies the last two digits of IMAGE_INDEX, and the rest the
// last two of INDEX. A pet with INDEX 1203 is number 3 in Atlas/Pet.
Figure FigureOf(kUNIT_TYPE type, const BaseUnitData& data) {
    switch (type) {
        case kUNIT_TYPE::Enemy:
            return {EnemyAtlasPath(InGameManager::GetClassType(data.INDEX)), data.IMAGE_INDEX % 100};
        case kUNIT_TYPE::Evil: return {"Atlas/Evil", data.INDEX};
        case kUNIT_TYPE::EvilDragon: return {"Atlas/Dragon", data.INDEX % 100};
        case kUNIT_TYPE::HeroPet: return {"Atlas/Pet", data.INDEX % 100};
        default: return {"Atlas/Hero", data.INDEX % 100};
    }
}

}  // namespace

void BaseUnit::UpdateSprites(std::string_view prefixName) {
    // Death is asked first, since the attack flag may still be up from a swing that was cut short.
    if (IsState(kSTATE::Dead)) return UpdateSprites(kSPRITE_STATE::dead, prefixName);
    // A killing blow is swung to its end, though the unit is looking for its next target already.
    const bool isSwinging = IsState(kSTATE::Attack) || m_IsAttackAnimation;
    UpdateSprites(isSwinging ? kSPRITE_STATE::attack : kSPRITE_STATE::idle, prefixName);
}

void BaseUnit::UpdateSprites(kSPRITE_STATE state, std::string_view prefixName) {
    if (!m_Data) return;
    // The argument may be a view of m_SpritePrefix itself, so it is copied before the assignment,
    // and the code below reads only the member.
    m_SpritePrefix = std::string(prefixName);
    const auto [atlasPath, number] = FigureOf(m_UnitType, *m_Data);
    const auto atlas = ResourceManager::Instance().LoadBundleAtlas(kBUNDLE::Atlas, atlasPath, ".asset");

    for (int frame = 1; const Ref<Sprite>& part : m_ListOfSprite) {
        part->atlas = atlas;
        // Parts take their frames in list order, so the order of m_ListOfSprite matters. Pet
        // number 3, idle, gives its first part pet_3_idle_1.
        part->sprite = fmt::format("{}_{}_{}_{}", m_SpritePrefix, number, EnumName(state), frame++);
        // This also switches a part back on after HideSprites, once its frame is found.
        part->SetEnabled(part->Shown() != nullptr);
        part->MakePixelPerfect();
    }
}

void BaseUnit::HideSprites() {
    for (const Ref<Sprite>& part : m_ListOfSprite) part->SetEnabled(false);
}

void BaseUnit::UpdateHpGuage() {
    if (!m_Data || m_Data->MaxHp <= 0) return;
    // At 30 of 120 health the width is 7. At 1 of 100 it is 0.28, so the gauge is hidden though
    // the unit lives.
    const float width = kHP_GAUGE_WIDTH * static_cast<float>(m_Data->Hp) / static_cast<float>(m_Data->MaxHp);
    m_SpriteOfHP->size = {std::trunc(width), kHP_GAUGE_HEIGHT};
    // A sprite without a width would take its picture's.
    m_SpriteOfHP->SetEnabled(width >= 1);
}

void BaseUnit::UpdateDirection() {
    // A target straight above or below, at the same x, leaves the unit facing left.
    const bool isRight = m_Target && GetNode().LocalPosition().x < m_Target->GetNode().LocalPosition().x;
    m_TransOfBody->SetLocalScale(isRight ? kRIGHT_BODY_SCALE : kLEFT_BODY_SCALE);
}

void BaseUnit::UpdatePanelDepth() {
    if (m_Data) m_Panel->depth = Constants::kPREFAB_DEPTH_UNIT + PathFinder::Instance().GetMatrixIndex(GetMatrixData());
}

int BaseUnit::GetDepth() const {
    return m_Panel->depth;
}

SObject* BaseUnit::ShowEffect(std::string_view templatePath) {
    // There may be no effect to show, and callers then get null.
    SObject* effect = GetPoolObject(templatePath, &GetNode());
    if (effect) effect->Show();
    return effect;
}

void BaseUnit::SetAnimationController(std::shared_ptr<AnimatorController> controller) {
    m_Animator->SetController(std::move(controller));
}

void BaseUnit::LoadAnimationController(std::string_view name) {
    SetAnimationController(ResourceManager::Instance().LoadBundle<AnimatorController>(
        kBUNDLE::Animator, fmt::format("Animator/{}", name), ".controller"));
}

void BaseUnit::RestartAnimation() {
    // The end event that would lower this flag is dropped with the clip, so it is lowered by hand.
    m_IsAttackAnimation = false;
    m_Animator->SetController(m_Animator->GetController());
}

void BaseUnit::UpdateAnimation(std::string_view trigger, int frame) {
    // This undoes the pace that RandomIdleSpeed set, so that clips triggered here play at normal
    // speed.
    m_Animator->speed = 1;
    m_Animator->SetTrigger(trigger);
    if (frame != 0) m_Animator->SetInteger(kANIMATOR_TRIGGER_FRAME, frame);
    UpdateSprites(kDEFAULT_SPRITE_PREFIX);
}

void BaseUnit::RandomIdleSpeed() {
    m_Animator->speed = Random::Float(1, 1.1f);
}

}  // namespace game
