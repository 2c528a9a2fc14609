#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"

namespace game {

struct ItemData;

/// Opens the message boxes and the reward screens for callers that need know nothing else about them.
class PopupManager final : public Kelvarine::SingletonObject<PopupManager> {
public:
    /// Asks a question, with a confirm and a cancel button. The back key runs neither action.
    void ShowPopup(const std::string& text, std::function<void()> confirmCallback,
                   std::function<void()> cancelCallback = {});

    /// The same for a question that the game cannot go on without: the back key does not close it.
    void ShowForcedChoice(const std::string& text, std::function<void()> confirmCallback,
                          std::function<void()> cancelCallback);
    /// Asks for a review in the store.
    void ShowReviewPopup();

    /// Pushes UIObtainItem, showing one reward.
    void ShowObtainItem(int itemCode, int qty, std::function<void()> onClose = {});
    /// Pushes UIObtainMultiItem, showing a card for each reward.
    void ShowObtainItems(const std::vector<ItemData>& items);
};

}  // namespace game
