#include "data/constants.h"
#include "data/data_manager.h"
#include "engine/core/environment.h"
#include "engine/core/record.h"
#include "engine/core/time.h"
#include "framework/core/game_manager.h"

namespace game {
namespace {

using engine::Json;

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

}  // namespace

bool DataManager::SetServerData(std::string_view json) {
    const Json answer = Json::Parse(json).value_or(Json());
    const Json& platform = answer["PLATFORM"]["AOS"];
    ServerData server;
    if (!engine::FromJson(platform, server.PLATFORM)) return false;

    engine::FromJson(answer["DT"], server.DT);
    if (const Json* ours = FindOverride(platform["VERSION"])) engine::FromJson(*ours, server.PLATFORM);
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
    return m_ServerData ? m_ServerData->PLATFORM.URL : engine::Environment::Get().settings["store_url"].AsString();
}

}  // namespace game
