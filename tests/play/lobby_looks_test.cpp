/*
 * Plays through the lobby's screens, tabs and popups and expects no layout warnings on any it
 * stops at. The fixture puts a language and a screen size into the launch settings before a test
 * starts the game. Each stop is an action followed by Look, which takes a name for the screen so
 * that a failure can be traced to it. One test covers the way in and the popups, the other the
 * tabs, once for a new player and once for one who has won nearly everything.
 */
#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "framework/text/localization_settings.h"
#include "lobby/display/ui_asset_direction.h"
#include "lobby/popups/popup_manager.h"
#include "services/iap_manager.h"
#include "support/lobby_test.h"

namespace game {
namespace {

/// Every screen of the lobby, in each language and shape of screen.
class LobbyLooks : public LobbyTest, public testing::WithParamInterface<std::tuple<SystemLanguage, Vec2>> {
protected:
    LobbyLooks() {
        const auto [language, size] = GetParam();
        m_Launch.size = size;
        // The init capture gives the stored lambda its own copy, because the structured binding
        // ends with the constructor.
        m_Launch.beforeStart = [language = language] { LocalizationSettings::Instance().SetLanguage(language); };
    }

    void Look(std::string_view screen) {
        Wait(0.7f);
        ExpectNoWarnings(screen);
    }

    void LookAround() {
        Tap("UIChapter.OnTouchQuest");
        Look("quests");
        Back();
        Tap("UILobbyButton.OnTouchShop");
        Look("top of the shop");
        ScrollTo("UIShopPieceSlot.OnTouch");
        Look("bottom of the shop");
        Tap("UILobbyButton.OnTouchUpgrade");
        Look("heroes");
        Tap("UIUpgradeSlot.OnTouchShowSkill", 0);
        Look("skill tree");
        Tap("UILobbyButton.OnTouchRelic");
        Look("relics");
        Tap("UIRelicChest.OnTouchPlus", 2);
        Look("keys");
        Back();
        Tap("UILobbyButton.OnTouchTalent");
        for (int tile = 0; tile < std::ssize(InGameManager::Instance().GetTalentList()); ++tile) {
            // The tile stays pressed during the look, so whatever shows only under a held finger
            // is checked too.
            Press(Locate("UITalentSlot.OnPress", tile));
            Look("talents");
            Release();
        }
    }

    /// All but the last package, whose name and contents are the longest.
    static void WinEverything() {
        for (const auto& talent : InGameManager::Instance().GetTalentList())
            AddRow(Player().TALENT, UserSkillLevelData{talent->INDEX, talent->MAX_LEVEL});
        // Counts up by one per hunt, so the quest rows stand at 0, 1, 2 and so on instead of all
        // looking alike.
        int level = 0;
        for (const auto& hunt : Data().GetQuestMainDatas())
            AddRow(Player().QUEST.KILL, UserQuestKillData{hunt->ENEMY_INDEX, 99'999, level++});
        Player().QUEST.OBTAIN_LEVEL = Data().GetQuestSubDatas().back()->LEVEL;
        for (const char* package : {"601", "602"}) IAPManager::Instance().AddReceipt(package, package, 1);
        Data().AddItem(Constants::kRELIC_EVIL_BOSS, 1);
        for (const auto& hero : InGameManager::Instance().GetHeroList(0))
            Data().GetHeroData(hero->INDEX)->LEVEL = InGameManager::Instance().GetHeroMaxLevel(hero->INDEX);
    }
};

TEST_P(LobbyLooks, NothingOverflowsOrIsMissingOnTheWayInOrInThePopups) {
    // 2147483647 is the largest 32-bit signed integer, which makes the counter of item 520 as wide
    // as such a number can get.
    StartAs(
        R"({"STAGE_NO": 4, "TUTORIAL": true, "HERO": [{"INDEX": 1}], "QUEST": {"KILL": [{"ENEMY_INDEX": 101, "KILL_COUNT": 900}]},
                "ITEM": [{"ITEM_CODE": 510, "QTY": 320}, {"ITEM_CODE": 520, "QTY": 2147483647}, {"ITEM_CODE": 1502, "QTY": 1}]})");
    Look("logo");
    Until("UITitle.OnTouchToStart");
    Wait(1);
    Look("title");
    EnterLobby();
    Look("chapter");
    Tap("UIChapter.OnTouchAutoSkill");
    Look("offer");
    Back();
    Tap("UIChapter.OnTouchNextStage");
    Look("locked chapter");
    Tap("UIChapter.OnTouchSetting");
    Look("settings");
    Tap("UISetting.OnEscapeEvent");

    PopupManager& popups = PopupManager::Instance();
    popups.ShowReviewPopup();
    Look("message box");
    Back();
    popups.ShowObtainItem(542, 3);
    Look("reward");
    Back();
    popups.ShowObtainItems({{1502, 1}, {520, 12000}, {511, 30}});
    Look("rewards");
    Back();
    UIAssetDirection::Play(520);
    Look("flying gold");
}

TEST_P(LobbyLooks, NothingOverflowsOrIsMissingOnTheTabsOfANewcomerOrAVeteran) {
    StartInLobby();
    LookAround();

    // Moves on a day before the winnings are added, so they go to the reloaded player.
    Reload(24 * 3600);
    WinEverything();
    LookAround();
}

// Two languages times three sizes make six runs of each test.
INSTANTIATE_TEST_SUITE_P(, LobbyLooks,
                         testing::Combine(testing::Values(SystemLanguage::English, SystemLanguage::Korean),
                                          testing::Values(Vec2{720, 1280}, Vec2{1080, 2340}, Vec2{1536, 2048})));

}  // namespace
}  // namespace game
