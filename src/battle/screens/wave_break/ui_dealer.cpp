/*
 * Stocks the dealer's stall and carries out its sales. CreateProducts draws rows by weight, one
 * slot at a time, and each slot settles on its concrete item as it is filled. A sale goes from
 * OnTouchBuy through a payment check or a video to Buy; the slot turns to sold out only in the
 * request's callback, which then has UIDealer lay out the grid again. The way out stays hidden
 * while the stocking routine runs.
 */
#include "battle/screens/wave_break/ui_dealer.h"

#include "battle/manager/in_game_manager.h"
#include "battle/screens/run_screens.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "data/template_paths.h"
#include "data/weighted_choice.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/display/sprite_manager.h"

namespace game {

REGISTER_COMPONENT(UIDealerSlot);
REGISTER_COMPONENT(UIDealer);

namespace {

constexpr int kRELIC_EFFECTS = 2000;  // + the relic's code
constexpr int kTEXT_ABOUT_GOLD = 18110;
constexpr int kTEXT_ABOUT_CHEST = 18111;
constexpr auto kPLAIN_CARD = "dealer_card";

/// Which relic of its grade a row sells is drawn here.
int DrawItemCode(const ItemInfoData& product) {
    using enum ItemInfoData::kDEALER_ITEM;
    // A grade that yields no relic gives 0, the same code that a row of an unknown kind gets at
    // the end.
    const auto drawRelic = [](RelicInfoData::kGRADE grade) {
        const Row<RelicInfoData> relic = InGameManager::Instance().GetRandomRelic(grade);
        return relic ? relic->INDEX : 0;
    };
    switch (static_cast<ItemInfoData::kDEALER_ITEM>(product.INDEX)) {
        case RelicC: return drawRelic(RelicInfoData::kGRADE::C);
        case RelicB: return drawRelic(RelicInfoData::kGRADE::B);
        case RelicA: return drawRelic(RelicInfoData::kGRADE::A);
        case Gold: return Constants::kITEM_GOLD;
        case NormalBox: return static_cast<int>(kITEM::BronzeChest);
        case UniqueBox: return static_cast<int>(kITEM::UniqueChest);
        case LegendBox: return static_cast<int>(kITEM::LegendChest);
    }
    return 0;
}

// A relic's text is filled with its value at the player's current level. Any other code that is
// not gold gets the chest text.
std::string Describe(int itemCode) {
    const InGameManager& battle = InGameManager::Instance();
    if (!battle.IsRelicIndex(itemCode)) {
        return BundleText(itemCode == Constants::kITEM_GOLD ? kTEXT_ABOUT_GOLD : kTEXT_ABOUT_CHEST);
    }
    const int level = DataManager::Instance().GetRelicLevel(itemCode);
    return BundleText(kRELIC_EFFECTS + itemCode, battle.GetRelicValueData(itemCode, level));
}

}  // namespace

void UIDealerSlot::UpdateUI(const ItemInfoData& data) {
    m_Data = data;
    // Drawn once and kept: a second draw could name another relic, and the picture, the texts and
    // the purchase must all agree.
    m_ObtainItemCode = DrawItemCode(data);

    const SpriteManager& sprites = SpriteManager::Instance();
    // Codes without a relic row, such as gold and chests, get the plain card instead of a grade's
    // background.
    if (const Row<RelicInfoData> relic = InGameManager::Instance().GetRelicData(m_ObtainItemCode)) {
        sprites.UpdateRelicSlotBG(*m_SpriteOfBG, relic->RELIC_GRADE);
    } else {
        sprites.UpdateSprite(*m_SpriteOfBG, kPLAIN_CARD);
    }
    sprites.UpdateItemSprite(*m_SpriteOfIcon, m_ObtainItemCode);
    m_LabelOfName->text = BundleText(m_ObtainItemCode);
    m_LabelOfQty->text = Format("x{0}", data.VALUE);
    m_LabelOfEffect->text = Describe(m_ObtainItemCode);
    // Has to come before UpdatePay, which reads this node's state. A pooled slot may still be
    // marked sold out from its last use.
    m_RootOfSoldOut->SetActive(false);
    UpdatePay();
    Show();
}

// At most one of the two price nodes shows: the free one for kPAY::None, the other for every other
// payment, and neither once the slot is sold.
void UIDealerSlot::UpdatePay() {
    const bool isForSale = !m_RootOfSoldOut->IsActiveSelf();
    m_RootOfFree->SetActive(isForSale && m_Data.PAY == kPAY::None);
    m_RootOfPay->SetActive(isForSale && m_Data.PAY != kPAY::None);
    SpriteManager::Instance().UpdatePaySprite(*m_SpriteOfPay, m_Data.PAY);
    m_LabelOfPrice->text = m_Data.PAY == kPAY::Ad ? "AD" : std::to_string(m_Data.PAY_VALUE);
}

void UIDealerSlot::OnTouchBuy() {
    auto* dealer = GameManager::Instance().GetObject<UIDealer>();
    // The sold-out node doubles as the record of the sale, so a slot that has been bought stops
    // here.
    if (!dealer || dealer->IsWaitingForVideo() || IsPlayingAnimation() || m_RootOfSoldOut->IsActiveSelf()) return;

    if (m_Data.PAY == kPAY::Ad) {
        dealer->WatchVideo(AnalyticsManager::kTYPE::Ads_Dealer, [this] { Buy(); });
    } else if (m_Data.PAY == kPAY::None || DataManager::Instance().CheckMoney(m_Data.PAY, m_Data.PAY_VALUE, true)) {
        Buy();
    }
}

void UIDealerSlot::Buy() {
    // Everything that marks the sale waits for this callback, so the slot stays on offer until it
    // runs.
    NetworkManager::Instance().ReqBuyDealer(m_Data.PAY, m_Data.PAY_VALUE, m_ObtainItemCode, m_Data.VALUE, [this] {
        m_RootOfSoldOut->SetActive(true);
        // Repeated after the sold-out node is on, so that the price disappears with the sale.
        UpdatePay();
        PlayEffect(kSOUND_EFFECT::Buy);
        GameManager::Instance().Notify<UIDealer>(kDEALER_NOTIFY::RepositionGrid);
    });
}

void UIDealer::Initialization() {
    SLayer::Initialization();
    // The pool must exist before the routine below pops slots from it.
    PoolManager::Instance().Create<UIDealerSlot>(Constants::kPREFAB_UI_DEALER_SLOT, 1);
    Show();
    // Show has just switched this on, since no routine was running yet, so it is hidden again
    // before the stocking starts.
    m_RootOfEscape->SetActive(false);
    m_Coroutine = StartRoutine(CreateProducts());
    PlayEffect(kSOUND_EFFECT::DealerUI);
}

void UIDealer::Show() {
    SLayer::Show();
    // If the shop hid this screen, it stopped the routine that would have brought the way out.
    if (!m_Coroutine.IsRunning()) m_RootOfEscape->SetActive(true);
    ShowPlayerMoney(true);
    GameManager::Instance().Notify<UITopBar>(kTOP_BAR_NOTIFY::ChangeInGameLayer);
}

Routine UIDealer::CreateProducts() {
    Rows<ItemInfoData> candidates = InGameManager::Instance().GetContentItems(ItemInfoData::kCONTENT::Dealer);
    while (std::ssize(m_List) < kMAX_PRODUCT) {
        const auto drawn = WeightedChoice{}.Draw(candidates, &ItemInfoData::PROB_VAR);
        // With nothing left to draw the stall opens with fewer goods than kMAX_PRODUCT.
        if (!drawn) break;
        auto* slot = PoolManager::Instance().Pop<UIDealerSlot>(&m_Grid->GetNode());
        m_List.emplace_back(slot)->UpdateUI(*candidates[*drawn]);
        m_Grid->Reposition();
        // Takes the row out so that it cannot be sold twice: from five candidates the second draw
        // chooses among four. It comes after UpdateUI, which still needs the row at this position.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(*drawn));
        while (slot->IsPlayingAnimation()) co_await NextFrame{};
    }
    // The routine still counts as running during this wait, so OnEscapeEvent refuses to close the
    // screen until the button appears.
    co_await Seconds{kSHOW_ESCAPE_BUTTON_DELAY};
    m_RootOfEscape->SetActive(true);
}

void UIDealer::Notify(EnumValue value) {
    if (value.As<kNOTIFY>() == kNOTIFY::RepositionGrid) m_Grid->Reposition();
}

void UIDealer::OnEscapeEvent() {
    // Leaving is held back while goods are still arriving, and while a video is awaited whose
    // reward goes to one of the slots.
    if (m_Coroutine.IsRunning() || IsWaitingForVideo()) return;
    PlayEffect(kSOUND_EFFECT::ButtonBack);
    GameManager::Instance().Pop<UIDealer>();
}

void UIDealer::DisposeObject() {
    SLayer::DisposeObject();
    GameManager::DisposeObjectList(m_List);
    // Undoes what Show set, so the top bar and the money display do not keep the dealer's state.
    GameManager::Instance().Notify<UITopBar>(kTOP_BAR_NOTIFY::ChangeDefaultLayer);
    ShowPlayerMoney(false);
}

}  // namespace game
