/*
 * Turns one call into a ready message box, toast or reward screen. Boxes and toasts are taken from
 * PoolManager, filled in and then shown, while the reward screens are pushed through GameManager
 * with a function that fills them. When the pool has nothing to give, the request is dropped and
 * none of its actions run.
 */
#include "lobby/popups/popup_manager.h"

#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/popups/ui_toast.h"
#include "framework/util/util_manager.h"
#include "lobby/popups/reward_screens.h"
#include "lobby/popups/ui_pop_up.h"

namespace game {
namespace {

using namespace Constants;

// The first two ids are for the server table and the kLOCAL ones for the local table, so they are
// not interchangeable.
constexpr int kTEXT_REVIEW_REQUEST = 10220;
constexpr int kTEXT_NO_STORE_PAGE = 63309;
constexpr int kLOCAL_TEXT_REVIEW_LATER = 10221;
constexpr int kLOCAL_TEXT_REVIEW_NOW = 10222;

// Confirm goes on the left and cancel on the right. Show comes last, once the box has its text,
// buttons and back key rule.
void Ask(const std::string& text, PopupManager::Answer confirm, PopupManager::Answer cancel, bool needsAnswer) {
    UIPopUp* box = PoolManager::Instance().Pop<UIPopUp>();
    if (!box) return;
    box->MainStringText(text);
    box->LeftButtonLocalSetting(confirm.localText, kPOPUP_CONFIRM_BUTTON, std::move(confirm.action));
    box->RightButtonLocalSetting(cancel.localText, kPOPUP_CANCEL_BUTTON, std::move(cancel.action));
    box->DontEscapeEvent(needsAnswer);
    box->Show();
}

}  // namespace

void PopupManager::ShowPopup(const std::string& text, Action confirmCallback, Action cancelCallback) {
    Ask(text, {kLOCAL_TEXT_CONFIRM, std::move(confirmCallback)}, {kLOCAL_TEXT_CANCEL, std::move(cancelCallback)},
        false);
}

void PopupManager::ShowForcedChoice(const std::string& text, Answer confirm, Answer cancel) {
    Ask(text, std::move(confirm), std::move(cancel), true);
}

void PopupManager::ShowReviewPopup() {
    UIPopUp* box = PoolManager::Instance().Pop<UIPopUp>();
    if (!box) return;
    box->MainBundleText(kTEXT_REVIEW_REQUEST);
    // Here the declining button is on the left, unlike in Ask. Without an action it only closes
    // the box.
    box->LeftButtonLocalSetting(kLOCAL_TEXT_REVIEW_LATER, kPOPUP_CANCEL_BUTTON, nullptr);
    box->RightButtonLocalSetting(kLOCAL_TEXT_REVIEW_NOW, kPOPUP_CONFIRM_BUTTON,
                                 [this] { ShowStorePage([] { NetworkManager::Instance().ReqReview(); }); });
    box->Show();
}

void PopupManager::ShowStorePage(Action onReturn) {
    const std::string address = DataManager::Instance().GetStoreURL();
    // Without an address onReturn is not run, so ShowReviewPopup sends no ReqReview in that case.
    if (address.empty()) return ShowToast(kTEXT_NO_STORE_PAGE);
    UtilManager::Instance().OpenURL(address, std::move(onReturn));
}

void PopupManager::ShowToast(int textId) {
    if (auto* toast = PoolManager::Instance().Pop<UIToast>()) toast->Show(textId, 0, false);
}

void PopupManager::ShowObtainItem(int itemCode, int qty, Action onClose) {
    // Captures the arguments by reference and moves onClose out, so Push has to run it before
    // returning, and only once.
    const auto fill = [&](UIObtainItem& screen) {
        screen.UpdateUI(itemCode, qty);
        screen.SetDisposeCallback(std::move(onClose));
    };
    GameManager::Instance().Push<UIObtainItem>(fill, kPREFAB_UI_OBTAIN_ITEM);
}

void PopupManager::ShowObtainItems(const std::vector<ItemData>& items) {
    const auto fill = [&](UIObtainMultiItem& screen) { screen.UpdateUI(items); };
    GameManager::Instance().Push<UIObtainMultiItem>(fill, kPREFAB_UI_OBTAIN_MULTI_ITEM);
}

}  // namespace game
