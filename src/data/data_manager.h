#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/enumerations.h"
#include "data/records/item_records.h"
#include "data/records/quest_records.h"
#include "data/records/server_data.h"
#include "data/records/user_data.h"
#include "data/rows.h"
#include "framework/core/singleton.h"

namespace game {

struct TalentInfoData;
struct ValueData;

/// The one door to the player's state: the player record, the quest tables, the server record and the sound settings.
/// Anyone may ask. The changes are for NetworkManager's transactions, which save afterwards; nothing here saves the
/// player record. A query about a row that does not exist answers as for a new player.
class DataManager final : public Kelvarine::SingletonObject<DataManager> {
public:
    /// Reads the quest tables and then the player record. The battle manager's tables must be loaded already.
    void Initialization();

    // ---- The stored record (data_manager_load.cpp)

    /// Replaces the record in memory with the stored one. One that is unreadable or someone else's is set aside under
    /// another key, and the player starts afresh.
    void LoadUserData();
    UserData& GetUserData() { return m_UserData; }
    const UserData& GetUserData() const { return m_UserData; }
    std::string GetUserDataToJson() const;
    std::int64_t GetUserLastDT() const { return m_UserData.DT; }
    /// Whether LoadUserData has run.
    bool HasUserData() const { return !m_UserData.UUID.empty(); }

    /// The sound switches. Edit them in place, then hand them to SetSettingData, which saves them.
    SettingData& GetSettingData();
    void SetSettingData(const SettingData& settings);

    // ---- Items and money (data_manager_items.cpp)

    int GetItemCount(int index) const;
    int GetItemCount(kITEM index) const { return GetItemCount(static_cast<int>(index)); }
    int GetItemCount(kPAY pay) const;
    int GetKeyItemCount(ChestInfoData::kGRADE grade) const;
    int GetChestItemCount(ChestInfoData::kGRADE grade) const;
    Row<ItemData> GetItemData(int itemCode) const;
    bool HasItem(int index, int qty) const { return GetItemCount(index) >= qty; }

    /// The item that pays in that way; 0 for none.
    static int GetPayCode(kPAY pay);
    /// Whether the player can pay. If not, and `isShop`, runs `confirmCallback` and opens the shop, even over a battle.
    bool CheckMoney(int moneyCode, int need, bool isShop, const std::function<void()>& confirmCallback = {}) const;
    bool CheckMoney(kPAY pay, int need, bool isShowShopPopup, const std::function<void()>& confirmCallback = {}) const;

    void AddItem(int itemCode, int qty);
    /// Takes the items whether or not they are there: CheckMoney comes first.
    void UseItem(int itemCode, int qty);

    /// Seconds until the free box of that SHOP index opens again; 0 or less when it is free now.
    double GetRemainAdBox(int index) const;
    void AddReceipt(const std::string& pid, const std::string& transactionID, std::int64_t dt);

    // ---- Relics (data_manager_items.cpp)

    /// The relic that a hero wears, and the hero who wears a relic; 0 for none.
    int GetEuqipItem(int heroIndex) const;
    int GetEuqipItemHero(int itemCode) const;
    /// Puts a relic on, or with 0 takes it off, and tells the battle manager.
    void EquipRelic(int heroIndex, int equipItem);
    void RelicLevelUp(int itemCode);
    int GetRelicLevel(int itemCode) const;
    /// The inventory rows that are relics; QTY counts the copies.
    Rows<ItemData> GetRelicDatas() const;
    bool IsNewRelic(int itemCode) const;

    // ---- Heroes, skills and talents (data_manager_heroes.cpp)

    int GetHeroLevel(int index) const;
    int GetHeroSP(int index) const;
    bool HasHeroSP(int index) const { return GetHeroSP(index) > 0; }
    bool HasHeroSP() const;
    /// The hero's row, which is added when it is missing.
    Row<UserHeroData> GetHeroData(int index);
    void HeroLevelUp(const UserHeroData& data);
    bool IsUseYellowUnlock() const;
    /// Only Yellow ever is.
    bool IsHeroLocked(int index) const { return static_cast<kHERO>(index) == kHERO::Yellow && !IsUseYellowUnlock(); }
    /// Whether the gold pays for a level of some hero who has a row.
    bool IsHeroLevelUpPossible() const;

    /// The level from 1, or with `isOnlyUpgradeLevel` the number of upgrades bought.
    int GetSkillLevel(int heroIndex, int skillIndex, bool isOnlyUpgradeLevel = false) const;
    int GetBuffLevel(int heroIndex, int buffIndex, bool isOnlyUpgradeLevel = false) const;
    /// Spends one of the hero's skill points; nothing happens without one.
    void HeroSkillLevelUp(int heroIndex, int skillIndex);
    void HeroBuffLevelUp(int heroIndex, int skillIndex);
    /// True while the skill or buff has still to be unlocked.
    bool IsUnlockSkill(int heroIndex, int skillIndex) const;
    bool IsUnlockBuff(int heroIndex, int buffIndex) const;

    /// 0 for a talent that was never won.
    int GetTalentLevel(int index) const;
    void TalentLevelUp(const TalentInfoData& data);

    // ---- Quests (data_manager_quests.cpp)

    const Rows<QuestMainData>& GetQuestMainDatas() const { return m_ListOfMainData; }
    const Rows<QuestSubData>& GetQuestSubDatas() const { return m_ListOfSubData; }
    /// The next sub-quest to claim; null when all are claimed.
    Row<QuestSubData> GetCurrentSubData() const;
    void AddEnemyKill(const Rows<UserQuestKillData>& list);
    std::int64_t GetTotalKillCount() const;
    Row<UserQuestKillData> GetUserMainQuestData(int enemyIndex) const;
    void ObtainMainQuestReward(int enemyIndex);
    void ObtainSubQuestReward(int level) { m_UserData.QUEST.OBTAIN_LEVEL = level; }
    /// A hunt counts as complete from its first claimed step.
    bool IsCompleteMainQuest(int enemyIndex) const;
    bool IsCompleteAllMainQuest() const;
    /// The enemies that have been won as allies.
    Rows<UserQuestKillData> GetEvilDatas() const;
    bool IsBestWave(int wave) const { return m_UserData.BEST_WAVE_NO < wave; }

    // ---- The server record (data_manager_server.cpp)

    /// Takes the server's answer. An empty or malformed one gives false, and the record stays as it was; so does one
    /// whose `BUNDLE_VERSION` is there but is not a whole number from 1 to a million.
    bool SetServerData(std::string_view json);
    /// The server's time when it answered; the device's time now when it has not.
    std::int64_t GetServerDT() const;
    /// Seconds of the layer stack's tick since the server told the time; 0 when it has not.
    double GetSecondsSinceServerDT() const;
    /// 0 when the record names none.
    int GetBundleVersion() const;
    bool IsReviewVersion() const;
    /// Whether this client must be updated before it may run.
    bool IsOldVersion() const;
    /// The store page; the `store_url` setting when there is no server record. An address of the record that is not
    /// http or https is no address.
    std::string GetStoreURL() const;

    /// Each `Constants::kVALUE_…` is itself the value in force.
    static constexpr int GetValue(int index) { return index; }

private:
    bool HasServerDT() const { return m_ServerData && m_ServerData->DT > 0; }
    void SpendSkillPoint(Rows<UserSkillData>& tree, int heroIndex, int index);

    UserData m_UserData;
    std::optional<ServerData> m_ServerData;
    double m_TickOfServerData = 0;
    std::optional<SettingData> m_SettingData;
    Rows<ValueData> m_ListOfValue;
    Rows<QuestMainData> m_ListOfMainData;
    Rows<QuestSubData> m_ListOfSubData;
};

}  // namespace game
