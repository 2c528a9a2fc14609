/*
 * Starts a run's record and updates its kills, abilities, retry flag and skill boosts.
 * InitInGameData has to come first: until m_InGameData exists, the getters here answer with empty
 * lists or 0 and the methods that change the record do nothing.
 */
#include "battle/manager/in_game_manager.h"
#include "battle/units/base_unit.h"
#include "data/arithmetic.h"
#include "data/constants.h"
#include "data/notifications.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "services/achievement_manager.h"

namespace game {
namespace {

/// What the lists read as before the first run.
const InGameData kNO_RUN;

}  // namespace

void InGameManager::InitInGameData(int stageNo) {
    // CheckWaveProb looks up the wave by STAGE_NO and WAVE_NO and writes drops and rewards into
    // this same record, so the record must be in place before the call.
    m_InGameData = std::make_shared<InGameData>(InGameData{.STAGE_NO = stageNo, .WAVE_NO = 1});
    CheckWaveProb();
}

void InGameManager::PlayGame(kRUN_BUFF buff) {
    auto& screens = Kelvarine::GameManager::Instance();
    screens.Hide<UILobby>();
    screens.Push<UIInGame>(Constants::kPREFAB_UI_INGAME);

    const bool isAuto = buff == kRUN_BUFF::AutoSkill;
    // Both screens are told in either case, so a run with another buff switches auto skill off
    // explicitly.
    screens.Notify<UIInGame>(isAuto ? kINGAME_NOTIFY::EnableAutoSkill : kINGAME_NOTIFY::DisableAutoSkill);
    screens.Notify<UIInGameSkill>(isAuto ? kINGAME_SKILL_NOTIFY::EnableAutoSkill
                                         : kINGAME_SKILL_NOTIFY::DisableAutoSkill);
    if (buff == kRUN_BUFF::SkillBoost) HeroSkillBoost(Constants::kVALUE_RV_SKILL_BOOST, GetLivingHeroIds());

    AchievementManager::Instance().ReportProgress(kACHIEVEMENT::StartGame);
}

const Rows<InGameAbilityData>& InGameManager::GetInGameAbilityDatas() const {
    // The reference is to the record's own list, so one kept across a later InitInGameData can
    // dangle.
    return m_InGameData ? m_InGameData->ABILITY : kNO_RUN.ABILITY;
}

const Rows<InGameDropItemData>& InGameManager::GetInGameDropItems() const {
    return m_InGameData ? m_InGameData->ITEM : kNO_RUN.ITEM;
}

void InGameManager::AddInGameAbility(const InGameAbilityData& data) {
    if (m_InGameData) AddRow(m_InGameData->ABILITY, data);
}

void InGameManager::AddEnemyKill(int enemyIndex) {
    if (!m_InGameData) return;
    Increase(FindOrAddRow(m_InGameData->KILL, &UserQuestKillData::ENEMY_INDEX, enemyIndex)->KILL_COUNT);
}

void InGameManager::SetRetry() {
    if (m_InGameData) m_InGameData->RETRY = true;
}

void InGameManager::HeroSkillBoost(int addValue, const std::vector<int>& instanceIds) {
    if (!m_InGameData) return;
    for (const BaseUnit* hero : FindUnits(kUNIT_TYPE::Hero, instanceIds)) {
        // Boosts are kept by unit index, not by instance id, and add up: 10 and then 20 for the
        // same hero give 30, which GetHeroSkillBoostRate reads back by that index.
        const auto boost = FindOrAddRow(m_InGameData->SKILL_BOOST, &InGameSkillBoostData::INDEX, hero->GetUnitIndex());
        Increase(boost->RATE, addValue);
    }
    Kelvarine::PlayEffect(Kelvarine::kSOUND_EFFECT::AbilityDefault);
}

int InGameManager::GetHeroSkillBoostRate(int heroIndex) const {
    const auto boost =
        m_InGameData ? FindRow(m_InGameData->SKILL_BOOST, &InGameSkillBoostData::INDEX, heroIndex) : nullptr;
    return boost ? boost->RATE : 0;
}

}  // namespace game
