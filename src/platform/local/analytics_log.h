#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// When `analytics.log` grows beyond this many bytes, its older half is dropped.
inline constexpr std::size_t kANALYTICS_LOG_LIMIT = 256 * 1024;

std::string AnalyticsLogPath();

/// Notes what would have been sent to a service, as a line "DATE SERVICE EVENT". Never pass a token or a key.
void LogLocally(std::string_view service, std::string_view event);

}  // namespace platform
