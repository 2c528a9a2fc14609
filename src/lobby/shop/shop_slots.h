#pragma once

#include "lobby/shop/ui_base_shop_slot.h"

namespace game {

/// So much of a currency. Its three kinds differ only in their templates, and so in their pools.
class UIShopCurrencySlot : public UIBaseShopSlot {
public:
    void UpdateUI(Row<ShopData> data, ShopData::kTAB tab) override;

private:
    Ref<Label> m_LabelOfName;
    Ref<Label> m_LabelOfQty;

    BOOST_DESCRIBE_CLASS(UIShopCurrencySlot, (UIBaseShopSlot), (), (), (m_LabelOfName, m_LabelOfQty))
};

class UIShopGemSlot final : public UIShopCurrencySlot {
    BOOST_DESCRIBE_CLASS(UIShopGemSlot, (UIShopCurrencySlot), (), (), ())
};

class UIShopGoldSlot final : public UIShopCurrencySlot {
    BOOST_DESCRIBE_CLASS(UIShopGoldSlot, (UIShopCurrencySlot), (), (), ())
};

class UIShopPieceSlot final : public UIShopCurrencySlot {
    BOOST_DESCRIBE_CLASS(UIShopPieceSlot, (UIShopCurrencySlot), (), (), ())
};

/// The dragon's poster. All but the price is in its template.
class UIShopPetSlot final : public UIBaseShopSlot {
public:
    void UpdateUI(Row<ShopData> data, ShopData::kTAB tab) override;

    BOOST_DESCRIBE_CLASS(UIShopPetSlot, (UIBaseShopSlot), (), (), ())
};

/// One of the things in the package on offer.
class UIShopSpecialSlot final : public SObject {
public:
    void UpdateUI(const ItemData& reward);
    void DisposeObject() override { ReturnToPool(); }

private:
    float kMAX_ICON_SIZE = 136;
    Ref<Sprite> m_SpriteOfIcon;
    Ref<Label> m_LabelOfQty;
    /// The node that enlarges the icon.
    Ref<Node> m_TransOfScale;

    BOOST_DESCRIBE_CLASS(UIShopSpecialSlot, (SObject), (), (),
                         (kMAX_ICON_SIZE, m_SpriteOfIcon, m_LabelOfQty, m_TransOfScale))
};

}  // namespace game
