#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"

namespace game {

/// Opens the message boxes and the reward screen for callers that need know nothing else about them.
class PopupManager final : public Kelvarine::SingletonObject<PopupManager> {
public:
    /// Asks a question, with a confirm and a cancel button. The back key runs neither action.
    void ShowPopup(const std::string& text, std::function<void()> confirmCallback,
                   std::function<void()> cancelCallback = {});

    /// Asks for a review in the store.
    void ShowReviewPopup();

    /// Pushes UIObtainItem, showing one reward.
    void ShowObtainItem(int itemCode, int qty);
};

}  // namespace game
