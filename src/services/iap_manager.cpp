/*
 * Takes purchases from the request to the grant and keeps the receipts that tell a new transaction
 * from a repeated one. Purchase asks the store, whose delivery comes back through ProcessPurchase.
 * A transaction without a receipt goes to OnPurchaseComplete together with a confirm action, and
 * running that action stores the receipt and confirms the purchase to the store. Handlers must be
 * attached before InitProductIds, and product lookups find nothing until the store has started.
 */
#include "services/iap_manager.h"

#include <algorithm>

#include "framework/util/util_manager.h"

namespace game {
namespace {

using Kelvarine::UtilManager;
using platform::Product;
using platform::Store;

constexpr auto kSTORE_NAME = "GooglePlay";

}  // namespace

void IAPManager::InitProductIds(const std::vector<IAPProductData>& ids) {
    // Without these handlers nobody would hear that the store is ready or grant what it delivers.
    // The return comes before OnConnect, so no wait is left open.
    if (!OnPurchaseReady.HasHandlers() || !OnPurchaseComplete.HasHandlers()) return;
    OnConnect(true);

    std::vector<platform::ProductDefinition> products;
    for (const IAPProductData& product : ids) products.push_back({product.PID, kSTORE_NAME, product.PID});
    Store::Get().Initialize(products);
}

void IAPManager::OnCreate() {
    Store& store = Store::Get();
    store.OnInitialized.Subscribe(*this, [this] {
        // Set before the event goes out, so that handlers of OnPurchaseReady can already look up
        // products and prices.
        m_Controller = &Store::Get();
        EndInitialization();
    });
    store.OnInitializeFailed.Subscribe(*this, [this](const std::string& reason) {
        m_InitializationFailureReason = reason;
        EndInitialization();
    });
    store.OnDelivered.Subscribe(*this, std::bind_front(&IAPManager::ProcessPurchase, this));
    store.OnPurchaseFailed.Subscribe(*this, std::bind_front(&IAPManager::OnPurchaseFailed, this));
    store.OnDeferred.Subscribe(*this, std::bind_front(&IAPManager::OnDeferred, this));
}

// Runs after success and failure alike. After a failure m_Controller is not set here, so a
// listener finds out by asking for a product.
void IAPManager::EndInitialization() {
    OnConnect(false);
    OnPurchaseReady();
}

void IAPManager::DisposeObject() {
    // The events are static and outlive this object, so handlers left in them would still be
    // called later.
    OnConnect.Clear();
    OnPurchaseReady.Clear();
    OnPurchaseComplete.Clear();
    OnPurchaseFailure.Clear();
    OnRestore.Clear();
    Clear();
    SingletonGameObject::DisposeObject();
}

bool IAPManager::Purchase(const std::string& productID) {
    const auto product = FindProduct(productID);
    if (!product) return false;

    // No transaction, or one with a receipt, means that nothing is owed, and a new purchase
    // begins. If the product carries T1 and no receipt for T1 exists, T1 is granted instead and
    // the store is not asked for a new purchase.
    if (product->transactionID.empty() || HasReceipt(productID, product->transactionID)) {
        OnConnect(true);
        // Noted before the store is asked, so that ProcessPurchase can match even a delivery that
        // comes during the call.
        m_RequestedProduct = productID;
        m_Controller->InitiatePurchase(productID, UtilManager::Instance().GetNewGuid());
    } else {
        // Paid for earlier, and never granted.
        CompletePurchase(*product);
    }
    // Says that a purchase or a grant was begun, not that it has succeeded.
    return true;
}

void IAPManager::RestoreTransaction() {
    m_IsRestore = true;
    OnConnect(true);
}

void IAPManager::ProcessPurchase(const Product& product) {
    OnConnect(false);
    // Kept in a local because the field is cleared before the last line needs the answer. A
    // delivery of another product leaves the request standing.
    const bool isRequested = m_RequestedProduct == product.id;
    if (isRequested) m_RequestedProduct.clear();
    if (!HasReceipt(product.id, product.transactionID)) return CompletePurchase(product);

    // Granted before, but the store never heard. If it stood in the way of a new purchase, that one goes ahead now.
    Store::Get().ConfirmPendingPurchase(product);
    if (isRequested) Purchase(product.id);
}

void IAPManager::OnPurchaseFailed(const Product& product, platform::kPURCHASE_FAILURE reason) {
    // The request is cleared before the event, so a handler that calls Purchase again does not
    // have its new request wiped.
    m_RequestedProduct.clear();
    Store::Get().ConfirmPendingPurchase(product);
    OnConnect(false);
    OnPurchaseFailure(reason);
}

// The action holds its own copy of the product, since the handler may run it long after this call
// has returned.
void IAPManager::CompletePurchase(const Product& product) {
    // A purchase that nobody grants is not confirmed either, and so comes again at the next start.
    const auto confirm = [this, product] {
        // With the receipt in place, a repeated delivery of this transaction is recognised by
        // HasReceipt and not granted again.
        AddReceipt(product.id, product.transactionID, product.purchaseTime);
        Store::Get().ConfirmPendingPurchase(product);
    };
    OnPurchaseComplete(product.id, product.transactionID, product.purchaseTime, Guard(confirm));
}

std::optional<Product> IAPManager::FindProduct(const std::string& productID) const {
    return m_Controller ? m_Controller->FindProduct(productID) : std::nullopt;
}

std::string IAPManager::GetProductPriceString(const std::string& productID) const {
    return GetProductMetaData(productID).value_or(platform::ProductMetadata{}).priceText;
}

std::optional<platform::ProductMetadata> IAPManager::GetProductMetaData(const std::string& productID) const {
    const auto product = FindProduct(productID);
    return product ? std::optional(product->metadata) : std::nullopt;
}

const std::vector<IAPData>& IAPManager::GetReceipts(const std::string& productID) const {
    // Gives unknown products something to refer to without adding a key to the map, because
    // IsValidProduct and GetPurchasedID go by the keys.
    static const std::vector<IAPData> kNONE;
    const auto found = m_PurcaseReceipt.find(productID);
    return found == m_PurcaseReceipt.end() ? kNONE : found->second;
}

bool IAPManager::HasReceipt(const std::string& productID, const std::string& transactionID) const {
    if (productID.empty() || transactionID.empty()) return false;
    return std::ranges::count(GetReceipts(productID), transactionID, &IAPData::TRANSACTION_ID) > 0;
}

void IAPManager::AddReceipt(const std::string& productID, const std::string& transactionID, std::int64_t dt) {
    AddReceipt(productID, IAPData{.DT = dt, .TRANSACTION_ID = transactionID});
}

void IAPManager::AddReceipt(const std::string& productID, const IAPData& data) {
    std::vector<IAPData>& receipts = m_PurcaseReceipt[productID];
    // Adding T1, T1 and T2 leaves two receipts, and T1 keeps the time it was first added with. The
    // other overloads end here, so a list is filtered in the same way.
    if (std::ranges::count(receipts, data.TRANSACTION_ID, &IAPData::TRANSACTION_ID) == 0) receipts.push_back(data);
}

void IAPManager::AddReceipt(const std::string& productID, const std::vector<IAPData>& list) {
    for (const IAPData& data : list) AddReceipt(productID, data);
}

void IAPManager::Clear() {
    m_PurcaseReceipt.clear();
}

// With maxPurchase 3, two receipts allow another purchase and three do not, whatever the daily
// limit says. With maxPurchase 0 and dailyMaxPurchase 1, a receipt from today refuses and one from
// yesterday does not count. A product without an entry passes before either limit is looked at.
bool IAPManager::IsValidProduct(const std::string& productID, int maxPurchase, int dailyMaxPurchase,
                                std::int64_t currentTime) const {
    if (!m_PurcaseReceipt.contains(productID)) return true;
    if (maxPurchase != 0) return GetPurchasedCount(productID) < maxPurchase;
    return dailyMaxPurchase == 0 || GetDailyPurchaseCount(productID, currentTime) < dailyMaxPurchase;
}

int IAPManager::GetPurchasedCount() const {
    int count = 0;
    for (const auto& [productID, receipts] : m_PurcaseReceipt) count += static_cast<int>(receipts.size());
    return count;
}

int IAPManager::GetPurchasedCount(const std::string& productID) const {
    return static_cast<int>(GetReceipts(productID).size());
}

int IAPManager::GetDailyPurchaseCount(const std::string& productID, std::int64_t currentTime) const {
    return static_cast<int>(std::ranges::count_if(GetReceipts(productID), [&](const IAPData& receipt) {
        return !UtilManager::Instance().IsDifferentDay(currentTime, receipt.DT);
    }));
}

std::vector<std::string> IAPManager::GetPurchasedID() const {
    std::vector<std::string> ids;
    // One id for each product, however many receipts it has, in the sorted order of the map.
    for (const auto& [productID, receipts] : m_PurcaseReceipt) ids.push_back(productID);
    return ids;
}

}  // namespace game
