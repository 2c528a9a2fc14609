#pragma once

#include <stdexcept>

#include "engine/core/log.h"

/// The framework's way to the engine's log.
namespace Kelvarine::SDebug {

#ifdef NDEBUG
inline constexpr bool isDebugBuild = false;
#else
inline constexpr bool isDebugBuild = true;
#endif

inline void Log(std::string_view message) {
    engine::Log::Info(message);
}

inline void LogWarning(std::string_view message) {
    engine::Log::Warning(message);
}

inline void LogError(std::string_view message) {
    engine::Log::Error(message);
}

/// Throws `std::logic_error`, in every kind of build.
inline void Assert(std::string_view message, bool condition) {
    if (!condition) throw std::logic_error(std::string(message));
}

}  // namespace Kelvarine::SDebug
