#pragma once

#include "bake/source/files.h"
#include "bake/source/value.h"

namespace bake {

/// The texts of every file in `folders` as the game's table, by id. An id may be used once in a folder; of two folders
/// the first wins.
Value ReadTextTable(const std::vector<Path>& folders);

}  // namespace bake
