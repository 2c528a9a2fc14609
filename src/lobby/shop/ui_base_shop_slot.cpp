/*
 * Takes a pooled slot from product row to purchase and back to the pool. UpdateUI stores the row,
 * loads the picture and writes the price, and OnTouch buys. A PAYMENT.QTY of 0 marks a product
 * sold through the store, and both the price text and the touch branch on it.
 */
#include "lobby/shop/ui_base_shop_slot.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/network_manager.h"
#include "engine/scene/template.h"
#include "framework/util/text_extension.h"
#include "lobby/shop/purchases.h"
#include "services/iap_manager.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {
namespace {

// Filled with the tab's name and the product's INDEX: Gem and 7 give
// Prefabs/UI/Lobby/Shop/Gem/PID7.
constexpr auto kPREFAB_PRODUCT_PICTURE = "Prefabs/UI/Lobby/Shop/{0}/PID{1}";
constexpr auto kBUTTON_LOCKED = "button_locked";

}  // namespace

void UIBaseShopSlot::OnCreate() {
    // Must be taken before UpdatePrice first puts the locked look in its place, or the button
    // could never change back.
    m_AffordableLook = m_SpriteOfButton->sprite;
}

void UIBaseShopSlot::UpdateUI(Row<ShopData> data, ShopData::kTAB tab) {
    m_Data = std::move(data);
    LoadIcon(tab);
    UpdatePrice();
    Show();
}

void UIBaseShopSlot::LoadIcon(ShopData::kTAB tab) {
    m_IconObject = Instantiate(Format(kPREFAB_PRODUCT_PICTURE, EnumName(tab), m_Data->INDEX), &GetNode());
}

void UIBaseShopSlot::UpdatePrice() {
    m_LabelOfPrice->text = GetPriceString();
    m_SpriteOfButton->sprite = CanAfford() ? m_AffordableLook : kBUTTON_LOCKED;
}

std::string UIBaseShopSlot::GetPriceString() const {
    if (m_Data->PAYMENT.QTY != 0) return std::to_string(m_Data->PAYMENT.QTY);
    return IAPManager::Instance().GetProductPriceString(m_Data->AOS_ID);
}

bool UIBaseShopSlot::CanAfford() const {
    return DataManager::Instance().CheckMoney(m_Data->PAYMENT.ITEM_CODE, m_Data->PAYMENT.QTY, false);
}

void UIBaseShopSlot::OnTouch() {
    // Store products leave here, so the repeat delay below covers only the game's own money. After
    // a purchase at 10.0 seconds, touches count again from 10.3.
    if (m_Data->PAYMENT.QTY == 0) return BuyFromStore(m_Data->AOS_ID);
    if (!CanAfford() || Time::Real() < m_NextPurchaseTime) return;

    m_NextPurchaseTime = Time::Real() + kREPEAT_DELAY;
    NetworkManager& network = NetworkManager::Instance();
    network.ReqPurchase(*m_Data, "", network.GetCurrentUTCTime(), false);
}

void UIBaseShopSlot::CheckValidPurchase() {
    // The dragon is also to be had from the quests, without a receipt, and a second one would do nothing.
    const auto isOwned = [](const ItemData& reward) { return DataManager::Instance().HasItem(reward.ITEM_CODE, 1); };
    // A product counts as owned only when the player has every one of its rewards. This only ever
    // hides the slot; UpdateUI shows it again.
    if (!IsWithinLimits(*m_Data) || (m_Data->NONCONSUMABLES && std::ranges::all_of(m_Data->REWARD, isOwned))) Hide();
}

void UIBaseShopSlot::DisposeObject() {
    ReturnToPool();
    m_Data = nullptr;
    // The picture belongs to this product. Left in place, it would still be there when the slot is
    // reused and loads another.
    if (m_IconObject) m_IconObject->Destroy();
}

}  // namespace game
