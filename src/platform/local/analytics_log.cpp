/*
 * Appends events to a text log in the data folder and shortens the file once it passes the limit.
 */
#include "platform/local/analytics_log.h"

#include <fstream>

#include "engine/core/environment.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace platform {
namespace {

void DropOlderHalf(const std::string& path) {
    const std::string text = engine::ReadFile(path).value_or("");
    // Cuts at the first line end from the middle on, so what is kept starts with a whole line. Of
    // 100 bytes with that line end at 57, bytes 58 to 99 stay; with none, nothing does.
    const std::size_t lineEnd = text.find('\n', text.size() / 2);
    const std::string kept = lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1);
    if (!engine::WriteFile(path, kept)) engine::Log::Warning("cannot shorten " + path);
}

}  // namespace

std::string AnalyticsLogPath() {
    return engine::Environment::Get().dataFolder + "/analytics.log";
}

void LogLocally(std::string_view service, std::string_view event) {
    const std::string path = AnalyticsLogPath();
    std::ofstream file(path, std::ios::app);
    // std::endl flushes, so DropOlderHalf finds this line when it reads the file by its path.
    file << engine::Time::Date() << ' ' << service << ' ' << event << std::endl;
    if (file.tellp() > static_cast<std::streamoff>(kANALYTICS_LOG_LIMIT)) DropOlderHalf(path);
}

}  // namespace platform
