/*
 * Fills the slots whose contents differ from the base slot's: currencies add a name and an amount,
 * the pet poster shows just a price, and a package item fits its icon to a maximum size.
 */
#include "lobby/shop/shop_slots.h"

#include "engine/scene/register.h"
#include "framework/text/text_manager.h"
#include "framework/util/util_manager.h"
#include "lobby/display/sprite_manager.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {

REGISTER_COMPONENT(UIShopGemSlot);
REGISTER_COMPONENT(UIShopGoldSlot);
REGISTER_COMPONENT(UIShopPieceSlot);
REGISTER_COMPONENT(UIShopPetSlot);
REGISTER_COMPONENT(UIShopSpecialSlot);

void UIShopCurrencySlot::UpdateUI(Row<ShopData> data, ShopData::kTAB tab) {
    // Comes first because it stores the row in m_Data, which the lines below read.
    UIBaseShopSlot::UpdateUI(std::move(data), tab);
    std::int64_t amount = 0;
    // Adds up all rewards whatever their codes: 100 and 20 are shown as 120.
    for (const ItemData& reward : m_Data->REWARD) amount += reward.QTY;
    m_LabelOfName->text = BundleText(m_Data->INDEX);
    m_LabelOfQty->text = std::to_string(amount);
}

void UIShopPetSlot::UpdateUI(Row<ShopData> data, ShopData::kTAB) {
    // Bypasses the base version, which would load a picture, and so must store the row itself
    // before UpdatePrice reads it.
    m_Data = std::move(data);
    UpdatePrice();
    Show();
}

void UIShopSpecialSlot::UpdateUI(const ItemData& reward) {
    m_LabelOfQty->text = Format("x{0}", reward.QTY);
    SpriteManager::Instance().UpdateItemSprite(*m_SpriteOfIcon, reward.ITEM_CODE);

    // The limit holds for the enlarged icon, so the size is scaled up, limited and scaled back. At
    // scale 2 a square icon of 100 shows as 200, is limited to 136 and gets the size 68.
    const Vec2 scale = m_TransOfScale->LocalScale();
    const Vec2 shown = m_SpriteOfIcon->Size() * scale;
    m_SpriteOfIcon->size =
        UtilManager::Instance().FixedToMaxSize(kMAX_ICON_SIZE, kMAX_ICON_SIZE, shown.x, shown.y) / scale;
    Show();
}

}  // namespace game
