/*
 * Sells one chest, for a rewarded video when its cooldown has run out and for its price while it
 * has not. CheckState reads the time left, sets the buttons and notifies UILobbyButton; FrameStep
 * counts the shown time down from there and calls CheckState again at zero. A touch that may go
 * ahead ends in ObtainItem, which draws the rewards first and sends them along with the purchase.
 */
#include "lobby/shop/ui_shop_box_slot.h"

#include <fmt/core.h>

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "data/notifications.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/display/sprite_manager.h"
#include "lobby/relic/ui_relic_open_box.h"
#include "services/analytics_manager.h"
#include "services/mopub_manager.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {

using namespace Constants;

REGISTER_COMPONENT(UIShopBoxSlot);

void UIShopBoxSlot::UpdateUI(Row<ShopData> data, ShopData::kTAB tab) {
    UIBaseShopSlot::UpdateUI(std::move(data), tab);
    m_LabelOfName->text = BundleText(m_Data->INDEX);
    CheckState();
}

void UIShopBoxSlot::UpdatePrice() {
    UIBaseShopSlot::UpdatePrice();
    SpriteManager::Instance().UpdateItemSprite(*m_SpriteOfPay, m_Data->PAYMENT.ITEM_CODE);
}

bool UIShopBoxSlot::IsLegend() const {
    return m_Data->INDEX == kSHOP_LEGEND_BOX_INDEX;
}

// The cooldown

double UIShopBoxSlot::GetRemainTime() const {
    return DataManager::Instance().GetRemainAdBox(m_Data->INDEX);
}

void UIShopBoxSlot::CheckState() {
    // OnEnable and OnFocus may come before UpdateUI has given the slot a row; there is no cooldown
    // to look up then.
    if (!m_Data) return;
    // A cooldown long past is raised to exactly 0, which the equality test for isFree relies on.
    m_RemainTime = std::max(GetRemainTime(), 0.0);
    m_Tick = 0;

    const bool isFree = m_RemainTime == 0;
    m_RootOfFreeButton->SetActive(isFree);
    m_RootOfBuyButton->SetActive(!isFree);
    m_RootOfTime->SetActive(!isFree);
    UpdateTime();
    GameManager::Instance().Notify<UILobbyButton>(kLOBBY_BUTTON_NOTIFY::CheckAdShopBox);
}

void UIShopBoxSlot::OnFocus(bool hasFocus) {
    if (hasFocus) CheckState();
}

void UIShopBoxSlot::FrameStep() {
    // Whole seconds come off and the rest is kept: a sum of 1.02 leaves 0.02 for the next one.
    if (m_RemainTime <= 0 || (m_Tick += Time::Delta()) < 1) return;
    m_Tick -= 1;
    m_RemainTime -= 1;
    // At zero the clock is asked again, so if the frames ran ahead of it the countdown takes up
    // the true remainder.
    m_RemainTime <= 0 ? CheckState() : UpdateTime();
}

void UIShopBoxSlot::UpdateTime() {
    // The fraction is cut off: 3725.9 becomes 3725 and reads 01:02:05.
    const auto seconds = static_cast<std::int64_t>(m_RemainTime);
    m_LabelOfTime->text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Opening

void UIShopBoxSlot::OnTouch() {
    if (!IsFree()) {
        if (CanAfford()) ObtainItem();
        return;
    }

    MopubManager::Instance().ShowRewardedVideo([slot = Lease(this)](MopubManager::kSTATE state) {
        // A video never costs gems, even if the free box has gone meanwhile.
        if (state != MopubManager::kSTATE::Rewarded || !slot || !slot->IsFree()) return;
        using enum AnalyticsManager::kTYPE;
        AnalyticsManager::Instance().WatchRV(slot->IsLegend() ? Ads_LegendBox : Ads_UniqueBox);
        slot->ObtainItem();
    });
}

void UIShopBoxSlot::ObtainItem() {
    const auto grade = IsLegend() ? ChestInfoData::kGRADE::Legend : ChestInfoData::kGRADE::Unique;
    const std::vector<ItemData> rewards = InGameManager::Instance().OpenChest(grade);

    // The callback refers to the locals of this function, so it has to run before ObtainItem
    // returns.
    NetworkManager::Instance().ReqPurchaseBox(*m_Data, IsFree(), rewards, [&] {
        CheckState();
        GameManager::Instance().Notify<UIShop>(kSHOP_NOTIFY::RefreshProducts);
        UIRelicOpenBox::Play(grade, rewards);
    });
}

}  // namespace game
