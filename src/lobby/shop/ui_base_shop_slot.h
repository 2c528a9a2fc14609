#pragma once

#include <string>

#include "data/records/item_records.h"
#include "data/rows.h"
#include "framework/core/s_object.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

/// One product on the shop's shelves. A touch buys it: at once for the game's own money, or else through the store.
class UIBaseShopSlot : public SObject {
public:
    virtual void UpdateUI(Row<ShopData> data, ShopData::kTAB tab);
    /// Writes the price, and greys the button while the player cannot pay it.
    virtual void UpdatePrice();
    virtual void OnTouch();
    /// Hides the slot when its product has reached a purchase limit, or is a keepsake that the player has already.
    void CheckValidPurchase();
    void DisposeObject() override;

protected:
    bool CanAfford() const;

    Row<ShopData> m_Data;
    Ref<Label> m_LabelOfPrice;
    Ref<Sprite> m_SpriteOfButton;

private:
    void OnCreate() override;
    void LoadIcon(ShopData::kTAB tab);
    std::string GetPriceString() const;

    /// A touch this soon after a purchase is the rest of a double tap, not a second order.
    float kREPEAT_DELAY = 0.3f;
    /// The button's look in the template.
    std::string m_AffordableLook;
    Ref<Node> m_IconObject;
    double m_NextPurchaseTime = 0;

    BOOST_DESCRIBE_CLASS(UIBaseShopSlot, (SObject), (OnTouch), (m_LabelOfPrice, m_SpriteOfButton), (kREPEAT_DELAY))
};

}  // namespace game
