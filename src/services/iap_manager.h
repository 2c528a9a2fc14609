#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/records/user_data.h"
#include "engine/core/event.h"
#include "framework/core/singleton.h"
#include "platform/store.h"
#include "services/iap_product_data.h"

namespace game {

/// Wraps the store: declares the products, starts purchases, hands the completed ones to whoever grants them, and
/// keeps the receipts that purchase limits are counted from.
class IAPManager final : public Kelvarine::SingletonGameObject<IAPManager> {
public:
    /// True when a wait for the store begins, false when it ends.
    static inline engine::Event<bool> OnConnect;
    /// The store has started, or failed to.
    static inline engine::Event<> OnPurchaseReady;
    /// Product id, transaction id, time, and what to run once the product is granted and saved.
    static inline engine::Event<const std::string&, const std::string&, std::int64_t, const engine::Action&>
        OnPurchaseComplete;
    static inline engine::Event<platform::kPURCHASE_FAILURE> OnPurchaseFailure;
    /// Whether the restore has ended, and else the product restored.
    static inline engine::Event<bool, const std::string&> OnRestore;

    /// Starts the store, provided that OnPurchaseReady and OnPurchaseComplete have their handlers.
    void InitProductIds(const std::vector<IAPProductData>& ids);
    void DisposeObject() override;

    /// False when the store is not ready or does not know the product. The grant comes by OnPurchaseComplete.
    bool Purchase(const std::string& productID);
    void RestoreTransaction();

    /// Empty when the store is not ready or does not know the product.
    std::string GetProductPriceString(const std::string& productID) const;
    std::optional<platform::ProductMetadata> GetProductMetaData(const std::string& productID) const;

    /// Never true for an empty id.
    bool HasReceipt(const std::string& productID, const std::string& transactionID) const;
    /// One receipt is kept for each product and transaction id.
    void AddReceipt(const std::string& productID, const std::string& transactionID, std::int64_t dt);
    void AddReceipt(const std::string& productID, const IAPData& data);
    void AddReceipt(const std::string& productID, const std::vector<IAPData>& list);
    void Clear();

    /// Whether the limits allow another purchase. 0 is no limit; a lifetime limit, if there is one, decides alone.
    bool IsValidProduct(const std::string& productID, int maxPurchase, int dailyMaxPurchase,
                        std::int64_t currentTime) const;
    int GetPurchasedCount() const;
    int GetPurchasedCount(const std::string& productID) const;
    int GetDailyPurchaseCount(const std::string& productID, std::int64_t currentTime) const;
    std::vector<std::string> GetPurchasedID() const;

private:
    void OnCreate() override;
    void EndInitialization();
    void ProcessPurchase(const platform::Product& product);
    void OnPurchaseFailed(const platform::Product& product, platform::kPURCHASE_FAILURE reason);
    void OnDeferred(const platform::Product&) {}
    void CompletePurchase(const platform::Product& product);
    std::optional<platform::Product> FindProduct(const std::string& productID) const;
    const std::vector<IAPData>& GetReceipts(const std::string& productID) const;

    platform::Store* m_Controller = nullptr;  // null until the store has started
    std::map<std::string, std::vector<IAPData>> m_PurcaseReceipt;
    std::string m_RequestedProduct;  // what the player is waiting for
    std::string m_InitializationFailureReason;
    bool m_IsRestore = false;
};

}  // namespace game
