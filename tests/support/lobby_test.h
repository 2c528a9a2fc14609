#pragma once

#include "data/data_manager.h"
#include "support/game_test.h"

/// A game that can find its own way through the logo and the title.
class LobbyTest : public GameTest {
protected:
    /// Starts with a stored player record, given as JSON, or else as a new player, and goes to the chapter tab.
    void StartInLobby(std::string_view player = {}) {
        player.empty() ? Start() : StartAs(player);
        EnterLobby();
    }

    /// From anywhere between the start and the title's button.
    void EnterLobby() {
        TapWhenReady("UITitle.OnTouchToStart");
        Until("UIChapter.OnTouchSetting");
    }

    void TapWhenReady(std::string_view handler, std::optional<int> index = {}) {
        Until(handler);
        Tap(handler, index);
    }

    /// From any tab, by way of the settings and the restart that follows, to the chapter tab in the other language.
    void SwitchLanguage() {
        Tap("UILobbyButton.OnTouchChapter");
        Tap("UIChapter.OnTouchSetting");
        Wait(0.3f);
        Tap("UISetting.OnTouchLanguage");
        EnterLobby();
    }

    /// Whether a label on the screen contains that text.
    bool ShowsText(std::string_view text) { return GetState().Shows(text); }

    static game::UserData& Player() { return game::DataManager::Instance().GetUserData(); }
    static int Owned(int itemCode) { return game::DataManager::Instance().GetItemCount(itemCode); }
};
