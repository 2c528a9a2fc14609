#include "framework/text/localization_settings.h"
#include "lobby/display/ui_asset_direction.h"
#include "lobby/popups/popup_manager.h"
#include "support/lobby_test.h"

namespace game {
namespace {

class LobbyLooks : public LobbyTest, public testing::WithParamInterface<std::tuple<SystemLanguage, Vec2>> {
protected:
    void Look(std::string_view screen) {
        Wait(0.7f);
        EXPECT_EQ(GetState().warnings, std::vector<std::string>{}) << screen;
    }
};

TEST_P(LobbyLooks, NothingOverflowsOrIsMissing) {
    const auto [language, size] = GetParam();
    m_Launch.size = size;
    m_Launch.beforeStart = [language = language] { LocalizationSettings::Instance().SetLanguage(language); };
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

INSTANTIATE_TEST_SUITE_P(, LobbyLooks,
                         testing::Combine(testing::Values(SystemLanguage::English, SystemLanguage::Korean),
                                          testing::Values(Vec2{720, 1280}, Vec2{1080, 2340}, Vec2{1536, 2048})));

}  // namespace
}  // namespace game
