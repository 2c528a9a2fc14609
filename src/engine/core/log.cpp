/*
 * Prints messages to standard error, and gathers content warnings in two sets: one of what was
 * ever printed, one of what was not yet taken.
 */
#include "engine/core/log.h"

#include <cstdio>

#include <fmt/core.h>

namespace engine {
namespace {

void Print(std::string_view level, std::string_view message) {
    std::fputs(fmt::format("five-banners: {}{}\n", level, message).c_str(), stderr);
}

}  // namespace

void Log::Info(std::string_view message) {
    Print("", message);
}

void Log::Warning(std::string_view message) {
    Print("warning: ", message);
}

void Log::Error(std::string_view message) {
    Print("error: ", message);
}

std::vector<std::string> Log::TakeWarnings() {
    std::vector<std::string> warnings(Get().m_Pending.begin(), Get().m_Pending.end());
    // Only the pending set is emptied, so a repeated warning is listed again but not printed
    // again.
    Get().m_Pending.clear();
    return warnings;
}

void Warn(std::string message) {
    // Without a log there is nowhere to remember the message, so it is printed every time.
    if (!Log::Exists()) return Log::Warning(message);

    Log& log = Log::Get();
    if (log.m_Printed.insert(message).second) Log::Warning(message);
    log.m_Pending.insert(std::move(message));
}

}  // namespace engine
