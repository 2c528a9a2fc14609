#pragma once

#include <string>

#include "engine/core/event.h"

namespace platform {

/// The offerwall service. Offers pay into a balance that the service keeps until the game spends it.
class Offerwall {
public:
    static Offerwall& Get();
    virtual ~Offerwall() = default;

    virtual void Connect() = 0;
    virtual bool IsConnected() const = 0;

    virtual void RequestContent(const std::string& placement) = 0;
    virtual bool IsContentReady(const std::string& placement) const = 0;
    virtual void ShowContent(const std::string& placement) = 0;

    /// A request that fails is not answered.
    virtual void RequestBalance() = 0;
    virtual void Spend(int amount) = 0;

    engine::Event<> OnRequestFailed;
    engine::Event<> OnContentReady;
    engine::Event<> OnContentShown;
    engine::Event<> OnContentDismissed;
    engine::Event<int> OnBalance;
    engine::Event<bool> OnSpendAnswered;  // whether the balance was charged
};

}  // namespace platform
