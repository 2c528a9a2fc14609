/*
 * Stores values as JSON text in the preferences and makes random ids for the local services.
 */
#include "platform/local/stand_in.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/storage/preferences.h"

namespace platform {

using namespace engine;

Json LoadStored(std::string_view key) {
    return Json::Parse(Preferences::Get().GetString(key)).value_or(Json());
}

void SaveStored(std::string_view key, const Json& value) {
    Preferences::Get().SetString(key, value.Dump());
}

std::string MakeUniqueId() {
    // Padding each half to 16 digits keeps the length at 32, even for small numbers.
    return fmt::format("{:016x}{:016x}", Random::Entropy(), Random::Entropy());
}

}  // namespace platform
