#pragma once

#include "data/data_manager.h"
#include "lobby/shell/ui_lobby_button.h"
#include "support/game_test.h"
#include "widgets/sprite.h"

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

    /// Quits and comes back to the chapter tab so much later: what the player still has then was saved.
    void Reload(double secondsLater = 0) {
        ExpectNoWarnings();
        Restart(secondsLater);
        EnterLobby();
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

    /// Since the state was last asked for.
    void ExpectNoWarnings(std::string_view screen = {}) {
        EXPECT_EQ(GetState().warnings, std::vector<std::string>{}) << screen;
    }

    /// The sprite at that path below the first active component of a class.
    template <class T>
    static widgets::Sprite& SpriteOf(std::string_view path) {
        return *Find<T>().GetNode().Find(path)->template GetComponent<widgets::Sprite>();
    }
    /// Of the tab "shop", "heroes" or "relics".
    static bool HasBadge(const std::string& tab) { return SpriteOf<game::UILobbyButton>(tab + "_badge").IsEnabled(); }

    static game::DataManager& Data() { return game::DataManager::Instance(); }
    static game::UserData& Player() { return Data().GetUserData(); }
    static int Owned(int itemCode) { return Data().GetItemCount(itemCode); }
    /// Every copy counts.
    static int CountRelics() {
        int copies = 0;
        for (const auto& relic : Data().GetRelicDatas()) copies += relic->QTY;
        return copies;
    }
};
