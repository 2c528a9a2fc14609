/*
 * Hands events, revenue and the push token to the attribution service. Initialization subscribes
 * to the cloud's push token and then starts the service, and each token that arrives goes on
 * through OnTokenReceived. RevenueTracking is an ordinary event with extra values, so all events
 * leave through EventTracking.
 */
#include "services/apps_flyer_manager.h"

#include "platform/attribution.h"
#include "platform/cloud.h"

namespace game {

using platform::Attribution;

void AppsFlyerManager::Initialization(const std::string& developerKey, const std::string& pacakageName) {
    platform::Cloud::Get().OnPushToken.Subscribe(*this, std::bind_front(&AppsFlyerManager::OnTokenReceived, this));
    Attribution::Get().Start(
        {.developerKey = developerKey, .appId = pacakageName, .collectsAndroidId = false, .collectsImei = false});
}

std::string AppsFlyerManager::GetDeviceId() {
    return Attribution::Get().DeviceId();
}

void AppsFlyerManager::OnTokenReceived(const std::string& token) {
    Attribution::Get().SetUninstallToken(token);
}

void AppsFlyerManager::RevenueTracking(const std::string& eventName, const std::string& contentsID,
                                       const std::string& revenue, const std::string& currency) {
    // The service reads revenue from these parameter names, so they must stay as they are. The
    // amount is passed on as text.
    EventTracking(eventName, {{"af_content_id", contentsID}, {"af_revenue", revenue}, {"af_currency", currency}});
}

void AppsFlyerManager::EventTracking(const std::string& eventName, const Values& values) {
    Attribution::Get().TrackRichEvent(eventName, values);
}

}  // namespace game
