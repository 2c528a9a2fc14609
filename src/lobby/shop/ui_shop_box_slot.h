#pragma once

#include "lobby/shop/ui_base_shop_slot.h"

namespace game {

/// A chest that opens on the spot: for a video once in every cooldown, and for gems in between.
class UIShopBoxSlot final : public UIBaseShopSlot {
public:
    void UpdateUI(Row<ShopData> data, ShopData::kTAB tab) override;
    void UpdatePrice() override;
    void OnTouch() override;

private:
    // The countdown runs on frames, which stop while the shop is hidden or the game is out of focus.
    void OnEnable() override { CheckState(); }
    void OnFocus(bool hasFocus) override;
    void FrameStep() override;

    /// Sets the buttons and the countdown by the game clock.
    void CheckState();
    double GetRemainTime() const;
    bool IsFree() const { return GetRemainTime() <= 0; }
    bool IsLegend() const;
    void UpdateTime();
    void ObtainItem();

    Ref<Label> m_LabelOfName;
    Ref<Sprite> m_SpriteOfPay;
    Ref<Label> m_LabelOfTime;
    Ref<Node> m_RootOfBuyButton;
    Ref<Node> m_RootOfFreeButton;
    Ref<Node> m_RootOfTime;
    double m_RemainTime = 0;
    double m_Tick = 0;

    BOOST_DESCRIBE_CLASS(UIShopBoxSlot, (UIBaseShopSlot), (), (),
                         (m_LabelOfName, m_SpriteOfPay, m_LabelOfTime, m_RootOfBuyButton, m_RootOfFreeButton,
                          m_RootOfTime))
};

}  // namespace game
