/*
 * Keeps a pile of pooled slots and hands them the illustrations of each line by name. UpdateUI
 * stores the callback, gives out the data and directs PlaySlots, which waits for the slots and
 * then clears the stage if a video was among them. An empty list clears it at once and calls back.
 * Initialization sets up the pool that SlotFor draws from, so it has to come first.
 */
#include "story/layers/ui_base_illust.h"

#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"

namespace Kelvarine {

REGISTER_COMPONENT(UIBaseIllust);

void UIBaseIllust::Initialization() {
    SLayer::Initialization();
    IsEscapeEvent = IsTopCheckable = false;
    PoolManager::Instance().Create<UIBaseIllustSlot>(m_PathOfIllustPrefab, 1);
}

void UIBaseIllust::DisposeObject() {
    GameManager::DisposeObjectList(m_List);
    SLayer::DisposeObject();
}

void UIBaseIllust::UpdateUI(const std::vector<VNIllustData>& list, Action endCallback) {
    UpdateEndCallback(std::move(endCallback));
    if (list.empty()) {
        RemoveAll();
        return ExecuteEndCallback();
    }

    // Hiding the layer stopped its slots' routines, and waiting for those would hold this line for good.
    if (!GetNode().IsActiveSelf() && m_IsEnableDirection) GameManager::DisposeObjectList(m_List);
    Show();
    for (const VNIllustData& data : list) {
        if (UIBaseIllustSlot* slot = SlotFor(data.IMAGE_NAME)) slot->UpdateUI(data);
    }
    Direct(PlaySlots());
}

void UIBaseIllust::FinishDirection() {
    if (!m_IsEnableDirection || HasVideo()) return;
    for (UIBaseIllustSlot* slot : m_List) {
        if (slot) slot->FinishDirection();
    }
    EndDirection();
}

void UIBaseIllust::CheckVideo() {
    if (HasVideo()) RemoveAll();
}

// Two entries with one name share a slot: the first stores its data there, so the second finds it
// and takes over. The result can be null, which is why the loops over m_List test their slots.
UIBaseIllustSlot* UIBaseIllust::SlotFor(std::string_view imageName) {
    for (UIBaseIllustSlot* slot : m_List) {
        if (slot && slot->IsSame(imageName)) return slot;
    }
    return m_List.emplace_back(PoolManager::Instance().Pop<UIBaseIllustSlot>(&GetNode()));
}

bool UIBaseIllust::HasVideo() const {
    return std::ranges::any_of(m_List, [](const UIBaseIllustSlot* slot) { return slot && slot->IsVideo(); });
}

void UIBaseIllust::RemoveAll() {
    Hide();
    GameManager::DisposeObjectList(m_List);
}

Routine UIBaseIllust::PlaySlots() {
    co_await WaitForSlots(m_List);
    CheckVideo();
}

}  // namespace Kelvarine
