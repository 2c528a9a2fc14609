#pragma once

#include <string>
#include <vector>

#include "data/notifications.h"
#include "data/records/item_records.h"
#include "data/rows.h"
#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

class UIBaseShopSlot;
class UIShopSpecialSlot;

/// The shop: one scrolling page with a section for each ShopData::kTAB. It is a tab of the lobby, and is also laid over
/// a battle when the player is short of money there; then it has a button that leads back.
class UIShop final : public SLayer {
public:
    using kNOTIFY = kSHOP_NOTIFY;

    void Initialization() override;
    void Show() override;
    void Notify(EnumValue value) override;
    void OnEscapeEvent() override;
    void DisposeObject() override;

private:
    using kTAB = ShopData::kTAB;

    /// Offers the first package of the chain that is still to be had.
    void CreateSpecialProduct();
    template <class T>
    void CreateProductSlot(kTAB tab);
    Grid& GetGrid(kTAB tab) const;

    /// Any purchase may sell something out, and changes what the player can afford.
    void TakeStock();
    /// Takes sold-out products off their shelves.
    void CheckValidPurchase();
    /// Closes the gap of every section that has nothing left.
    void CheckGridPosition();
    bool IsStocked(kTAB tab) const;
    template <class T>
    bool IsValidPurchase() const;
    void RefreshProducts();

    void ShowEscapeButton();
    void OnTouchPurchaseSpecial();
    void OnTouchRestore();

    /// One item of the package, from its name and its quantity.
    std::string kREWARD_FORMAT = "{0}x{1}";
    Ref<ScrollView> m_ScrollView;
    // One to a section, in the order of kTAB. A collider is on the section's own node, and only tells its height.
    std::vector<Ref<Grid>> m_ListOfGrid;
    std::vector<Ref<Collider>> m_ListOfCollider;

    Ref<Sprite> m_SpriteOfSpecial;
    Ref<Label> m_LabelOfSpecialName;
    Ref<Label> m_LabelOfSpecialReward;
    Ref<Label> m_LabelOfSpecialPrice;
    Ref<Label> m_LabelOfSpecialValue;
    Ref<Node> m_RootOfEscapeButton;
    Ref<Node> m_RootOfRestore;

    Row<ShopData> m_SpecialShopData;
    std::vector<Lease<UIBaseShopSlot>> m_ListOfDefault;
    std::vector<Lease<UIShopSpecialSlot>> m_ListOfSpecial;

    BOOST_DESCRIBE_CLASS(UIShop, (SLayer), (), (),
                         (kREWARD_FORMAT, m_ScrollView, m_ListOfGrid, m_ListOfCollider, m_SpriteOfSpecial,
                          m_LabelOfSpecialName, m_LabelOfSpecialReward, m_LabelOfSpecialPrice, m_LabelOfSpecialValue,
                          m_RootOfEscapeButton, m_RootOfRestore, OnTouchPurchaseSpecial, OnTouchRestore))
};

}  // namespace game
