#pragma once

namespace game {

// The faces of the buttons that cost something: within the player's means, or not. All are in the atlas CommonN.
inline constexpr auto kSPRITE_UPGRADE_READY = "upgrade_ui_btn_bagic";
inline constexpr auto kSPRITE_UPGRADE_LOCKED = "upgrade_ui_btn_unlock_bagic";
inline constexpr auto kSPRITE_PLAIN_READY = "set_ui_btn_bagic";
inline constexpr auto kSPRITE_PLAIN_LOCKED = "set_ui_btn_unlock";
inline constexpr auto kSPRITE_BUY_READY = "ui_btn_buy_bagic";

}  // namespace game
