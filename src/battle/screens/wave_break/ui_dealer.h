/*
 * Divides the stall between a screen that draws the goods and slots that each sell one of them.
 * UIDealer holds its slots in m_List, while a slot looks the screen up to learn whether a video is
 * awaited, and notifies it after a sale.
 */
#pragma once

#include <vector>

#include "battle/screens/ui_video_layer.h"
#include "data/notifications.h"
#include "data/records/item_records.h"
#include "engine/animation/animation.h"
#include "widgets/grid.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {

/// One of the dealer's goods, to be bought once.
class UIDealerSlot final : public SObject {
public:
    void UpdateUI(const ItemInfoData& data);
    void DisposeObject() override { ReturnToPool(); }
    const ItemInfoData& GetData() const { return m_Data; }
    bool IsPlayingAnimation() const { return m_Animation->IsPlaying(); }

private:
    void UpdatePay();
    void OnTouchBuy();
    void Buy();

    Ref<Sprite> m_SpriteOfBG;
    Ref<Sprite> m_SpriteOfIcon;
    Ref<Node> m_RootOfFree;
    Ref<Node> m_RootOfPay;
    Ref<Sprite> m_SpriteOfPay;
    Ref<Label> m_LabelOfPrice;
    Ref<Label> m_LabelOfName;
    Ref<Label> m_LabelOfQty;
    Ref<Label> m_LabelOfEffect;
    // Its active state is the slot's only record of having been sold.
    Ref<Node> m_RootOfSoldOut;
    Ref<engine::Animation> m_Animation;

    ItemInfoData m_Data;
    // The item actually sold, or 0 if none was found. m_Data.INDEX keeps the dealer's own kind,
    // such as RelicB.
    int m_ObtainItemCode = 0;

    BOOST_DESCRIBE_CLASS(UIDealerSlot, (SObject), (), (),
                         (m_SpriteOfBG, m_SpriteOfIcon, m_RootOfFree, m_RootOfPay, m_SpriteOfPay, m_LabelOfPrice,
                          m_LabelOfName, m_LabelOfQty, m_LabelOfEffect, m_RootOfSoldOut, m_Animation, OnTouchBuy))
};

/// The dealer's stall between two waves. It takes the player's own money, and what it sells is saved at once.
class UIDealer final : public UIVideoLayer {
public:
    using kNOTIFY = kDEALER_NOTIFY;

    void Initialization() override;
    void DisposeObject() override;
    void Show() override;
    void Notify(EnumValue value) override;
    void OnEscapeEvent() override;

private:
    Routine CreateProducts();

    // Seconds between the end of the last slot's entrance and the way out.
    float kSHOW_ESCAPE_BUTTON_DELAY = 2;
    int kMAX_PRODUCT = 2;
    Ref<Grid> m_Grid;
    Ref<Node> m_RootOfEscape;
    // Its running state holds back OnEscapeEvent and tells Show whether to bring the button
    // itself.
    RoutineHandle m_Coroutine;
    std::vector<Lease<UIDealerSlot>> m_List;

    BOOST_DESCRIBE_CLASS(UIDealer, (UIVideoLayer), (), (),
                         (kSHOW_ESCAPE_BUTTON_DELAY, kMAX_PRODUCT, m_Grid, m_RootOfEscape))
};

}  // namespace game
