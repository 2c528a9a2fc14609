/*
 * Opens each platform sheet over the running game and checks that it suspends the game, fits the
 * screen and closes with the back key. A second test follows the link sheet through both answers
 * and counts how often the game is told to resume. The first test boots the game anew for each
 * device, since the language and window size are set before the start.
 */
#include "platform/sheets/sheets.h"

#include "engine/window/desktop.h"
#include "framework/util/util_manager.h"
#include "services/services_fixture.h"

namespace platform {
namespace {

using Sheets = game::ServicesFixture;

TEST_F(Sheets, SuspendTheGameFitInBothLanguagesAndTakeTheBackKey) {
    const std::pair<std::string, engine::Action> sheets[] = {
        {"PurchaseSheet", [] { OpenPurchaseSheet("603", 8113, "$99.99", {}); }},
        {"AdSheet", [] { OpenAdSheet(true, {}); }},
        {"OfferwallSheet", [] { OpenOfferwallSheet(25, {}); }},
        {"AchievementSheet",
         [] {
             OpenAchievementSheet({"start_game", "stage_1_clear"});
         }},
        {"LeaderboardSheet",
         [] {
             OpenLeaderboardSheet({12480, 960, 75});
         }},
        {"SignInSheet", [] { OpenSignInSheet({}); }},
        {"PostSheet", [] { OpenPostSheet("", {}); }},
        {"LinkSheet", [] { OpenLinkSheet("https://example.org/" + std::string(300, 'w')); }}};

    // A tall phone screen and a wide 3:4 tablet screen, each paired with one language.
    const std::pair<std::string, engine::Vec2> devices[] = {{"en", {1080, 2340}}, {"ko", {1536, 2048}}};

    for (const auto& device : devices) {
        const std::string& language = device.first;
        m_Launch.size = device.second;
        m_Launch.beforeStart = [language] { engine::Desktop::SetHeadlessLanguage(language); };
        Boot();
        GetState();
        for (const auto& [name, open] : sheets) {
            SCOPED_TRACE(name + " " + language);
            const std::int64_t frame = engine::Time::Frame();
            open();
            Wait(0.5f);
            // Half a second passed for the sheet, yet the game's frame number must not have moved.
            EXPECT_EQ(engine::Time::Frame(), frame);
            const playtest::State state = GetState();
            EXPECT_EQ(state.layers.back(), name);
            EXPECT_EQ(state.warnings, std::vector<std::string>{});
            Back();
            EXPECT_FALSE(IsActive(name));
        }
    }
}

TEST_F(Sheets, ALinkOpensOnlyIfThePlayerAgreesAndTheGameResumesEitherWay) {
    // The value serves as both the answer and the expected number of opened links: declining first
    // must leave the list empty, accepting next must leave one.
    for (const std::size_t opened : {0, 1}) {
        int resumed = 0;
        Kelvarine::UtilManager::Instance().OpenURL("https://example.org", [&] { ++resumed; });
        Answer(opened ? "LinkSheet.OnAccept" : "LinkSheet.OnDecline");
        Wait(0.1f);
        EXPECT_EQ(resumed, 1);
        EXPECT_EQ(engine::Desktop::OpenedLinks().size(), opened);
    }
}

}  // namespace
}  // namespace platform
