#pragma once

#include <vector>

#include "data/records/item_records.h"
#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

/// Presents one reward that the player has just been given.
class UIObtainItem final : public SLayer {
public:
    void UpdateUI(int itemCode, int qty);
    void OnEscapeEvent() override;

private:
    Vec2 kICON_SIZE{256};
    Ref<Sprite> m_SpriteOfIcon;
    Ref<Label> m_LabelOfQty;
    Ref<Label> m_LabelOfItemName;

    BOOST_DESCRIBE_CLASS(UIObtainItem, (SLayer), (), (), (kICON_SIZE, m_SpriteOfIcon, m_LabelOfQty, m_LabelOfItemName))
};

/// A card of UIObtainMultiItem: a relic in the frame of its grade, or a stack of something else.
class UIObtainSlot final : public SObject {
public:
    void UpdateUI(const ItemData& data);
    void DisposeObject() override { ReturnToPool(); }

private:
    Ref<Sprite> m_SpriteOfBG;
    Ref<Sprite> m_SpriteOfIcon;
    Ref<Label> m_LabelOfName;
    Ref<Sprite> m_SpriteOfNew;

    BOOST_DESCRIBE_CLASS(UIObtainSlot, (SObject), (), (), (m_SpriteOfBG, m_SpriteOfIcon, m_LabelOfName, m_SpriteOfNew))
};

/// Presents what a chest held: a card for each item, and a line of its own for bonus gems.
class UIObtainMultiItem final : public SLayer {
public:
    void Initialization() override;
    void UpdateUI(const std::vector<ItemData>& list);
    void OnEscapeEvent() override;
    void DisposeObject() override;

private:
    Ref<Grid> m_Grid;
    Ref<Node> m_RootOfBonus;
    Ref<Label> m_LabelOfBonus;
    std::vector<Lease<UIObtainSlot>> m_List;

    BOOST_DESCRIBE_CLASS(UIObtainMultiItem, (SLayer), (), (), (m_Grid, m_RootOfBonus, m_LabelOfBonus))
};

}  // namespace game
