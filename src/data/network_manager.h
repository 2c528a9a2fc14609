#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/enumerations.h"
#include "data/records/item_records.h"
#include "engine/scene/routine.h"
#include "framework/core/singleton.h"
#include "platform/callable_functions.h"

namespace game {

class DataManager;
struct QuestMainData;
struct QuestSubData;
struct TalentInfoData;
struct UserHeroData;

/// The transactions: every change to a player's progress is one `Req…`, which applies it, reports it, refreshes the
/// currency bar, stores the whole record and only then calls back, all before it returns. They are local, and they do
/// not test prices: the caller asks DataManager::CheckMoney at the moment it pays.
///
/// It also makes the game's two calls to its server, and keeps the clock that cooldowns and daily limits go by.
class NetworkManager final : public Kelvarine::SingletonGameObject<NetworkManager> {
public:
    using Callback = std::function<void()>;
    using FunctionCallback = std::function<void(const std::string& result, bool isError)>;

    void DisposeObject() override;

    // ---- Saving, heroes, relics, runs and quests (network_manager.cpp)

    /// The preference key of the player record: a digest of the device id.
    std::string GetSecretUUID() const;
    /// Has the currency bar note its counts, so that it can count on from them.
    void DumpAssets();
    /// Stores the player record, then calls back.
    void UpdateUserData(const Callback& callback = {}, bool isUpdateAsset = true);

    void ReqHeroLevelUp(const UserHeroData& data, int price, const Callback& callback = {});
    /// `level` is the level being bought.
    void ReqSkillLevelUp(int heroIndex, int skillIndex, int level, const Callback& callback = {});
    void ReqBuffLevelUp(int heroIndex, int buffIndex, int level, const Callback& callback = {});
    void ReqTalentLevelUp(int itemCode, int qty, const TalentInfoData& data, const Callback& callback = {});

    /// Grants what InGameManager::OpenChest drew, for one chest and one key of the grade.
    void ReqOpenChest(const std::vector<ItemData>& obtainItemList, ChestInfoData::kGRADE grade,
                      const Callback& callback = {});
    void ReqRelicLevelUp(const ItemData& itemData, int currentLevel, int spendGold, int spendRelic,
                         const Callback& callback = {});
    /// Puts the relic on the hero, taking it from whoever wore it; takes it off when this hero did.
    void ReqEquipRelic(int heroIndex, int itemCode, const Callback& callback = {});
    void ReqChangeToKey(ChestInfoData::kGRADE grade, int spendPieceQty, int makeQty, const Callback& callback = {});

    void ReqSpendMoney(int itemCode, int value, const Callback& callback = {});
    void ReqObtainMoney(int itemCode, int value, const Callback& callback = {});
    void ReqOfferwal(int itemCode, int value) { ReqObtainMoney(itemCode, value); }
    /// Banks the run, in which `waveNo` waves were cleared. Call it once a run.
    void ReqClearChapter(int waveNo, const Callback& callback = {});

    /// A level that is claimed already is ignored, and does not call back.
    void ReqObtainQuestReward(const QuestSubData& data, const Callback& callback = {});
    void ReqObtainMainQuestReward(const QuestMainData& data, const Callback& callback = {});
    /// Ignored, without calling back, when the player has the dragon.
    void ReqObtainEvilBoss(const Callback& callback = {});
    void ReqReview();

    // ---- The shop and the dealer (network_manager_shop.cpp)

    /// Grants a product and takes its price. A restored or repeated delivery grants only relics that are missing.
    void ReqPurchase(const ShopData& data, const std::string& transactionID, std::int64_t purchaseDT, bool isRestore,
                     const Callback& callback = {});
    /// For IAPManager::OnPurchaseComplete. A product that the shop does not know stays unconfirmed, so the store
    /// delivers it again to a client that does.
    void Purchase(const std::string& pid, const std::string& transactionID, std::int64_t dt,
                  const Callback& confirmPendingPurchase);
    /// For IAPManager::OnRestore.
    void Restore(bool end, const std::string& pid);
    void ReqPurchaseBox(const ShopData& data, bool isFree, const std::vector<ItemData>& obtainItemList,
                        const Callback& callback = {});
    void ReqBuyDealer(kPAY pay, int payValue, int obtainItemCode, int obtainItemQty, const Callback& callback = {});

    // ---- The server and the clock (network_manager_server.cpp)

    /// Fetches the server record behind the network-wait layer.
    void ReqGetServerData(std::function<void(bool isError)> callback);
    /// Tells the server when the device's advertising id has changed.
    void ReqADID();
    /// What a function must answer with for its answer to count.
    enum class kANSWER { Any, Text };

    /// Calls a function of the back end and waits for it. An empty answer, one of the wrong kind, or none in ten
    /// seconds, is an error.
    engine::Routine RequestFunction(std::string function, platform::FunctionArguments dic, FunctionCallback callback,
                                    kANSWER expected = kANSWER::Any);
    static bool IsError(const platform::FunctionTask& task);

    /// The client that the calls go through: the platform's default one, unless another was set.
    platform::CallableFunctions& FunctionsInstance();
    void SetFunctionsInstance(std::shared_ptr<platform::CallableFunctions> functions) {
        m_Functions = std::move(functions);
    }

    /// The game clock, in milliseconds since 1970 UTC: the server's time carried forward, or else the device's.
    std::int64_t GetCurrentUTCTime() const;

private:
    /// What a device gives in place of an id that it does not have.
    static constexpr auto kEMPTY_ID = "00000000-0000-0000-0000-000000000000";

    /// The first step of a transaction. Gives the store to change.
    DataManager& BeginTransaction();
    static void AddChestItems(const std::vector<ItemData>& items);

    std::shared_ptr<platform::CallableFunctions> m_Functions;
};

}  // namespace game
