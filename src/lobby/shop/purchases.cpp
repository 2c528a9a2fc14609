/*
 * Joins the shop to the purchase service: limits are checked against the UTC time from
 * NetworkManager, and a purchase that the service turns down at once ends in a toast.
 */
#include "lobby/shop/purchases.h"

#include "data/network_manager.h"
#include "lobby/popups/popup_manager.h"
#include "services/iap_manager.h"

namespace game {
namespace {

constexpr int kTEXT_STORE_UNAVAILABLE = 11002;

}  // namespace

bool IsWithinLimits(const ShopData& product) {
    return IAPManager::Instance().IsValidProduct(product.AOS_ID, product.MAX_PURCHASE, product.DAILY_MAX_PURCHASE,
                                                 NetworkManager::Instance().GetCurrentUTCTime());
}

void BuyFromStore(const std::string& productID) {
    if (!IAPManager::Instance().Purchase(productID)) PopupManager::Instance().ShowToast(kTEXT_STORE_UNAVAILABLE);
}

}  // namespace game
