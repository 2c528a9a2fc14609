/*
 * Walks through the quests, the shop and the talents and checks that no screen reports a warning.
 * Every pair of two languages and three screen sizes makes the walk twice: first as a newcomer,
 * then after WinEverything has filled the player's data with finished talents, hunts and
 * purchases. That way both the empty and the fullest form of each screen are laid out.
 */
#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "framework/text/localization_settings.h"
#include "services/iap_manager.h"
#include "support/lobby_test.h"

namespace game {
namespace {

using namespace Kelvarine;

/// The shop, the quests and the talents, in each language and shape of screen.
class ShopLooks : public LobbyTest, public testing::WithParamInterface<std::tuple<SystemLanguage, Vec2>> {
protected:
    void Look(std::string_view screen) {
        Wait(0.4f);
        // Comparing with an empty list, and not just testing for emptiness, prints the warnings
        // themselves when it fails.
        EXPECT_EQ(GetState().warnings, std::vector<std::string>{}) << screen;
    }

    void LookAround() {
        Tap("UIChapter.OnTouchQuest");
        Look("quests");
        Back();
        Tap("UILobbyButton.OnTouchShop");
        Look("top of the shop");
        ScrollTo("UIShopPieceSlot.OnTouch");
        Look("bottom of the shop");
        Tap("UILobbyButton.OnTouchTalent");
        for (int tile = 0; tile < std::ssize(InGameManager::Instance().GetTalentList()); ++tile) {
            // Held down and not tapped, so that what the press brings up is on the screen during
            // Look; it is released before the next tile.
            Press(Locate("UITalentSlot.OnPress", tile));
            Look("talents");
            Release();
        }
    }

    /// All but the last package, whose name and contents are the longest.
    static void WinEverything() {
        for (const auto& talent : InGameManager::Instance().GetTalentList())
            AddRow(Player().TALENT, UserSkillLevelData{talent->INDEX, talent->MAX_LEVEL});
        // Each hunt gets a level one higher than the last, 0, 1, 2 and so on, so the rows show
        // different stages at once.
        int level = 0;
        for (const auto& hunt : DataManager::Instance().GetQuestMainDatas())
            AddRow(Player().QUEST.KILL, UserQuestKillData{hunt->ENEMY_INDEX, 99'999, level++});
        Player().QUEST.OBTAIN_LEVEL = DataManager::Instance().GetQuestSubDatas().back()->LEVEL;
        for (const char* package : {"601", "602"}) IAPManager::Instance().AddReceipt(package, package, 1);
        DataManager::Instance().AddItem(Constants::kRELIC_EVIL_BOSS, 1);
    }
};

TEST_P(ShopLooks, NothingOverflowsOrIsMissingForANewcomerOrAVeteran) {
    const auto [language, size] = GetParam();
    m_Launch.size = size;
    m_Launch.beforeStart = [language = language] { LocalizationSettings::Instance().SetLanguage(language); };
    StartInLobby();
    LookAround();

    // Restarts with a day's worth of seconds, 86,400.
    Restart(24 * 3600);
    EnterLobby();
    // Comes after the lobby has loaded the player and before any of the screens is opened again.
    WinEverything();
    LookAround();
}

// Combine makes all 2 x 3 = 6 pairs.
INSTANTIATE_TEST_SUITE_P(, ShopLooks,
                         testing::Combine(testing::Values(SystemLanguage::English, SystemLanguage::Korean),
                                          testing::Values(Vec2{720, 1280}, Vec2{1080, 2340}, Vec2{1536, 2048})));

}  // namespace
}  // namespace game
