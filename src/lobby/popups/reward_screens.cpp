/*
 * Fills the two screens that present rewards, one for a single item and one with a card for each
 * of several. The screens are layers that the back key pops, while the cards are pooled objects
 * that UIObtainMultiItem holds in m_List and gives back when it is disposed of.
 */
#include "lobby/popups/reward_screens.h"

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/util_manager.h"
#include "lobby/display/sprite_manager.h"
#include "widgets/grid.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {
namespace {

/// A card starts as a speck, and its template grows it.
constexpr Vec2 kUNDEALT_SCALE{0.01f};

}  // namespace

REGISTER_COMPONENT(UIObtainItem);
REGISTER_COMPONENT(UIObtainSlot);
REGISTER_COMPONENT(UIObtainMultiItem);

void UIObtainItem::UpdateUI(int itemCode, int qty) {
    SpriteManager::Instance().UpdateItemSprite(*m_SpriteOfIcon, itemCode);
    // Fitted after the sprite is set, since each picture has its own size.
    UtilManager::Instance().FixedToMaxSize(*m_SpriteOfIcon, kICON_SIZE.x, kICON_SIZE.y);
    // One piece shows no number, while 5 shows "x5".
    m_LabelOfQty->text = qty == 1 ? "" : Format("x{0}", qty);
    m_LabelOfItemName->text = BundleText(itemCode);
}

void UIObtainItem::OnEscapeEvent() {
    GameManager::Instance().Pop<UIObtainItem>();
}

void UIObtainSlot::UpdateUI(const ItemData& data) {
    const InGameManager& rules = InGameManager::Instance();
    const bool isRelic = rules.IsRelicIndex(data.ITEM_CODE);
    const std::string name = BundleText(data.ITEM_CODE);

    // Only a relic can carry the new mark; for other items IsNewRelic is not even asked.
    m_SpriteOfNew->GetNode().SetActive(isRelic && DataManager::Instance().IsNewRelic(data.ITEM_CODE));
    SpriteManager::Instance().UpdateRelicSlotBG(*m_SpriteOfBG, rules.GetRelicGrade(data.ITEM_CODE));
    SpriteManager::Instance().UpdateItemSprite(*m_SpriteOfIcon, data.ITEM_CODE);
    // A relic shows its name alone. Anything else has its quantity joined on, even when that is 1.
    m_LabelOfName->text = isRelic ? name : Format("{0}x{1}", name, data.QTY);
    Show();
}

void UIObtainMultiItem::Initialization() {
    SLayer::Initialization();
    PoolManager::Instance().Create<UIObtainSlot>(Constants::kPREFAB_UI_OBTAIN_SLOT, 1);
}

void UIObtainMultiItem::UpdateUI(const std::vector<ItemData>& list) {
    // Hidden first, so the line appears only if this list holds bonus gems.
    m_RootOfBonus->SetActive(false);
    for (const ItemData& item : list) {
        // A negative quantity gets no card, but a quantity of 0 still does.
        if (item.QTY < 0) continue;
        if (item.ITEM_CODE == Constants::kITEM_BONUS_GEM) {
            m_RootOfBonus->SetActive(true);
            m_LabelOfBonus->text = std::to_string(item.QTY);
        } else if (auto* card = PoolManager::Instance().Pop<UIObtainSlot>(&m_Grid->GetNode())) {
            card->UpdateUI(item);
            // UpdateUI has already shown the card, and the scale is set after that.
            card->GetNode().SetLocalScale(kUNDEALT_SCALE);
            m_List.emplace_back(card);
        }
    }
    // Once, after the last card is in, so that the grid lays them all out together.
    m_Grid->Reposition();
}

void UIObtainMultiItem::OnEscapeEvent() {
    GameManager::Instance().Pop<UIObtainMultiItem>();
}

void UIObtainMultiItem::DisposeObject() {
    SLayer::DisposeObject();
    // m_List grows with each UpdateUI and is handed over only here.
    GameManager::DisposeObjectList(m_List);
}

}  // namespace game
