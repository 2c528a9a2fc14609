/*
 * Scatters copies of an item's picture and then sends them to that item's counter. Play takes a
 * layer from the pool, UpdateUI fills it with coins and starts Run, and Run collects the coins,
 * runs the callback and puts everything back. Its three moments are all measured from
 * m_StandardTime in real time, not from one another, so they have to rise in that order.
 */
#include "lobby/display/ui_asset_direction.h"

#include "battle/screens/overlays/ui_clear.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "lobby/display/sprite_manager.h"
#include "lobby/display/ui_top_bar.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace game {

REGISTER_COMPONENT(UIAssetSlot);
REGISTER_COMPONENT(UIAssetDirection);

void UIAssetSlot::UpdateUI(int itemCode) {
    const Vec2 spot{Random::Float(-kSPREAD.x, kSPREAD.x), Random::Float(-kSPREAD.y, kSPREAD.y)};
    Fly({0, 0}, spot, [this] { Show(); });
    SpriteManager::Instance().UpdateItemSprite(*m_Sprite, itemCode);
    Show();
}

void UIAssetSlot::EnableTweenPosition(Vec2 pos) {
    // Starts from the target of the first flight, not from where the coin is. That flight has to
    // be over by then, or the coin would jump.
    Fly(m_TweenPosition->to, pos, [this] { Hide(); });
}

void UIAssetSlot::Fly(Vec2 from, Vec2 to, Action onArrival) {
    m_TweenPosition->from = from;
    m_TweenPosition->to = to;
    // Each coin draws its own duration, so they do not arrive together.
    m_TweenPosition->duration = Random::Float(kMIN_DURATION, kMAX_DURATION);
    m_TweenPosition->SetOnFinished(std::move(onArrival));
    m_TweenPosition->Restart();
}

void UIAssetSlot::DisposeObject() {
    GetNode().SetLocalPosition({0, 0});
    // A tween left running would go on moving the slot, and call its old callback, in the next
    // use.
    m_TweenPosition->SetEnabled(false);
    ReturnToPool();
}

void UIAssetDirection::Play(int itemCode, Action callback) {
    // The callback runs only if the pool yields a layer.
    if (auto* shower = PoolManager::Instance().Pop<UIAssetDirection>()) shower->UpdateUI(itemCode, std::move(callback));
}

void UIAssetDirection::UpdateUI(int itemCode, Action callback) {
    Show();
    m_ItemCode = itemCode;
    m_Callback = std::move(callback);
    m_StandardTime = Time::Real();
    while (static_cast<float>(m_List.size()) < kSHOW_COUNT) {
        UIAssetSlot* coin = PoolManager::Instance().Pop<UIAssetSlot>(&GetNode());
        // A dry pool makes a smaller shower, since Run works with however many coins there are.
        if (!coin) break;
        coin->UpdateUI(itemCode);
        m_List.emplace_back(coin);
    }
    StartRoutine(Run());
}

Routine UIAssetDirection::Run() {
    co_await WaitUntil(kCOLLECT_START_TIME);
    // Looked up only when the coins set off, so that it suits the screen active at that moment.
    const Vec2 counter = FindCounter();
    for (const auto& coin : m_List) coin->EnableTweenPosition(counter);

    co_await WaitUntil(kEXECUTE_CALLBACK_START_TIME);
    RunOnce(m_Callback);

    co_await WaitUntil(kDISPOSE_START_TIME);
    DisposeObject();
}

Routine UIAssetDirection::WaitUntil(float tick) {
    while (Time::Real() - m_StandardTime < tick) co_await NextFrame{};
}

Vec2 UIAssetDirection::FindCounter() const {
    const GameManager& screens = GameManager::Instance();
    // An active clear screen comes before the top bar. With neither there, the coins fly to the
    // origin.
    if (screens.IsActive<UIClear>()) return screens.GetObject<UIClear>()->GetUIPosition(m_ItemCode);
    const auto* topBar = screens.GetObject<UITopBar>();
    return topBar ? topBar->GetUIPosition(m_ItemCode) : Vec2{0};
}

void UIAssetDirection::DisposeObject() {
    SLayer::DisposeObject();
    // The layer lives on in its pool, and a callback left in it would hold on to whatever it
    // captured.
    m_Callback = nullptr;
    GameManager::DisposeObjectList(m_List);
    ReturnToPool();
}

}  // namespace game
