#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "framework/core/singleton.h"

namespace game {

/// Wraps the offerwall. When the player closes it, whatever the offers have earned is spent at the service and handed
/// to the caller, who credits it.
class TapjoyManager final : public Kelvarine::SingletonGameObject<TapjoyManager> {
public:
    /// True when the offerwall is asked for, false when it shows or cannot.
    static inline engine::Event<bool> OnConnect;

    /// May be called again, as a change of language does.
    void initialization(const std::string& placementName);
    void DisposeObject() override;

    /// Calls back at most once, with an amount of 1 or more that the service no longer holds: credit it even if the
    /// screen that asked has closed.
    void ShowOfferwall(std::function<void(int)> rewardCallback);

private:
    void Unsubscribe();
    void SpendBalance(int balance);
    void PayOut(bool isSpent);

    std::string m_Placement;
    std::function<void(int)> m_RewardCallback;
    bool m_IsShowRequest = false;
    int m_AmountBeingSpent = 0;
};

}  // namespace game
