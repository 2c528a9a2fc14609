/*
 * Carries out the player's requests as transactions on the local record. A typical request starts
 * with BeginTransaction, which notifies the top bar and hands out DataManager, then changes items
 * and levels there, reports to analytics or achievements, and ends in UpdateUserData, which saves
 * the whole record and runs the callback. Requests don't check that the player can afford the
 * price, so callers must do that first, for example with DataManager::CheckMoney.
 */
#include "data/network_manager.h"

#include <algorithm>

#include "battle/manager/in_game_manager.h"
#include "data/arithmetic.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/notifications.h"
#include "framework/core/game_manager.h"
#include "framework/resources/encrypt_manager.h"
#include "framework/resources/preference_manager.h"
#include "services/achievement_manager.h"
#include "services/analytics_manager.h"
#include "services/apps_flyer_manager.h"

namespace game {
namespace {

using Kelvarine::GameManager;

/// Reports the `number`th, from 1, of the achievements that follow one another from `first` on.
void ReportOneOf(kACHIEVEMENT first, int number) {
    // Relies on the enumerators being consecutive: Blue_Level_10 is 8, so number 3 gives 8 + 3 - 1
    // = 10, Purple_Level_10.
    AchievementManager::Instance().ReportProgress(static_cast<kACHIEVEMENT>(static_cast<int>(first) + number - 1));
}

void ReportHeroLevel(int heroIndex, int level) {
    const auto hero = static_cast<kHERO>(heroIndex);
    AnalyticsManager::Instance().HeroLevelUp(hero, level);
    AnalyticsManager::Instance().HeroLevelSum();

    // An index outside the five heroes would land on a neighbouring achievement: 6 counted from
    // Blue_Level_10 is 13, Blue_Level_30.
    if (hero < kHERO::Blue || hero > kHERO::Yellow) return;
    // At or above the mark, not just on it, so each later level-up reports the achievement again.
    if (level >= 10) ReportOneOf(kACHIEVEMENT::Blue_Level_10, heroIndex);
    if (level >= 30) ReportOneOf(kACHIEVEMENT::Blue_Level_30, heroIndex);
}

/// A run on the player's highest stage sets the best wave or, when it went to the end, opens the next stage.
void RecordProgress(UserData& user, int waveNo, int lastWaveNo) {
    Increase(user.BEST_WAVE_QTY);
    // Must come before STAGE_NO rises, or the report would name the next stage.
    AnalyticsManager::Instance().StageClear(user.STAGE_NO, waveNo);
    if (waveNo == lastWaveNo) {
        Increase(user.STAGE_NO);
        // The best wave belongs to the highest stage, so it starts again from 0 with a new one.
        user.BEST_WAVE_NO = 0;
    } else {
        user.BEST_WAVE_NO = std::max(user.BEST_WAVE_NO, waveNo);
    }

    // All of them each time, in case the game services were out of reach when one was earned.
    constexpr int kSTAGES_WITH_ACHIEVEMENT = 6;
    // Stages below STAGE_NO are the cleared ones: STAGE_NO 4 reports 1 to 3, and from 7 on it is
    // always 1 to 6.
    for (int stage = 1; stage < user.STAGE_NO && stage <= kSTAGES_WITH_ACHIEVEMENT; ++stage) {
        ReportOneOf(kACHIEVEMENT::Stage_1_Clear, stage);
    }
}

}  // namespace

void NetworkManager::DisposeObject() {
    m_Functions.reset();
    SingletonGameObject::DisposeObject();
}

// Serves both as the preference key of the saved game and as the UUID that LoadUserData expects
// inside it. A different device id therefore leads to a different saved game.
std::string NetworkManager::GetSecretUUID() const {
    const std::string deviceId = AppsFlyerManager::Instance().GetDeviceId();
    return Kelvarine::EncryptManager::Instance().EncryptMD5(deviceId.empty() ? kEMPTY_ID : deviceId);
}

// Goes out before the amounts change, as the counterpart of the UpdateAll sent afterwards in
// UpdateUserData.
void NetworkManager::DumpAssets() {
    GameManager::Instance().Notify<UITopBar>(kTOP_BAR_NOTIFY::DumpItem);
}

void NetworkManager::UpdateUserData(const Callback& callback, bool isUpdateAsset) {
    if (isUpdateAsset) GameManager::Instance().Notify<UITopBar>(kTOP_BAR_NOTIFY::UpdateAll);
    // Base64 is what LoadUserData decodes, so the two must change together. The callback comes
    // last and can count on the save having been requested.
    Kelvarine::PreferenceManager::Instance().Save(GetSecretUUID(), DataManager::Instance().GetUserDataToJson(),
                                                  Kelvarine::EncryptManager::kTYPE::Base64);
    if (callback) callback();
}

// Requests that may turn back early make their check before calling this, so a refused one sends
// no notice.
DataManager& NetworkManager::BeginTransaction() {
    DumpAssets();
    return DataManager::Instance();
}

void NetworkManager::ReqHeroLevelUp(const UserHeroData& data, int price, const Callback& callback) {
    DataManager& player = BeginTransaction();
    player.UseItem(Constants::kITEM_GOLD, price);
    player.HeroLevelUp(data);
    // The level is read back from the record after the change, not taken from the data passed in.
    ReportHeroLevel(data.INDEX, player.GetHeroLevel(data.INDEX));
    UpdateUserData(callback);
}

// The level passed in serves only the analytics test; the rise itself happens in HeroSkillLevelUp,
// which does nothing for a hero without points. The save and the callback follow either way.
void NetworkManager::ReqSkillLevelUp(int heroIndex, int skillIndex, int level, const Callback& callback) {
    BeginTransaction().HeroSkillLevelUp(heroIndex, skillIndex);
    const auto skill = InGameManager::Instance().GetActiveSkillData(heroIndex, skillIndex);
    if (skill && level == skill->MAX_LEVEL) {
        AnalyticsManager::Instance().SkillMaxLevel(static_cast<kHERO>(heroIndex), skillIndex);
    }
    UpdateUserData(callback);
}

void NetworkManager::ReqBuffLevelUp(int heroIndex, int buffIndex, int level, const Callback& callback) {
    BeginTransaction().HeroBuffLevelUp(heroIndex, buffIndex);
    const auto buff = InGameManager::Instance().GetBuffSkillData(heroIndex, buffIndex);
    if (buff && level == buff->MAX_LEVEL) {
        AnalyticsManager::Instance().BuffMaxLevel(static_cast<kHERO>(heroIndex), buffIndex);
    }
    UpdateUserData(callback);
}

void NetworkManager::ReqTalentLevelUp(int itemCode, int qty, const TalentInfoData& data, const Callback& callback) {
    DataManager& player = BeginTransaction();
    player.UseItem(itemCode, qty);
    player.TalentLevelUp(data);
    UpdateUserData(callback);
}

void NetworkManager::AddChestItems(const std::vector<ItemData>& items) {
    for (const auto& [code, qty] : items) {
        // Bonus gems have a code of their own in a chest but are stored as ordinary gems.
        DataManager::Instance().AddItem(code == Constants::kITEM_BONUS_GEM ? Constants::kITEM_GEM : code, qty);
    }
}

void NetworkManager::ReqOpenChest(const std::vector<ItemData>& obtainItemList, ChestInfoData::kGRADE grade,
                                  const Callback& callback) {
    DataManager& player = BeginTransaction();
    AddChestItems(obtainItemList);
    // A grade with chest code 0 has no chest item to use up, so neither a chest nor a key is
    // taken.
    if (const int chest = ChestInfoData::GetChestCode(grade)) {
        player.UseItem(chest, 1);
        player.UseItem(ChestInfoData::GetKeyCode(grade), 1);
    }
    AnalyticsManager::Instance().OpenRelicBox(grade);
    UpdateUserData(callback);
}

void NetworkManager::ReqRelicLevelUp(const ItemData& itemData, int /*currentLevel*/, int spendGold, int spendRelic,
                                     const Callback& callback) {
    DataManager& player = BeginTransaction();
    player.RelicLevelUp(itemData.ITEM_CODE);
    player.UseItem(Constants::kITEM_GOLD, spendGold);
    // Copies of the relic itself are part of the price, so its quantity falls as its level rises.
    player.UseItem(itemData.ITEM_CODE, spendRelic);
    UpdateUserData(callback);
}

void NetworkManager::ReqEquipRelic(int heroIndex, int itemCode, const Callback& callback) {
    DataManager& player = BeginTransaction();
    // Asking for the relic that the hero already wears takes it off.
    if (player.GetEuqipItem(heroIndex) == itemCode) {
        player.EquipRelic(heroIndex, 0);
    } else {
        // A relic has one wearer at a time. If hero 1 wears it and hero 2 asks for it, hero 1 is
        // set to 0 first; otherwise two rows would hold the same code and GetEuqipItemHero could
        // name just one of them.
        if (const int wearer = player.GetEuqipItemHero(itemCode)) player.EquipRelic(wearer, 0);
        player.EquipRelic(heroIndex, itemCode);
        AnalyticsManager::Instance().EquipRelic(itemCode);
    }
    UpdateUserData(callback);
}

void NetworkManager::ReqChangeToKey(ChestInfoData::kGRADE grade, int spendPieceQty, int makeQty,
                                    const Callback& callback) {
    DataManager& player = BeginTransaction();
    player.AddItem(ChestInfoData::GetKeyCode(grade), makeQty);
    player.UseItem(Constants::kITEM_PIECE, spendPieceQty);
    UpdateUserData(callback);
}

void NetworkManager::ReqSpendMoney(int itemCode, int value, const Callback& callback) {
    BeginTransaction().UseItem(itemCode, value);
    UpdateUserData(callback);
}

void NetworkManager::ReqObtainMoney(int itemCode, int value, const Callback& callback) {
    BeginTransaction().AddItem(itemCode, value);
    UpdateUserData(callback);
}

void NetworkManager::ReqClearChapter(int waveNo, const Callback& callback) {
    DataManager& player = BeginTransaction();
    const InGameManager& battle = InGameManager::Instance();
    // Without run data nothing is credited, but the record is still saved and the callback still
    // runs.
    if (const auto run = battle.GetInGameData()) {
        player.AddItem(Constants::kITEM_GOLD, run->GOLD);
        player.AddItem(Constants::kITEM_PIECE, run->PIECE);
        player.AddEnemyKill(run->KILL);
        for (const auto& item : run->ITEM) player.AddItem(item->ITEM_CODE, item->QTY);

        UserData& user = player.GetUserData();
        // Replaying a lower stage brings its loot and kills but leaves the best wave and the
        // highest stage alone.
        if (run->STAGE_NO >= user.STAGE_NO) RecordProgress(user, waveNo, battle.GetMaxWave(run->STAGE_NO));
    }
    UpdateUserData(callback);
}

void NetworkManager::ReqObtainQuestReward(const QuestSubData& data, const Callback& callback) {
    // Keeps a reward from being paid twice: with OBTAIN_LEVEL 3, level 3 returns here and level 4
    // is paid. The callback doesn't run on this way out.
    if (data.LEVEL <= DataManager::Instance().GetUserData().QUEST.OBTAIN_LEVEL) return;

    DataManager& player = BeginTransaction();
    player.AddItem(data.REWARD.ITEM_CODE, data.REWARD.QTY);
    player.ObtainSubQuestReward(data.LEVEL);
    UpdateUserData(callback);
}

void NetworkManager::ReqObtainMainQuestReward(const QuestMainData& data, const Callback& callback) {
    // Raises the reward level on the enemy's kill row; no item is given here.
    BeginTransaction().ObtainMainQuestReward(data.ENEMY_INDEX);
    UpdateUserData(callback);
}

void NetworkManager::ReqObtainEvilBoss(const Callback& callback) {
    DataManager& player = DataManager::Instance();
    // The relic is given once; a player who holds it gets no save and no callback.
    if (player.HasItem(Constants::kRELIC_EVIL_BOSS, 1)) return;

    player.AddItem(Constants::kRELIC_EVIL_BOSS, 1);
    UpdateUserData(callback);
}

void NetworkManager::ReqReview() {
    // GetUserData hands out the live record, so the flag is part of the save that follows.
    DataManager::Instance().GetUserData().IS_REVIEW = true;
    UpdateUserData();
}

}  // namespace game
