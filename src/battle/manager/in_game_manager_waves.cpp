/*
 * Finds the current wave in the pattern table, moves the run from wave to wave and settles what
 * each wave can drop. CheckWaveProb runs on entering a wave and writes scheduled items and rewards
 * into the run record. CheckDropItem then counts kills down to those items, and TakeDropPiles
 * splits a budget kept by the caller. Without a run or a matching row, the current wave reads as
 * the empty kNO_WAVE.
 */
#include <algorithm>

#include "battle/manager/in_game_manager.h"
#include "data/arithmetic.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "framework/util/util_manager.h"

namespace game {
namespace {

using engine::Random;

const PatternInfoData kNO_WAVE;

bool RollPercent(int chance) {
    return Kelvarine::UtilManager::Instance().CheckRandom(1, 100, chance);
}

/// Some of `amount`, but not all of it unless it is 1.
int DrawShare(int amount) {
    // An amount of 5 gives 1 to 4. For an amount of 1 the upper bound would be 0, below the lower
    // one, so it is held at 1.
    return Random::Int(1, std::max(amount - 1, 1));
}

}  // namespace

Row<PatternInfoData> InGameManager::FindWave(int wave) const {
    if (!m_InGameData) return nullptr;
    return FindRow(m_ListOfPatternData,
                   [&](const PatternInfoData& row) { return row.STAGE == m_InGameData->STAGE_NO && row.WAVE == wave; });
}

const PatternInfoData& InGameManager::GetCurrentWave() const {
    const auto wave = FindWave(GetCurrentWaveNo());
    // The row outlives the local pointer because m_ListOfPatternData holds it too, so returning a
    // reference is valid while the table stays loaded.
    return wave ? *wave : kNO_WAVE;
}

int InGameManager::GetCurrentStageNo() const {
    // Outside a run the saved stage is used, so GetAbilityWaves still has a stage to list, while
    // GetCurrentWave has no wave to find.
    return m_InGameData ? m_InGameData->STAGE_NO : DataManager::Instance().GetUserData().STAGE_NO;
}

int InGameManager::GetMaxWave(int stage) const {
    int highest = 0;
    for (const auto& wave : m_ListOfPatternData) {
        if (wave->STAGE == stage) highest = std::max(highest, wave->WAVE);
    }
    return highest;
}

int InGameManager::GetMaxStage() const {
    int highest = 0;
    for (const auto& wave : m_ListOfPatternData) highest = std::max(highest, wave->STAGE);
    return highest;
}

bool InGameManager::IsNextWave() const {
    // Waves of a stage must be numbered without gaps. With rows 1, 2 and 4 a run would stop at 2,
    // although GetMaxWave answers 4.
    return FindWave(ClampedAdd(GetCurrentWaveNo(), 1)) != nullptr;
}

void InGameManager::MoveToNextWave() {
    // Passing this test also proves that m_InGameData exists, since FindWave returns null without
    // it. The number has to go up before CheckWaveProb, which reads it to find the new wave.
    if (!IsNextWave()) return;
    Increase(m_InGameData->WAVE_NO);
    CheckWaveProb();
}

bool InGameManager::IsAbilityWave() const {
    return GetCurrentWave().ABILITY;
}

std::vector<int> InGameManager::GetAbilityWaves() const {
    std::vector<int> waves;
    for (const auto& wave : SelectRows(m_ListOfPatternData, &PatternInfoData::STAGE, GetCurrentStageNo())) {
        if (wave->ABILITY) waves.push_back(wave->WAVE);
    }
    return waves;
}

bool InGameManager::IsBonusContent(PatternInfoData::kCONTENT content) const {
    switch (content) {
        case PatternInfoData::kCONTENT::Bonus: return GetCurrentWave().BONUS;
        case PatternInfoData::kCONTENT::Dealer: return GetCurrentWave().DEALER;
    }
    return false;
}

bool InGameManager::IsReviveWave() const {
    // Each call rolls afresh, so two calls in the same wave can disagree.
    return RollPercent(GetCurrentWave().AD_REVIVE_PROB);
}

Rows<EnemyPositionData> InGameManager::GetEnemyPositionList(int patternNo) const {
    if (patternNo == 0) {
        const auto& formations = GetCurrentWave().PATTERN;
        if (formations.empty()) return {};
        // Pattern 0 asks for a random formation of the current wave, and each such call draws
        // again. A caller that needs one fixed formation must keep the list it got.
        patternNo = Random::Pick(formations).TYPE;
    }
    return SelectRows(m_ListOfEnemyPositionData, &EnemyPositionData::PATTERN_TYPE, patternNo);
}

int InGameManager::GetCurrentStageGold() const {
    return GetCurrentWave().GOLD;
}

int InGameManager::GetCurrentStagePiece() const {
    return GetCurrentWave().PIECE;
}

Rows<AbilityData> InGameManager::GetAbilityList(int stage) const {
    return SelectRows(m_ListOfAbilityData, &AbilityData::EXPOSURE_STAGE, stage);
}

Rows<ItemInfoData> InGameManager::GetContentItems(ItemInfoData::kCONTENT content) const {
    return SelectRows(m_ListOfItemData, &ItemInfoData::CONTENT, content);
}

void InGameManager::CheckWaveProb() {
    const auto wave = FindWave(GetCurrentWaveNo());
    if (!wave) return;

    // The battle screen draws its own formation. If that is the smaller one, a drop simply waits for the next wave.
    const int enemyCount = static_cast<int>(GetEnemyPositionList().size());
    const auto schedule = [&](int itemCode) {
        // The last number is the kill that releases the item, from 1 up to the size of the
        // formation. It is held at 1 or more so that the range is valid without enemies.
        AddRow(m_InGameData->ITEM, {itemCode, 1, Random::Int(1, std::max(enemyCount, 1))});
    };
    if (RollPercent(wave->DROP_RELIC_PROB)) {
        if (const auto relic = PickRelic(RelicInfoData::kGRADE::C)) schedule(relic->INDEX);
    }
    // The relic and each chest roll separately, so one wave may schedule several items or none.
    for (const InGameDropChestData& chest : wave->DROP_CHEST_PROB) {
        if (RollPercent(chest.CHEST_PROB)) schedule(chest.CHEST_GRADE);
    }

    // These are set, not added, so whatever the previous wave left in them is overwritten.
    m_InGameData->AVAILABLE_GOLD = CalcTalentObtainGold(wave->GOLD);
    m_InGameData->AVAILABLE_PIECE = CalcTalentObtainPiece(wave->PIECE);
}

Rows<InGameDropItemData> InGameManager::CheckDropItem() {
    Rows<InGameDropItemData> dropped;
    for (const auto& item : GetInGameDropItems()) {
        // Call this once per kill: an item with KILL_POINT 3 is returned by the third call. It
        // then stays in the list at 0, where the first test keeps it from dropping again. Items
        // from an earlier wave go on counting.
        if (item->KILL_POINT > 0 && --item->KILL_POINT == 0) dropped.push_back(item);
    }
    return dropped;
}

std::vector<int> InGameManager::TakeDropPiles(int& budget, bool isLastEnemy) {
    if (budget <= 0) return {};

    const int splits = Random::Int(1, 3);
    // The last enemy takes all that remains, so the budget is paid out in full. Others leave at
    // least 1 behind, unless only 1 was there.
    int rest = isLastEnemy ? budget : DrawShare(budget);
    budget -= rest;

    std::vector<int> piles;
    for (int split = 0; rest > 0; ++split) {
        // With a rest of 10 and splits of 2, the draws may be 4 and then 5, and the last pile
        // takes the remaining 1. The loop ends sooner if the rest runs out, makes at most splits +
        // 1 piles, and their sum equals what left the budget.
        piles.push_back(split == splits ? rest : DrawShare(rest));
        rest -= piles.back();
    }
    return piles;
}

}  // namespace game
