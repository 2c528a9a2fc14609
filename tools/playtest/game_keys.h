#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace engine {
class Component;
}

namespace playtest {

// All that playtest knows of this game in particular.

bool IsScreen(const engine::Component& component);
/// Class names of the active screens, message boxes and sheets.
std::vector<std::string> ActiveLayers();
/// Null until it is loaded.
engine::Json PlayerRecord();
/// Null until a run starts.
engine::Json RunRecord();
/// {class, state, index, row, col, hp, max_hp, x, y} for each.
std::vector<engine::Json> RegisteredUnits();

/// Stores a player record as the game would have, with its UUID filled in.
void StorePlayer(engine::Json record);
/// The record that a start would load now. Null if there is none.
engine::Json StoredPlayer();

/// Whether a component class hears presses only to look pressed, so that it is nothing to tap.
bool IsPressEffect(std::string_view className);

}  // namespace playtest
