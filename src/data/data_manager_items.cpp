/*
 * Manages what the player owns in m_UserData: item quantities, worn relics, relic levels, receipts
 * and the free box times. AddItem and UseItem change a quantity, report some items to other
 * services and then refresh the lobby badges. CheckMoney sits in front of spending: it tests the
 * balance and can lead a player who is short to the shop, but it takes nothing itself. Code 0
 * stands for "none" in the pay, key, chest and worn relic lookups.
 */
#include "battle/manager/in_game_manager.h"
#include "data/arithmetic.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "data/notifications.h"
#include "framework/core/game_manager.h"
#include "framework/util/util_manager.h"
#include "services/analytics_manager.h"
#include "services/mopub_manager.h"

namespace game {
namespace {

using Kelvarine::GameManager;

// The fold over the comma operator hides the screens one by one, in the order they are listed.
template <class... Screens>
void HideScreens() {
    (GameManager::Instance().Hide<Screens>(), ...);
}

/// The battle stands still, hidden, until the shop's own close button brings it back.
void OpenShopOverBattle() {
    GameManager& screens = GameManager::Instance();
    // The shop is created once; later visits show the same screen again.
    if (screens.HasKey<UIShop>()) {
        screens.Show<UIShop>();
    } else {
        screens.Push<UIShop>(Constants::kPREFAB_UI_LOBBY_SHOP);
    }
    screens.Show<UITopBar>();
    screens.Show<UILobby>();
    screens.Hide<UILobbyButton>();
    // Sent after the branch above, which makes sure that there is a UIShop to receive it.
    screens.Notify<UIShop>(kSHOP_NOTIFY::ShowEscapeButton);
    screens.Notify<UIInGame>(kINGAME_NOTIFY::HideUnit);
    HideScreens<UIInGameTopBar, UIAbility, UIDealer, UIDealerUnit, UIBonus, UIBonusUnit, UIInGameSkill, UIStageProgress,
                UIGameOver>();
    InGameManager::Instance().SetActiveCamera(kTAG::EffectCamera, false);
}

/// The badges on the lobby's tabs depend on what the player owns.
void RefreshBadges(int itemCode) {
    GameManager& screens = GameManager::Instance();
    // Gold decides whether a hero can be upgraded, so that badge is checked for gold alone. Call
    // this after the quantity has changed.
    if (itemCode == Constants::kITEM_GOLD) screens.Notify<UILobbyButton>(kLOBBY_BUTTON_NOTIFY::CheckUpgradeHero);
    screens.Notify<UILobbyButton>(kLOBBY_BUTTON_NOTIFY::CheckNewRelic);
}

}  // namespace

// Gives the record's own row, through which UseItem writes the new quantity, or null when the
// player has no row for the item.
Row<ItemData> DataManager::GetItemData(int itemCode) const {
    return FindRow(m_UserData.ITEM, &ItemData::ITEM_CODE, itemCode);
}

int DataManager::GetItemCount(int index) const {
    const auto item = GetItemData(index);
    return item ? item->QTY : 0;
}

// Only gems and gold have a balance here; Ad gives 0 although GetPayCode has a code for it.
int DataManager::GetItemCount(kPAY pay) const {
    return pay == kPAY::Gem || pay == kPAY::Gold ? GetItemCount(GetPayCode(pay)) : 0;
}

int DataManager::GetKeyItemCount(ChestInfoData::kGRADE grade) const {
    const int code = ChestInfoData::GetKeyCode(grade);
    return code != 0 ? GetItemCount(code) : 0;
}

int DataManager::GetChestItemCount(ChestInfoData::kGRADE grade) const {
    const int code = ChestInfoData::GetChestCode(grade);
    return code != 0 ? GetItemCount(code) : 0;
}

int DataManager::GetPayCode(kPAY pay) {
    switch (pay) {
        case kPAY::Ad: return Constants::kITEM_AD;
        case kPAY::Gem: return Constants::kITEM_GEM;
        case kPAY::Gold: return Constants::kITEM_GOLD;
        default: return 0;
    }
}

// The callback runs only when the player is short and isShop is set, and before the shop opens.
// The answer is still false then, so the caller must ask again after a purchase.
bool DataManager::CheckMoney(int moneyCode, int need, bool isShop, const std::function<void()>& confirmCallback) const {
    if (HasItem(moneyCode, need)) return true;
    if (!isShop) return false;

    if (confirmCallback) confirmCallback();
    if (GameManager::Instance().HasKey<UIInGame>()) {
        OpenShopOverBattle();
    } else {
        GameManager::Instance().Notify<UILobbyButton>(kLOBBY_BUTTON_NOTIFY::ShowShop);
    }
    return false;
}

bool DataManager::CheckMoney(kPAY pay, int need, bool isShowShopPopup,
                             const std::function<void()>& confirmCallback) const {
    const int code = GetPayCode(pay);
    // kPAY::None has code 0 and fails here, without a visit to the shop.
    return code != 0 && CheckMoney(code, need, isShowShopPopup, confirmCallback);
}

void DataManager::AddItem(int itemCode, int qty) {
    Increase(FindOrAddRow(m_UserData.ITEM, &ItemData::ITEM_CODE, itemCode)->QTY, qty);
    if (InGameManager::Instance().IsRelicIndex(itemCode)) AnalyticsManager::Instance().ObtainRelic(itemCode);
    // MergeItems does the same when a saved game is loaded, so the setting lasts beyond this
    // session.
    if (itemCode == Constants::kITEM_AD) MopubManager::Instance().SetAdsIgnore(true);
    RefreshBadges(itemCode);
}

void DataManager::UseItem(int itemCode, int qty) {
    const auto item = GetItemData(itemCode);
    // Nothing to take: no analytics are sent and the badges stay as they are.
    if (qty == 0 || !item) return;

    item->QTY = ClampedSubtract(item->QTY, qty);
    switch (itemCode) {
        case Constants::kITEM_GEM: AnalyticsManager::Instance().UseGem(qty); break;
        case Constants::kITEM_PIECE: AnalyticsManager::Instance().UsePiece(qty); break;
        case Constants::kITEM_GOLD: AnalyticsManager::Instance().UseGold(qty); break;
    }
    RefreshBadges(itemCode);
}

// An index other than the unique box's reads the legend box's time and period. A stored time of 0
// means no wait.
double DataManager::GetRemainAdBox(int index) const {
    const bool isUnique = index == Constants::kSHOP_UNIQUE_BOX_INDEX;
    const std::int64_t openTime = isUnique ? m_UserData.FREE_UNIQUE_BOX_OPEN_DT : m_UserData.FREE_LEGEND_BOX_OPEN_DT;
    if (openTime == 0) return 0;

    const int period = isUnique ? Constants::kVALUE_FREE_UNIQUE_BOX_DT : Constants::kVALUE_FREE_LEGEND_BOX_DT;
    const std::int64_t now = NetworkManager::Instance().GetCurrentUTCTime();
    return period - Kelvarine::UtilManager::Instance().GetRemainTime(openTime, now);
}

void DataManager::AddReceipt(const std::string& pid, const std::string& transactionID, std::int64_t dt) {
    // The row's fields go pid, time, transaction id, which is not the order of the parameters.
    // Repeated ids are dropped only when the record is next loaded, in MergeReceipts.
    AddRow(m_UserData.PURCHASE, {pid, dt, transactionID});
}

int DataManager::GetEuqipItem(int heroIndex) const {
    const auto worn = FindRow(m_UserData.EQUIP, &UserEquipData::HERO_INDEX, heroIndex);
    return worn ? worn->ITEM_CODE : 0;
}

int DataManager::GetEuqipItemHero(int itemCode) const {
    const auto worn = FindRow(m_UserData.EQUIP, &UserEquipData::ITEM_CODE, itemCode);
    return worn ? worn->HERO_INDEX : 0;
}

// The old relic must be taken off in the battle rules before ITEM_CODE is overwritten, as that is
// the only place its code is held here. An equipItem of 0 leaves the hero with none. Loading
// replays the saved relics through this method, so the rules learn of them too.
void DataManager::EquipRelic(int heroIndex, int equipItem) {
    const auto worn = FindOrAddRow(m_UserData.EQUIP, &UserEquipData::HERO_INDEX, heroIndex);
    InGameManager::Instance().EquipRelic(heroIndex, worn->ITEM_CODE, false);
    InGameManager::Instance().EquipRelic(heroIndex, equipItem, true);
    worn->ITEM_CODE = equipItem;
}

void DataManager::RelicLevelUp(int itemCode) {
    Increase(FindOrAddRow(m_UserData.RELIC, &UserRelicData::ITEM_CODE, itemCode)->LEVEL);
}

int DataManager::GetRelicLevel(int itemCode) const {
    const auto relic = FindRow(m_UserData.RELIC, &UserRelicData::ITEM_CODE, itemCode);
    return relic ? relic->LEVEL : 1;
}

Rows<ItemData> DataManager::GetRelicDatas() const {
    const InGameManager& rules = InGameManager::Instance();
    // Goes by item code alone, so a relic whose quantity has fallen to 0 is still listed.
    return SelectRows(m_UserData.ITEM, [&](const ItemData& item) { return rules.IsRelicIndex(item.ITEM_CODE); });
}

// New means exactly one copy at level 1: a second copy or a first level-up ends it.
bool DataManager::IsNewRelic(int itemCode) const {
    return GetItemCount(itemCode) == 1 && GetRelicLevel(itemCode) == 1;
}

}  // namespace game
