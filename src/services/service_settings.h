#pragma once

#include <string>
#include <string_view>

#include "engine/core/environment.h"

namespace game {

inline constexpr std::string_view kSETTING_SOCIAL_APP_ID = "social_app_id";
inline constexpr std::string_view kSETTING_ATTRIBUTION_KEY = "attribution_key";
inline constexpr std::string_view kSETTING_PACKAGE_ID = "package_id";
inline constexpr std::string_view kSETTING_LEADERBOARD_ID = "leaderboard_id";

/// An id, key or address of an outside service. Empty when it is not set.
inline const std::string& ServiceSetting(std::string_view key) {
    return engine::Environment::Get().settings[key].AsString();
}

}  // namespace game
