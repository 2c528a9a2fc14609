/*
 * Carries an offerwall visit from request to reward through the service's events. ShowOfferwall
 * shows content that is ready, or requests it and waits for the ready event. The dismissal asks
 * for the balance, the balance is spent, and a confirmed spend is what reaches the caller. Call
 * initialization first: it sets the placement and subscribes the handlers for these steps.
 */
#include "services/tapjoy_manager.h"

#include "platform/offerwall.h"

namespace game {

using platform::Offerwall;

void TapjoyManager::initialization(const std::string& placementName) {
    Offerwall& service = Offerwall::Get();
    if (!service.IsConnected()) service.Connect();
    m_Placement = placementName;

    // Dropping the earlier handlers first keeps a repeated call from leaving two sets of them.
    Unsubscribe();
    service.OnRequestFailed.Subscribe(*this, [] { OnConnect(false); });
    service.OnContentReady.Subscribe(*this, [this] {
        if (m_IsShowRequest) Offerwall::Get().ShowContent(m_Placement);
    });
    // The request ends here and not at the dismissal, news of which may come after the next request.
    service.OnContentShown.Subscribe(*this, [this] {
        m_IsShowRequest = false;
        OnConnect(false);
    });
    service.OnContentDismissed.Subscribe(*this, [] { Offerwall::Get().RequestBalance(); });
    service.OnBalance.Subscribe(*this, std::bind_front(&TapjoyManager::SpendBalance, this));
    service.OnSpendAnswered.Subscribe(*this, std::bind_front(&TapjoyManager::PayOut, this));
}

void TapjoyManager::DisposeObject() {
    OnConnect.Clear();
    Unsubscribe();
    SingletonGameObject::DisposeObject();
}

void TapjoyManager::Unsubscribe() {
    const auto leave = [this](auto&... events) { (events.Unsubscribe(*this), ...); };
    Offerwall& service = Offerwall::Get();
    leave(service.OnRequestFailed, service.OnContentReady, service.OnContentShown, service.OnContentDismissed,
          service.OnBalance, service.OnSpendAnswered);
}

void TapjoyManager::ShowOfferwall(std::function<void(int)> rewardCallback) {
    Show();
    OnConnect(true);
    m_RewardCallback = std::move(rewardCallback);

    Offerwall& service = Offerwall::Get();
    m_IsShowRequest = !service.IsContentReady(m_Placement);
    if (!m_IsShowRequest) return service.ShowContent(m_Placement);
    if (!service.IsConnected()) service.Connect();
    service.RequestContent(m_Placement);
}

void TapjoyManager::SpendBalance(int balance) {
    // While one spend is unanswered, a further balance report is ignored, so the same earnings are
    // not spent twice. Without a waiting callback the balance is left alone.
    if (balance < 1 || !m_RewardCallback || m_AmountBeingSpent != 0) return;
    m_AmountBeingSpent = balance;
    Offerwall::Get().Spend(balance);
}

void TapjoyManager::PayOut(bool isSpent) {
    // What could not be spent is still in the balance, and is paid after the next visit.
    const int amount = std::exchange(m_AmountBeingSpent, 0);
    if (!isSpent || amount == 0) return;
    // The callback is emptied before it runs, so it may itself open the offerwall with a new one.
    if (const auto callback = std::exchange(m_RewardCallback, nullptr)) callback(amount);
}

}  // namespace game
