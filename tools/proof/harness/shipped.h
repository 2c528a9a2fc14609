#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace proof {

/// Contents by name: of a folder, or of a zip file.
using Files = std::map<std::string, std::string>;

std::string Zip(const Files& entries);
Files Unzip(const std::string& bytes);

/// The bundles that the game ships with, their manifest and their list.
const Files& ShippedFiles();
/// The entries of the bundle of scripts.
const Files& ShippedScripts();
/// The entry that holds a table.
std::string ScriptPath(std::string_view table);
const engine::Json& ShippedTable(const std::string& name);

/// Writes a folder of assets that ships these files in place of the game's own. The manifest and the list vouch for
/// whatever the bundles hold, unless they are among the changes.
void Ship(const Files& changes, const std::string& folder);

inline constexpr auto kBUNDLE_LIST = "BundleData.json";
inline constexpr auto kMANIFEST = "AOS";
inline constexpr auto kSCRIPTS = "scripts";

}  // namespace proof
