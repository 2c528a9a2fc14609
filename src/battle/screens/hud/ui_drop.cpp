/*
 * Runs a drop from its fall to its arrival. UpdateUI sets the contents and calls Fall,
 * SetMoveEndPoint later starts the flight, and FrameStep moves the node until it arrives and goes
 * back to the pool. m_IsObtain separates the phases, so FrameStep does nothing before the flight.
 */
#include "battle/screens/hud/ui_drop.h"

#include "battle/manager/battle_pools.h"
#include "battle/screens/hud/random_nudge.h"
#include "battle/screens/hud/ui_in_game_top_bar.h"
#include "data/constants.h"
#include "data/template_paths.h"
#include "engine/scene/register.h"
#include "framework/util/util_manager.h"
#include "lobby/display/sprite_manager.h"

namespace game {

REGISTER_COMPONENT(UIDropGold);
REGISTER_COMPONENT(UIDropPiece);
REGISTER_COMPONENT(UIDropItem);
REGISTER_BATTLE_POOL(UIDropGold, Constants::kPREFAB_UI_DROP_GOLD, 1);
REGISTER_BATTLE_POOL(UIDropPiece, Constants::kPREFAB_UI_DROP_PIECE, 1);
REGISTER_BATTLE_POOL(UIDropItem, Constants::kPREFAB_UI_DROP_ITEM, 1);

void UIDrop::Fall() {
    // A drop reused from the pool still has this set from its last flight and would fly off at
    // once.
    m_IsObtain = false;
    m_Panel->depth = Constants::kPREFAB_DEPTH_DROP_ITEM;
    m_Tumble->from = {0, 0};
    m_Tumble->to = RandomNudge(GetNode(), kSCATTER);
    m_Tumble->Restart();
    m_Animation->Play(kANIMATION::Fall);
    Show();
}

void UIDrop::SetMoveEndPoint(Vec2 endPoint) {
    m_IsObtain = true;
    m_Panel->depth = Constants::kPREFAB_DEPTH_DROP_ITEM_OBTAIN;
    m_StartPosition = GetNode().LocalPosition();
    m_EndPosition = endPoint;
    m_MoveTime = 0;
    // The picture starts from where it had tumbled, say (12, 5), and returns to (0, 0) while the
    // node itself flies.
    m_Tumble->from = std::exchange(m_Tumble->to, {0, 0});
    m_Tumble->Restart();
    m_Animation->Play(kANIMATION::Fly);
}

void UIDrop::FrameStep() {
    if (!m_IsObtain) return;
    m_MoveTime += Time::Delta();
    GetNode().SetLocalPosition(Lerp(m_StartPosition, m_EndPosition, m_MoveTime / kMOVE_SPEED));
    if (m_MoveTime < kMOVE_SPEED) return;
    // The arrival is reported before the drop goes back to the pool, while its contents are still
    // its own.
    OnArrive();
    DisposeObject();
}

void UIDropObject::UpdateUI(int itemCode, int qty) {
    m_ItemCode = itemCode;
    m_Qty = qty;
    Fall();
}

void UIDropObject::OnArrive() {
    UIInGameTopBar::Earn(m_ItemCode, m_Qty);
}

void UIDropItem::UpdateUI(int itemCode) {
    SpriteManager::Instance().UpdateItemSprite(*m_Sprite, itemCode);
    // Chests are recognised by a range of codes, so their values must stay together. The sprite is
    // set first because the size limit comes from it.
    if (const kITEM item{itemCode}; item >= kITEM::BronzeChest && item <= kITEM::LegendChest) {
        const Vec2 room = m_Sprite->Size() * kCHEST_SHARE;
        UtilManager::Instance().FixedToMaxSize(*m_Sprite, room.x, room.y);
    }

    // This shifts the node itself, whereas the tumble in Fall moves only the picture.
    const float x = Random::Float(-kMAX_OFFSET, kMAX_OFFSET);
    const float y = Random::Float(-kMAX_OFFSET, kMAX_OFFSET);
    GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec2{x, y});
    Fall();
}

}  // namespace game
