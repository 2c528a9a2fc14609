/*
 * Declares the relics' tab, which owns the cards of its three sections and hands them back when it
 * is disposed. Notices without an object come in through Notify, and a card to be equipped comes
 * in through ReceiveObject. The Refresh methods work on cards that Initialization has created.
 */
#pragma once

#include <vector>

#include "data/notifications.h"
#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

class UIRelicChest;
class UIRelicHero;
class UIRelicItemSlot;

/// The relics' tab: the chests that they come from, the heroes who wear them, and the player's collection.
class UIRelic final : public SLayer {
public:
    using kNOTIFY = kRELIC_NOTIFY;

    void Initialization() override;
    void Show() override;
    void Notify(EnumValue value) override;
    void ReceiveObject(EnumValue value, SObject* object) override;
    void DisposeObject() override;

    // Gives up an offer without equipping; the heroes keep what they wear.
    void OnTouchEquipCancel() { HideEquipGuide(); }

private:
    void StretchList() const;
    void CreateChest();
    void CreateHero();
    void CreateRelic();
    void DisposeRelicSlot();
    void UpdatePiece();
    void RefreshRelic();
    void RefreshChest();
    void RefreshHero();
    void RefreshEquipItem();
    void HideEquipGuide();

    Ref<Grid> m_GridOfChest;
    Ref<Grid> m_GridOfHero;
    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_GridOfRelic;
    Ref<Label> m_LabelOfPiece;
    // Active while a relic is on offer to the heroes, and put away by HideEquipGuide.
    Ref<Node> m_RootOfBlackWindow;
    Ref<Label> m_LabelOfEmptyItem;

    std::vector<Lease<UIRelicChest>> m_ListOfChest;
    std::vector<Lease<UIRelicHero>> m_ListOfHero;
    // Rebuilt by each RefreshRelic, so a pointer to one of these cards shouldn't be kept across a
    // refresh.
    std::vector<Lease<UIRelicItemSlot>> m_ListOfRelic;

    BOOST_DESCRIBE_CLASS(UIRelic, (SLayer), (OnTouchEquipCancel), (),
                         (m_GridOfChest, m_GridOfHero, m_ScrollView, m_GridOfRelic, m_LabelOfPiece, m_RootOfBlackWindow,
                          m_LabelOfEmptyItem))
};

}  // namespace game
