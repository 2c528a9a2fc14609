#include <optional>

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "data/notifications.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "lobby/popups/popup_manager.h"
#include "services/analytics_manager.h"
#include "services/iap_manager.h"

namespace game {
namespace {

using Kelvarine::GameManager;
using Kelvarine::kSOUND_EFFECT;
using Kelvarine::PlayEffect;

/// What came of a product's rewards.
struct Grant {
    bool isEmpty = true;
    std::optional<int> randomRelic;
};

/// A repeated delivery must not pay out again, but it does bring back a relic that the player lacks.
Grant GrantRewards(const ShopData& product, bool isDuplicate) {
    DataManager& player = DataManager::Instance();
    const InGameManager& rules = InGameManager::Instance();
    Grant grant;
    for (const auto& [code, qty] : product.REWARD) {
        if (isDuplicate && (!rules.IsRelicIndex(code) || player.HasItem(code, 1))) continue;

        if (static_cast<kITEM>(code) != kITEM::RandomRelicBox) {
            player.AddItem(code, qty);
        } else if (const auto relic = rules.GetRandomRelic(RelicInfoData::kGRADE::S)) {
            player.AddItem(relic->INDEX, 1);
            grant.randomRelic = relic->INDEX;
        } else {
            continue;
        }
        grant.isEmpty = false;
    }
    return grant;
}

std::string GetReceiptId(const ShopData& product) {
    return product.AOS_ID.empty() ? std::to_string(product.INDEX) : product.AOS_ID;
}

/// Has the currency bar count to the new amount of an item, if that is a currency; coins fly in for one received.
void UpdateCounter(int itemCode, bool isReceived) {
    using enum kTOP_BAR_NOTIFY;
    const auto notify = [](kTOP_BAR_NOTIFY code) { GameManager::Instance().Notify<UITopBar>(code); };
    switch (itemCode) {
        case Constants::kITEM_GEM: return notify(isReceived ? ObtainGem : UpdateGem);
        case Constants::kITEM_GOLD: return notify(isReceived ? ObtainGold : UpdateGold);
        case Constants::kITEM_PIECE: return notify(isReceived ? ObtainBone : UpdateBone);
    }
}

void AnnouncePurchase(const ShopData& product) {
    GameManager& screens = GameManager::Instance();
    const bool isPackage = product.TAB == ShopData::kTAB::Package;
    screens.Notify<UIShop>(isPackage ? kSHOP_NOTIFY::CheckSpecialProduct : kSHOP_NOTIFY::CheckValidPurchase);
    if (product.PAYMENT.QTY != 0) UpdateCounter(product.PAYMENT.ITEM_CODE, false);
    for (const ItemData& reward : product.REWARD) UpdateCounter(reward.ITEM_CODE, true);
    if (DataManager::Instance().HasItem(Constants::kRELIC_EVIL_BOSS, 1)) {
        screens.Notify<UIQuest>(kQUEST_NOTIFY::RemoveEvilDragon);
    }
}

}  // namespace

void NetworkManager::ReqPurchase(const ShopData& data, const std::string& transactionID, std::int64_t purchaseDT,
                                 bool isRestore, const Callback& callback) {
    PlayEffect(kSOUND_EFFECT::Buy);
    DataManager& player = BeginTransaction();
    const bool isDuplicate = isRestore || IAPManager::Instance().HasReceipt(data.AOS_ID, transactionID);
    const Grant grant = GrantRewards(data, isDuplicate);
    if (grant.isEmpty) {
        if (callback) callback();
        return;
    }

    player.UseItem(data.PAYMENT.ITEM_CODE, data.PAYMENT.QTY);
    if (!isDuplicate) player.AddReceipt(GetReceiptId(data), transactionID, purchaseDT);
    // The counters wait for AnnouncePurchase, which flies the coins in first.
    UpdateUserData({}, false);

    if (grant.randomRelic) {
        PopupManager::Instance().ShowObtainItem(*grant.randomRelic, 1);
    } else if (data.INDEX == Constants::kSHOP_EVIL_BOSS_INDEX) {
        PopupManager::Instance().ShowObtainItem(Constants::kRELIC_EVIL_BOSS, 1);
    }
    if (callback) callback();
    AnnouncePurchase(data);
}

void NetworkManager::Purchase(const std::string& pid, const std::string& transactionID, std::int64_t dt,
                              const Callback& confirmPendingPurchase) {
    const auto product = InGameManager::Instance().GetShopData(pid);
    if (!product) return;

    ReqPurchase(*product, transactionID, dt, false, [&] {
        AnalyticsManager::Instance().PurchaseShop(*product);
        if (confirmPendingPurchase) confirmPendingPurchase();
        if (product->INDEX == Constants::kSHOP_NO_ADS_INDEX) {
            GameManager::Instance().Notify<UIChapter>(kCHAPTER_NOTIFY::RemoveNoAdsUI);
        }
    });
}

void NetworkManager::Restore(bool end, const std::string& pid) {
    if (end) return;
    if (const auto product = InGameManager::Instance().GetShopData(pid)) ReqPurchase(*product, "", 0, true);
}

void NetworkManager::ReqPurchaseBox(const ShopData& data, bool isFree, const std::vector<ItemData>& obtainItemList,
                                    const Callback& callback) {
    DataManager& player = BeginTransaction();
    const std::int64_t now = GetCurrentUTCTime();
    AddChestItems(obtainItemList);
    if (!isFree) {
        player.UseItem(data.PAYMENT.ITEM_CODE, data.PAYMENT.QTY);
    } else if (data.INDEX == Constants::kSHOP_UNIQUE_BOX_INDEX) {
        player.GetUserData().FREE_UNIQUE_BOX_OPEN_DT = now;
    } else {
        player.GetUserData().FREE_LEGEND_BOX_OPEN_DT = now;
    }
    player.AddReceipt(GetReceiptId(data), "", now);
    UpdateUserData(callback);
}

void NetworkManager::ReqBuyDealer(kPAY pay, int payValue, int obtainItemCode, int obtainItemQty,
                                  const Callback& callback) {
    DataManager& player = BeginTransaction();
    if (pay == kPAY::Gold || pay == kPAY::Gem) {
        player.UseItem(DataManager::GetPayCode(pay), payValue);
        PlayEffect(kSOUND_EFFECT::Buy);
    }
    player.AddItem(obtainItemCode, obtainItemQty);
    UpdateUserData(callback);
}

}  // namespace game
