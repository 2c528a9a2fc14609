#include <algorithm>

#include "data/arithmetic.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "data/records/wave_records.h"
#include "data/tables.h"
#include "engine/core/encoding.h"
#include "engine/core/log.h"
#include "engine/core/record.h"
#include "framework/resources/preference_manager.h"
#include "services/iap_manager.h"
#include "services/mopub_manager.h"

namespace game {
namespace {

using engine::Json;
using Kelvarine::PreferenceManager;

/// Null when the text is no record at all.
Json Decode(const std::string& stored) {
    const auto text = engine::FromBase64(stored);
    return text ? Json::Parse(*text).value_or(Json()) : Json();
}

/// Keeps a record that is about to be replaced as KEY.kept1, KEY.kept2…, each different one once.
void SetAside(const std::string& key, const std::string& stored) {
    PreferenceManager& preferences = PreferenceManager::Instance();
    for (int number = 1;; ++number) {
        const std::string keptKey = key + ".kept" + std::to_string(number);
        if (!preferences.HasKey(keptKey)) {
            preferences.SaveString(keptKey, stored);
            engine::Log::Warning("The saved game is damaged or not this device's; it is kept as " + keptKey + ".");
        }
        if (preferences.LoadString(keptKey, "") == stored) return;
    }
}

/// Reads a stored list with one row to a key: a later element overwrites the fields that it has.
template <class T>
Rows<T> Merge(const Json& list, int T::*key) {
    Rows<T> rows;
    for (const Json& element : list.Items()) {
        if (T row; engine::FromJson(element, row)) engine::FromJson(element, *FindOrAddRow(rows, key, row.*key));
    }
    return rows;
}

void MergeItems(Rows<ItemData>& items) {
    for (const auto& stored : std::exchange(items, {})) {
        FindOrAddRow(items, &ItemData::ITEM_CODE, stored->ITEM_CODE)->QTY = stored->QTY;
        if (stored->ITEM_CODE == Constants::kITEM_AD) MopubManager::Instance().SetAdsIgnore(true);
    }
}

/// Purchases made with the game's own currencies share the empty transaction id, so only the first of them stays.
void MergeReceipts(Rows<IAPData>& receipts) {
    for (const auto& stored : std::exchange(receipts, {})) {
        if (!FindRow(receipts, &IAPData::TRANSACTION_ID, stored->TRANSACTION_ID)) receipts.push_back(stored);
        IAPManager::Instance().AddReceipt(stored->PID, stored->TRANSACTION_ID, stored->DT);
    }
}

/// Version 1 gave heroes more skill points, and makes them up to those who had levelled before.
void Migrate(UserData& user) {
    if (user.VERSION != 0) return;
    for (const auto& hero : user.HERO) Increase(hero->SP, hero->LEVEL / 10 + hero->LEVEL % 10 / 5);
    user.VERSION = 1;
}

}  // namespace

void DataManager::Initialization() {
    LoadTable(m_ListOfValue, "VALUE");
    LoadTable(m_ListOfMainData, "QUEST_MAIN");
    LoadTable(m_ListOfSubData, "QUEST_SUB");
    LoadUserData();
}

void DataManager::LoadUserData() {
    const NetworkManager& network = NetworkManager::Instance();
    const std::string key = network.GetSecretUUID();
    const std::string stored = PreferenceManager::Instance().LoadString(key, "");

    Json record = Decode(stored);
    const std::string owner = record["UUID"].AsString();
    if (owner != key) {
        if (!stored.empty()) SetAside(key, stored);
        record = {};
    }

    UserData& user = m_UserData = {};
    engine::FromJson(record, user);
    user.UUID = key;
    user.STAGE_NO = std::max(user.STAGE_NO, 1);
    // A new player waits for the first free boxes like for any other.
    if (owner.empty()) user.FREE_UNIQUE_BOX_OPEN_DT = user.FREE_LEGEND_BOX_OPEN_DT = network.GetCurrentUTCTime();

    MergeItems(user.ITEM);
    for (const auto& worn : std::exchange(user.EQUIP, {})) EquipRelic(worn->HERO_INDEX, worn->ITEM_CODE);
    user.HERO = Merge(record["HERO"], &UserHeroData::INDEX);
    user.RELIC = Merge(record["RELIC"], &UserRelicData::ITEM_CODE);
    user.SKILL = Merge(record["SKILL"], &UserSkillData::HERO_INDEX);
    user.BUFF = Merge(record["BUFF"], &UserSkillData::HERO_INDEX);
    user.TALENT = Merge(record["TALENT"], &UserSkillLevelData::INDEX);
    MergeReceipts(user.PURCHASE);
    Migrate(user);
}

std::string DataManager::GetUserDataToJson() const {
    return engine::ToJson(m_UserData).Dump();
}

SettingData& DataManager::GetSettingData() {
    if (!m_SettingData) m_SettingData = PreferenceManager::Instance().Load<SettingData>();
    return *m_SettingData;
}

void DataManager::SetSettingData(const SettingData& settings) {
    m_SettingData = settings;
    PreferenceManager::Instance().Save(settings);
}

}  // namespace game
