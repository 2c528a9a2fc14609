/*
 * Sells listed products through a purchase sheet and keeps each purchase until the game confirms
 * it. A sale runs from InitiatePurchase through the sheet to OnSheetClosed, which records the
 * transaction, and on to EndSale, which delivers it. Initialize has to succeed first, because it
 * declares the products, and it also delivers what earlier runs left unconfirmed. One sale runs at
 * a time, and both Fail and EndSale open the way for the next.
 */
#include <algorithm>

#include "engine/core/environment.h"
#include "engine/core/instances.h"
#include "engine/core/record.h"
#include "engine/core/time.h"
#include "platform/local/stand_in.h"
#include "platform/sheets/sheets.h"
#include "platform/store.h"

namespace platform {
namespace {

using namespace engine;

constexpr auto kPENDING_KEY = "LocalStore.Pending";

struct Transaction {
    std::string product;
    std::string id;
    std::int64_t time = 0;
};
BOOST_DESCRIBE_STRUCT(Transaction, (), (product, id, time))

const Json& Listing(const std::string& id) {
    return Environment::Get().settings["local_store"][id];
}

/// A store that charges nothing. It sells what the setting `local_store` lists, and keeps unconfirmed purchases in the
/// preferences, where they outlive the process as they would at a real one.
class LocalStore final : public Store, StandIn<kSERVICE::Store> {
public:
    LocalStore() { FromJson(LoadStored(kPENDING_KEY), m_Pending); }

    void Initialize(const std::vector<ProductDefinition>& products) override {
        Later([this, products](bool isWorking) {
            if (!isWorking) return OnInitializeFailed("the store is unavailable");
            m_Declared = products;
            OnInitialized();
            // Goes through a copy, so that the loop does not depend on what the handlers do to
            // m_Pending. It comes after OnInitialized, so the game hears that the store is ready
            // before any delivery.
            for (const Transaction& transaction : std::vector(m_Pending)) Deliver(transaction.product);
        });
    }

    std::optional<Product> FindProduct(const std::string& id) const override {
        // A product must be both declared by the game and listed in the settings. Before a
        // successful Initialize nothing is declared, so nothing is found.
        if (std::ranges::count(m_Declared, id, &ProductDefinition::id) == 0 || Listing(id).IsNull()) return {};
        return Describe(id);
    }

    void InitiatePurchase(const std::string& id, const std::string&) override {
        // A second purchase during a sale is dropped without an answer. Every path from here must
        // end in Fail or EndSale, or the flag would stay set and block all later sales.
        if (std::exchange(m_IsSelling, true)) return;
        Later([this, id](bool isWorking) {
            if (!isWorking) return Fail(id, kPURCHASE_FAILURE::PaymentDeclined);
            const auto product = FindProduct(id);
            if (!product) return Fail(id, kPURCHASE_FAILURE::ProductUnavailable);
            // The product is already bought but not confirmed, so the same transaction is
            // delivered again instead of a second one being sold.
            if (!product->transactionID.empty()) return EndSale(id);
            OpenPurchaseSheet(id, Listing(id)["title"].AsInt(), product->metadata.priceText,
                              std::bind_front(&LocalStore::OnSheetClosed, this, id));
        });
    }

    void ConfirmPendingPurchase(const Product& product) override {
        Later([this, id = product.transactionID](bool isWorking) {
            // Writes the preferences just when a transaction was removed. A confirmation that
            // meets an unavailable store changes nothing, so the purchase stays pending and the
            // next successful Initialize delivers it again.
            if (isWorking && std::erase_if(m_Pending, [&](const Transaction& each) { return each.id == id; })) Save();
        });
    }

private:
    Product Describe(const std::string& id) const {
        const std::string& price = Listing(id)["price"].AsString();
        // A listed price of 0.99 gives the text "$0.99" beside the plain price.
        Product product{id, {"$" + price, price, "USD"}};
        // An unconfirmed purchase shows as a transaction id that is not empty. InitiatePurchase
        // and EndSale both rely on this to tell whether the product is owed to the player.
        if (const auto pending = std::ranges::find(m_Pending, id, &Transaction::product); pending != m_Pending.end()) {
            product.transactionID = pending->id;
            product.purchaseTime = pending->time;
        }
        return product;
    }

    void OnSheetClosed(const std::string& id, bool isBought) {
        if (!isBought) return Later([this, id](bool) { Fail(id, kPURCHASE_FAILURE::UserCancelled); });
        m_Pending.push_back({id, MakeUniqueId(), Time::Date()});
        // Saved before the delivery is asked for, so that a purchase is not lost if the game ends
        // in between.
        Save();
        Later([this, id](bool) { EndSale(id); });
    }

    void EndSale(const std::string& id) {
        // The game may have collected and confirmed it on its own meanwhile, but is still owed an answer.
        if (Describe(id).transactionID.empty()) return Fail(id, kPURCHASE_FAILURE::Unknown);
        // Cleared before the event, so that a handler of the delivery can start the next purchase.
        m_IsSelling = false;
        Deliver(id);
    }

    void Deliver(const std::string& id) { OnDelivered(Describe(id)); }

    void Fail(const std::string& id, kPURCHASE_FAILURE reason) {
        m_IsSelling = false;
        OnPurchaseFailed(Product{id}, reason);
    }

    void Save() const { SaveStored(kPENDING_KEY, ToJson(m_Pending)); }

    std::vector<ProductDefinition> m_Declared;
    std::vector<Transaction> m_Pending;
    bool m_IsSelling = false;
};

}  // namespace

Store& Store::Get() {
    return Instances::Of<LocalStore>();
}

}  // namespace platform
