#pragma once

#include <map>
#include <string>

#include "framework/core/singleton.h"

namespace game {

/// Wraps the attribution service: its events, and the device id that the save key is made from.
class AppsFlyerManager final : public Kelvarine::SingletonGameObject<AppsFlyerManager> {
public:
    using Values = std::map<std::string, std::string>;

    void Initialization(const std::string& developerKey, const std::string& pacakageName);
    void DisposeObject() override {}

    /// The same text at every start, with or without Initialization; empty when the service has none.
    std::string GetDeviceId();

    /// Passes the push token on, for uninstall tracking.
    void OnTokenReceived(const std::string& token);
    void RevenueTracking(const std::string& eventName, const std::string& contentsID, const std::string& revenue,
                         const std::string& currency);
    void EventTracking(const std::string& eventName, const Values& values = {});
    void EventTracking(engine::Enum auto eventName, const Values& values = {}) {
        EventTracking(std::string(engine::EnumName(eventName)), values);
    }
};

}  // namespace game
