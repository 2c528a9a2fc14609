#pragma once

namespace game {

// The faces of a button that raises something: within the player's means, or not. Both are in the atlas CommonN.
inline constexpr auto kSPRITE_UPGRADE_READY = "upgrade_ui_btn_bagic";
inline constexpr auto kSPRITE_UPGRADE_LOCKED = "upgrade_ui_btn_unlock_bagic";

}  // namespace game
