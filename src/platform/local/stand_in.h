#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"
#include "platform/switchboard.h"

namespace platform {

/// The base of a service's local stand-in: it answers later, as the switchboard allows.
template <kSERVICE Service>
class StandIn {
protected:
    static void Later(std::function<void(bool isWorking)> answer) {
        Switchboard::Get().Answer(Service, std::move(answer));
    }
    static bool IsWorking() { return Switchboard::Get().Condition(Service) == kCONDITION::Working; }
};

/// What a stand-in has stored in the preferences. Null when there is nothing, or nothing readable.
engine::Json LoadStored(std::string_view key);
void SaveStored(std::string_view key, const engine::Json& value);

/// 32 hexadecimal digits that no other call gives.
std::string MakeUniqueId();

}  // namespace platform
