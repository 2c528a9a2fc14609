/*
 * Runs a one-offer wall whose reward goes into a stored balance that the game can ask for and
 * spend. The order is Connect, RequestContent, then ShowContent once OnContentReady has come.
 * Outcomes are reported through the events of Offerwall, and the placement names make no
 * difference here.
 */
#include "engine/core/instances.h"
#include "platform/local/stand_in.h"
#include "platform/offerwall.h"
#include "platform/sheets/sheets.h"

namespace platform {
namespace {

constexpr auto kBALANCE_KEY = "LocalOfferwall.Balance";
constexpr int kOFFER_REWARD = 25;

int Balance() {
    return LoadStored(kBALANCE_KEY).AsInt();
}

/// An offerwall with one offer, which asks for nothing. The balance is kept in the preferences.
class LocalOfferwall final : public Offerwall, StandIn<kSERVICE::Offerwall> {
public:
    void Connect() override {
        Later([this](bool isWorking) { m_IsConnected = isWorking; });
    }
    bool IsConnected() const override { return m_IsConnected; }

    void RequestContent(const std::string&) override {
        // A request made while another is waiting is dropped, and the one answer serves both.
        if (std::exchange(m_IsRequesting, true)) return;
        Later([this](bool isWorking) {
            // Cleared before the events are raised, so that a handler can request again at once.
            m_IsRequesting = false;
            m_IsContentReady = isWorking && m_IsConnected;
            m_IsContentReady ? OnContentReady() : OnRequestFailed();
        });
    }
    bool IsContentReady(const std::string&) const override { return m_IsContentReady; }

    void ShowContent(const std::string&) override {
        // Showing uses the content up, and the next showing needs a new request.
        m_IsContentReady = false;
        OpenOfferwallSheet(kOFFER_REWARD, [this](bool isClaimed) {
            // A claim changes the stored balance without raising OnBalance. The game learns the
            // new sum through RequestBalance.
            if (isClaimed) SaveStored(kBALANCE_KEY, std::int64_t{Balance()} + kOFFER_REWARD);
            Later([this](bool) { OnContentDismissed(); });
        });
        OnContentShown();
    }

    void RequestBalance() override {
        Later([this](bool isWorking) {
            if (isWorking) OnBalance(Balance());
        });
    }

    void Spend(int amount) override {
        Later([this, amount](bool isWorking) {
            // The balance is read when the answer comes, so earlier charges already count. With 25
            // stored, a spend of 25 leaves 0, and a spend of 30 is refused and changes nothing.
            const bool isCharged = isWorking && amount <= Balance();
            if (isCharged) SaveStored(kBALANCE_KEY, Balance() - amount);
            OnSpendAnswered(isCharged);
        });
    }

private:
    bool m_IsConnected = false;
    bool m_IsRequesting = false;
    bool m_IsContentReady = false;
};

}  // namespace

Offerwall& Offerwall::Get() {
    return engine::Instances::Of<LocalOfferwall>();
}

}  // namespace platform
