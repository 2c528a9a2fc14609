/*
 * Sets up the battle manager and hands out its scene handles. Initialization finds the cameras,
 * then fills the rule tables, then creates the pools. The UI root and the main camera are instead
 * looked up when first asked for and kept.
 */
#include "battle/manager/in_game_manager.h"

#include "battle/manager/battle_pools.h"
#include "data/tables.h"
#include "engine/draw/camera.h"
#include "framework/util/util_manager.h"

namespace game {

using Kelvarine::UtilManager;

void InGameManager::Initialization() {
    FindCameras();
    LoadTables();
    CreateBattlePools();
}

// Needs neither cameras nor pools, so the tables can be read by themselves.
void InGameManager::LoadTables() {
    LoadTable(m_ListOfHeroData, "HERO_INFO");
    LoadTable(m_ListOfSkillData, "SKILL_INFO");
    LoadTable(m_ListOfBuffData, "BUFF_INFO");
    LoadTable(m_ListOfTalentData, "TALENT_INFO");
    LoadTable(m_ListOfUnitData, "UNIT_INFO");
    LoadTable(m_ListOfPatternData, "PATTERN_INFO");
    LoadTable(m_ListOfEnemyPositionData, "ENEMY_POSITION");
    LoadTable(m_ListOfEnemyData, "ENEMY_INFO");
    LoadTable(m_ListOfEnemyDropItemData, "ENEMY_DROP_ITEM");
    LoadTable(m_ListOfStageValueData, "STAGE_VALUE");
    LoadTable(m_ListOfAbilityData, "ABILITY_INFO");
    LoadTable(m_ListOfChestData, "CHEST_INFO");
    LoadTable(m_ListOfRelicData, "RELIC_INFO");
    LoadTable(m_ListOfItemData, "ITEM_INFO");
    LoadTable(m_ListOfRelicLevelUpData, "RELIC_LEVELUP");
    LoadTable(m_ListOfShopData, "SHOP");
}

void InGameManager::FindCameras() {
    for (const kTAG key : {kTAG::EffectCamera, kTAG::InGamePopupCamera, kTAG::LastCamera}) FindCamera(key);
}

void InGameManager::FindCamera(kTAG key) {
    // Each tag is searched for once, and later calls keep the entry.
    if (!m_DicOfCamera.contains(key)) m_DicOfCamera[key] = UtilManager::Instance().FindObject<engine::Camera>(key);
}

void InGameManager::SetActiveCamera(kTAG key, bool isActive) {
    const auto entry = m_DicOfCamera.find(key);
    // An entry can hold null, since FindCamera stores whatever its search gave. An unknown or
    // empty key is passed over.
    if (entry != m_DicOfCamera.end() && entry->second) entry->second->SetEnabled(isActive);
}

engine::Node* InGameManager::UIRoot() {
    // Searched for again whenever the handle is null, so a call made before the root exists does
    // not spoil later ones.
    if (!m_TransOfRoot) m_TransOfRoot = engine::Node::FindWithTag(engine::EnumName(kTAG::UIRoot));
    return m_TransOfRoot;
}

engine::Camera* InGameManager::Camera() {
    if (!m_Camera) m_Camera = UtilManager::Instance().FindObject<engine::Camera>(kTAG::MainCamera);
    return m_Camera;
}

}  // namespace game
