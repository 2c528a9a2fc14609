/*
 * Lists advertisements in a column of pooled banners and handles both ways out of the popup. The
 * exit button runs the callback and ends the game; the back key only closes the popup. Banners go
 * back to their pool when disposed of, so each must be left empty for its next use.
 */
#include "framework/popups/ui_quit_popup.h"

#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/util/util_manager.h"
#include "widgets/picture.h"
#include "widgets/scroll_view.h"

namespace Kelvarine {

REGISTER_COMPONENT(UIQuitBanner);
REGISTER_COMPONENT(UIQuitPopup);

void UIQuitBanner::UpdateUI(const BaseAdData& data) {
    m_Data = data;
    m_Texture->texture = ResourceManager::Instance().LoadBundle<Texture>("Ads", "Ads/" + data.BANNER_NAME, ".png");
    m_Texture->MakePixelPerfect();
    Show();
}

void UIQuitBanner::OnBtn() {
    UtilManager::Instance().OpenURL(m_Data.AOS_URL);
}

void UIQuitBanner::DisposeObject() {
    m_Data = {};
    // Cleared before the push, so that a waiting banner does not hold on to its texture.
    m_Texture->texture = nullptr;
    PoolManager::Instance().Push<UIQuitBanner>(this);
}

void UIQuitPopup::UpdateUI(const std::vector<BaseAdData>& list, Action callback) {
    m_QuitCallback = std::move(callback);
    PoolManager& pools = PoolManager::Instance();
    pools.Create<UIQuitBanner>(kBANNER_TEMPLATE, 0);

    // With the default figures the banners lie at y 275, 55 and -165.
    for (float y = kCELL_SY; const BaseAdData& advertisement : list) {
        const Ref<UIQuitBanner>& banner = m_List.emplace_back(pools.Pop<UIQuitBanner>(&m_ScrollView->GetNode()));
        banner->UpdateUI(advertisement);
        banner->GetNode().SetLocalPosition({0, y});
        y -= kCELL_HEIGHT;
    }
}

void UIQuitPopup::OnBtnExit() {
    // Has to come before KillApp, which ends the game.
    RunOnce(m_QuitCallback);
    UtilManager::Instance().KillApp();
}

void UIQuitPopup::OnEscapeEvent() {
    GameManager::Instance().Pop<UIQuitPopup>();
}

void UIQuitPopup::DisposeObject() {
    // Dropped without being called: only OnBtnExit runs it.
    m_QuitCallback = nullptr;
    GameManager::DisposeObjectList(m_List);
}

}  // namespace Kelvarine
