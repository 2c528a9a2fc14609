#include "story/layers/ui_base_select.h"

#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"

namespace Kelvarine {

REGISTER_COMPONENT(UIBaseSelect);

void UIBaseSelectSlot::DisposeObject() {
    m_Data.reset();
    ReturnToPool();
}

void UIBaseSelect::Initialization() {
    constexpr int kUSUAL_CHOICES = 3;
    SLayer::Initialization();
    PoolManager::Instance().Create<UIBaseSelectSlot>(m_SelectPrefab, kUSUAL_CHOICES);
}

void UIBaseSelect::DisposeObject() {
    GameManager::DisposeObjectList(m_List);
    SLayer::DisposeObject();
}

void UIBaseSelect::Hide() {
    SLayer::Hide();
    GameManager::DisposeObjectList(m_List);
}

void UIBaseSelect::UpdateUI(const std::vector<VNSelectData>& list) {
    m_IsEnableDirection = true;
    float y = kSTART_POSITION_Y;
    for (const VNSelectData& choice : list) {
        if (auto* slot = PoolManager::Instance().Pop<UIBaseSelectSlot>(&GetNode())) {
            slot->UpdateUI(choice);
            slot->GetNode().SetLocalPosition({0, y});
            m_List.emplace_back(slot);
        }
        y -= kCELL_HEIGHT;
    }
    Show();
}

}  // namespace Kelvarine
