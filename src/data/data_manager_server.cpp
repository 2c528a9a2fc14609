#include "data/constants.h"
#include "data/data_manager.h"
#include "engine/core/environment.h"
#include "engine/core/record.h"
#include "engine/core/time.h"
#include "framework/core/game_manager.h"
#include "framework/util/text_extension.h"

namespace game {
namespace {

using engine::Json;

/// The highest bundle version that a server record may name. Versions count up one at a time, so this is far out of
/// reach, and the folder name stays short.
constexpr std::int64_t kMOST_BUNDLE_VERSION = 1'000'000;

/// The first of the overrides, a list or an object of them, that is meant for this client.
const Json* FindOverride(const Json& overrides) {
    const auto isOurs = [](const Json& entry) { return entry["VERSION_CODE"].AsInt() == Constants::kVERSION_CODE; };
    for (const Json& entry : overrides.Items()) {
        if (isOurs(entry)) return &entry;
    }
    for (const auto& [name, entry] : overrides.Members()) {
        if (isOurs(entry)) return &entry;
    }
    return nullptr;
}

/// A bundle version names a folder on the content server and one in the data folder, so it must be a plain count.
bool IsBundleVersion(const Json& version) {
    const auto number = version.ToInteger();
    const bool isWhole = number && (version.IsInteger() || static_cast<double>(*number) == version.AsDouble());
    return isWhole && *number >= 1 && *number <= kMOST_BUNDLE_VERSION;
}

}  // namespace

bool DataManager::SetServerData(std::string_view json) {
    const Json answer = Json::Parse(json).value_or(Json());
    const Json& platform = answer["PLATFORM"]["AOS"];
    ServerData server;
    if (!engine::FromJson(platform, server.PLATFORM)) return false;

    engine::FromJson(answer["DT"], server.DT);
    const Json* ours = FindOverride(platform["VERSION"]);
    if (ours) engine::FromJson(*ours, server.PLATFORM);

    // A record without a version sends nobody anywhere; one with a version that is not a count is not trusted at all.
    const Json* version =
        ours && ours->Find("BUNDLE_VERSION") ? ours->Find("BUNDLE_VERSION") : platform.Find("BUNDLE_VERSION");
    if (version && !IsBundleVersion(*version)) return false;
    m_ServerData = std::move(server);
    m_TickOfServerData = Kelvarine::GameManager::Instance().GetTick();
    return true;
}

std::int64_t DataManager::GetServerDT() const {
    return HasServerDT() ? m_ServerData->DT : engine::Time::Date();
}

double DataManager::GetSecondsSinceServerDT() const {
    return HasServerDT() ? Kelvarine::GameManager::Instance().GetTick() - m_TickOfServerData : 0;
}

int DataManager::GetBundleVersion() const {
    return m_ServerData ? m_ServerData->PLATFORM.BUNDLE_VERSION : 0;
}

bool DataManager::IsReviewVersion() const {
    return m_ServerData && m_ServerData->PLATFORM.REVIEW_VERSION == Constants::kVERSION_CODE;
}

bool DataManager::IsOldVersion() const {
    return m_ServerData && !IsReviewVersion() && Constants::kVERSION_CODE < m_ServerData->PLATFORM.ESSENTIAL_VERSION;
}

std::string DataManager::GetStoreURL() const {
    if (!m_ServerData) return engine::Environment::Get().settings["store_url"].AsString();
    // The server's word is taken for a web page only, never for a script or a file on the device.
    const std::string& address = m_ServerData->PLATFORM.URL;
    return Kelvarine::TextExtension::IsWebAddress(address) ? address : "";
}

}  // namespace game
