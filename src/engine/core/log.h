#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/current.h"

namespace engine {

/// Messages for whoever runs the game from a terminal, on standard error.
class Log : public Current<Log> {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    /// The different things that Warn was told since the last call.
    static std::vector<std::string> TakeWarnings();

private:
    friend void Warn(std::string message);

    std::set<std::string> m_Printed;
    std::set<std::string> m_Pending;
};

/// Reports a flaw in the content that the game can live with, such as a missing sound. It is printed once, and
/// playtest lists it.
void Warn(std::string message);

}  // namespace engine
