#pragma once

#include <string>

#include "data/rows.h"
#include "framework/util/util_manager.h"

namespace game {

/// Replaces `rows` with the rule table of that name. One that is missing or unreadable is empty.
template <class T>
void LoadTable(Rows<T>& rows, const std::string& name) {
    rows = Kelvarine::UtilManager::Instance().ParseToBundleData<Row<T>>(Kelvarine::kBUNDLE::Scripts, "Scripts/" + name,
                                                                        ".json");
}

}  // namespace game
