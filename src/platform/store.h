#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/store_product.h"

namespace platform {

/// A product that the game declares. All are consumable: the game keeps its own limits.
struct ProductDefinition {
    std::string id;
    std::string storeName;
    std::string storeSpecificId;
};

/// A product as the store knows it, with its unfinished transaction if it has one.
struct Product {
    std::string id;
    ProductMetadata metadata;
    std::string transactionID;
    std::int64_t purchaseTime = 0;  // epoch milliseconds
};

/// The in-app store. A purchase stays pending, and is delivered again at every start, until it is confirmed.
class Store {
public:
    static Store& Get();
    virtual ~Store() = default;

    virtual void Initialize(const std::vector<ProductDefinition>& products) = 0;
    virtual std::optional<Product> FindProduct(const std::string& id) const = 0;
    /// A product that is still pending is delivered again instead of being sold twice.
    virtual void InitiatePurchase(const std::string& id, const std::string& developerPayload) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;

    engine::Event<> OnInitialized;
    engine::Event<const std::string&> OnInitializeFailed;  // the reason
    engine::Event<const Product&> OnDelivered;
    engine::Event<const Product&, kPURCHASE_FAILURE> OnPurchaseFailed;
    /// Somebody else has to approve the purchase. It is delivered, or fails, when they have decided.
    engine::Event<const Product&> OnDeferred;
};

}  // namespace platform
