/*
 * Stocks the shop's shelves once and afterwards closes what has sold out. Initialization creates
 * the pools, fills one grid for each kind of product and ends with TakeStock, which hides slots,
 * closes empty sections and rewrites prices. Show and several notifications run TakeStock again.
 * The package on offer is kept apart from the other slots, since it can be replaced while the shop
 * is open. Over a battle, ShowEscapeButton makes the shop closable, and OnEscapeEvent brings the
 * battle's screens back before popping it.
 */
#include "lobby/shop/ui_shop.h"

#include <algorithm>

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "engine/scene/collider.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/util_manager.h"
#include "lobby/display/fill_grid.h"
#include "lobby/display/sprite_manager.h"
#include "lobby/shop/purchases.h"
#include "lobby/shop/shop_slots.h"
#include "lobby/shop/ui_shop_box_slot.h"
#include "services/iap_manager.h"
#include "widgets/label.h"
#include "widgets/scroll_view.h"
#include "widgets/sprite.h"

namespace game {
namespace {

using namespace Constants;

constexpr int kTEXT_PACKAGE_VALUE = 11020;

// Packages can form a chain. ACTIVE_ORDER 0 needs no forerunner, while 12 means that the product
// counted under "12" must have been bought at least once.
bool IsOnOffer(const Row<ShopData>& package) {
    const int previous = package->ACTIVE_ORDER;
    return IsWithinLimits(*package) &&
           (previous == 0 || IAPManager::Instance().GetPurchasedCount(std::to_string(previous)) != 0);
}

template <class... Screens>
void ShowScreens() {
    (GameManager::Instance().Show<Screens>(), ...);
}

/// Undoes what DataManager::CheckMoney did to make room for the shop.
void ReturnToBattle() {
    GameManager& screens = GameManager::Instance();
    // Stops the time again for the game-over screen, as ShowEscapeButton had set it running.
    if (screens.HasKey<UIGameOver>()) Time::SetScale(0);
    screens.Hide<UITopBar>();
    screens.Hide<UILobby>();
    screens.Notify<UIInGame>(kINGAME_NOTIFY::ShowUnit);
    ShowScreens<UIInGameTopBar, UIAbility, UIDealer, UIDealerUnit, UIBonus, UIBonusUnit, UIInGameSkill, UIStageProgress,
                UIGameOver>();
    InGameManager::Instance().SetActiveCamera(kTAG::EffectCamera, true);
}

}  // namespace

REGISTER_COMPONENT(UIShop);

void UIShop::Initialization() {
    SLayer::Initialization();
    IsEscapeEvent = IsTopCheckable = false;
    UtilManager::Instance().CalculateScrollArea(*m_ScrollView);

    // The pools have to exist before the calls below take slots out of them.
    PoolManager& pools = PoolManager::Instance();
    pools.Create<UIShopSpecialSlot>(kPREFAB_UI_LOBBY_SHOP_SPECIAL_SLOT, 1);
    pools.Create<UIShopBoxSlot>(kPREFAB_UI_LOBBY_SHOP_BOX_SLOT, 1);
    pools.Create<UIShopPetSlot>(kPREFAB_UI_LOBBY_SHOP_PET_SLOT, 1);
    pools.Create<UIShopGemSlot>(kPREFAB_UI_LOBBY_SHOP_GEM_SLOT, 1);
    pools.Create<UIShopGoldSlot>(kPREFAB_UI_LOBBY_SHOP_GOLD_SLOT, 1);
    pools.Create<UIShopPieceSlot>(kPREFAB_UI_LOBBY_SHOP_PIECE_SLOT, 1);

    CreateSpecialProduct();
    CreateProductSlot<UIShopBoxSlot>(kTAB::Box);
    CreateProductSlot<UIShopPetSlot>(kTAB::Pet);
    CreateProductSlot<UIShopGemSlot>(kTAB::Gem);
    CreateProductSlot<UIShopGoldSlot>(kTAB::Gold);
    CreateProductSlot<UIShopPieceSlot>(kTAB::Piece);
    // Waits until every grid is filled, because it closes each section that has no visible slot.
    TakeStock();

    m_RootOfEscapeButton->SetActive(false);
    m_RootOfRestore->SetActive(false);
}

void UIShop::Show() {
    SLayer::Show();
    TakeStock();
    m_ScrollView->ResetPosition();
    // Each showing starts without the cross, so a visit from a battle must send ShowEscapeButton
    // after this call.
    m_RootOfEscapeButton->SetActive(false);
}

void UIShop::Notify(EnumValue value) {
    switch (value.As<kNOTIFY>()) {
        case kNOTIFY::ShowEscapeButton: return ShowEscapeButton();
        case kNOTIFY::CheckValidPurchase: return TakeStock();
        // The offer is chosen anew first, since TakeStock writes its price and closes its section
        // if there is none.
        case kNOTIFY::CheckSpecialProduct: CreateSpecialProduct(); return TakeStock();
        case kNOTIFY::RefreshProducts: return RefreshProducts();
    }
}

void UIShop::DisposeObject() {
    SLayer::DisposeObject();
    m_SpecialShopData = nullptr;
    GameManager::DisposeObjectList(m_ListOfDefault);
    GameManager::DisposeObjectList(m_ListOfSpecial);
}

// Stocking the shelves

Grid& UIShop::GetGrid(kTAB tab) const {
    // Tabs count from 1 and grids from 0. A tab without a grid makes at() throw.
    return *m_ListOfGrid.at(static_cast<std::size_t>(tab) - 1);
}

void UIShop::CreateSpecialProduct() {
    // The old contents go first, so that the shelf is empty even if no package follows.
    GameManager::DisposeObjectList(m_ListOfSpecial);
    const Rows<ShopData> packages = InGameManager::Instance().GetShopData(kTAB::Package);
    // Takes the first package that qualifies, so the order of the data decides between several.
    const auto offer = std::ranges::find_if(packages, IsOnOffer);
    m_SpecialShopData = offer != packages.end() ? *offer : nullptr;
    if (!m_SpecialShopData) return;

    FillGrid(GetGrid(kTAB::Package), m_ListOfSpecial, m_SpecialShopData->REWARD);
    std::string contents;
    for (const ItemData& reward : m_SpecialShopData->REWARD) {
        // The sign goes only between entries: three rewards are joined by two of them.
        if (!contents.empty()) contents += " + ";
        contents += Format(kREWARD_FORMAT, BundleText(reward.ITEM_CODE), reward.QTY);
    }

    SpriteManager::Instance().UpdateSprite(*m_SpriteOfSpecial, Format("PID{0}", m_SpecialShopData->INDEX));
    m_LabelOfSpecialName->text = BundleText(m_SpecialShopData->INDEX);
    m_LabelOfSpecialValue->text = BundleText(kTEXT_PACKAGE_VALUE, m_SpecialShopData->VALUE_STING);
    m_LabelOfSpecialReward->text = contents;
}

template <class T>
void UIShop::CreateProductSlot(kTAB tab) {
    // T selects the pool and so the template. Slots of all these kinds end up in m_ListOfDefault,
    // where later loops treat them alike, and the grid is arranged once after the last is in.
    Grid& grid = GetGrid(tab);
    for (const Row<ShopData>& product : InGameManager::Instance().GetShopData(tab))
        m_ListOfDefault.emplace_back(PoolManager::Instance().Pop<T>(&grid.GetNode()))->UpdateUI(product, tab);
    grid.Reposition();
}

void UIShop::RefreshProducts() {
    if (m_SpecialShopData)
        m_LabelOfSpecialPrice->text = IAPManager::Instance().GetProductPriceString(m_SpecialShopData->AOS_ID);
    for (UIBaseShopSlot* slot : m_ListOfDefault) slot->UpdatePrice();
}

// Selling out

void UIShop::TakeStock() {
    CheckValidPurchase();
    CheckGridPosition();
    RefreshProducts();
}

void UIShop::CheckValidPurchase() {
    for (UIBaseShopSlot* slot : m_ListOfDefault) slot->CheckValidPurchase();
}

template <class T>
bool UIShop::IsValidPurchase() const {
    // The list mixes all kinds of slot, so the cast picks out those of type T. One active slot is
    // enough to keep the section open.
    return std::ranges::any_of(
        m_ListOfDefault, [](UIBaseShopSlot* slot) { return dynamic_cast<T*>(slot) && slot->GetNode().IsActiveSelf(); });
}

bool UIShop::IsStocked(kTAB tab) const {
    switch (tab) {
        case kTAB::Package: return m_SpecialShopData != nullptr;
        case kTAB::Box: return IsValidPurchase<UIShopBoxSlot>();
        case kTAB::Pet: return IsValidPurchase<UIShopPetSlot>();
        case kTAB::Gem: return IsValidPurchase<UIShopGemSlot>();
        case kTAB::Gold: return IsValidPurchase<UIShopGoldSlot>();
        case kTAB::Piece: return IsValidPurchase<UIShopPieceSlot>();
    }
    return false;
}

void UIShop::CheckGridPosition() {
    // Closes the gaps left by emptied sections, going through them in list order. If a section 200
    // high has just sold out, those after it move up by 200; if a later one of 150 has too, those
    // after that move by 350.
    float rise = 0;
    for (std::size_t i = 0; i < m_ListOfCollider.size(); ++i) {
        Node& section = m_ListOfCollider[i]->GetNode();
        section.SetLocalPosition(section.LocalPosition() + Vec2{0, rise});
        // A section closed earlier is skipped, so its height counts once and a repeated pass moves
        // nothing. It was still shifted above with its neighbours. Nothing here opens a section
        // again.
        if (!section.IsActiveSelf() || IsStocked(static_cast<kTAB>(i + 1))) continue;
        section.SetActive(false);
        rise += m_ListOfCollider[i]->size.y;
    }
}

// Touches

void UIShop::OnTouchPurchaseSpecial() {
    if (m_SpecialShopData) BuyFromStore(m_SpecialShopData->AOS_ID);
}

void UIShop::OnTouchRestore() {
    IAPManager::Instance().RestoreTransaction();
}

// Over a battle

void UIShop::ShowEscapeButton() {
    // Initialization switched both off, since in the lobby the tab bar answers the back key. Over
    // a battle the shop has to answer it.
    IsEscapeEvent = IsTopCheckable = true;
    m_RootOfEscapeButton->SetActive(true);
    // The game-over screen has stopped the time, and the counters and countdowns here need it.
    Time::SetScale(1);
}

void UIShop::OnEscapeEvent() {
    // UIInGame exists only during a run, so its presence tells a visit from the battle from one in
    // the lobby.
    if (GameManager::Instance().HasKey<UIInGame>()) ReturnToBattle();
    GameManager::Instance().Pop<UIShop>();
}

}  // namespace game
