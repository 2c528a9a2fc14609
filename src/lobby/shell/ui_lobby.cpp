/*
 * Ties the currency bar and the tab bar to the lobby's backdrop. Initialization pushes both bars
 * once, and from then on Show and Hide pass each change on to them, so that callers need to
 * address the lobby alone.
 */
#include "lobby/shell/ui_lobby.h"

#include "data/notifications.h"
#include "data/template_paths.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"

namespace game {
namespace {

constexpr auto kLOBBY_MUSIC = "Main";

}  // namespace

REGISTER_COMPONENT(UILobby);

void UILobby::Initialization() {
    SLayer::Initialization();
    IsEscapeEvent = IsTopCheckable = false;
    // Both bars are pushed before Show, which addresses them by type.
    GameManager::Instance().Push<UITopBar>(Constants::kPREFAB_UI_TOP_BAR);
    GameManager::Instance().Push<UILobbyButton>(Constants::kPREFAB_UI_LOBBY_BUTTON);
    Show();
}

void UILobby::Show() {
    SLayer::Show();
    GameManager& screens = GameManager::Instance();
    screens.Show<UILobbyButton>();
    screens.Show<UITopBar>();
    // A visit to the shop in the middle of a run keeps the battle's music.
    if (!screens.HasKey<UIInGame>()) SoundManager::Instance().PlayBGM(kBUNDLE::BGM, kLOBBY_MUSIC);
}

void UILobby::Hide() {
    SLayer::Hide();
    GameManager::Instance().Hide<UILobbyButton>();
    GameManager::Instance().Hide<UITopBar>();
}

}  // namespace game
