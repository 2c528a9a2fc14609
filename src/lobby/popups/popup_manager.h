#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"

namespace game {

struct ItemData;

/// Opens the message boxes, the toast and the reward screens for callers that need know nothing else about them.
class PopupManager final : public Kelvarine::SingletonObject<PopupManager> {
public:
    /// One button of a question.
    struct Answer {
        int localText = 0;
        std::function<void()> action;
    };

    /// Asks a question, with a confirm and a cancel button. The back key runs neither action.
    void ShowPopup(const std::string& text, std::function<void()> confirmCallback,
                   std::function<void()> cancelCallback = {});

    /// The same for a question that the game cannot go on without: the back key does not close it.
    void ShowForcedChoice(const std::string& text, Answer confirm, Answer cancel);
    /// Asks for a review in the store.
    void ShowReviewPopup();

    /// Opens the game's page in the store, or says that there is none. `onReturn` runs when the player is back.
    void ShowStorePage(std::function<void()> onReturn = {});
    /// Shows a server text for a moment.
    void ShowToast(int textId);
    /// Pushes UIObtainItem, showing one reward.
    void ShowObtainItem(int itemCode, int qty, std::function<void()> onClose = {});
    /// Pushes UIObtainMultiItem, showing a card for each reward.
    void ShowObtainItems(const std::vector<ItemData>& items);
};

}  // namespace game
