/*
 * Triggers analytics events, first straight through the manager and then through network
 * transactions, and compares what each back end wrote to the local log with the exact text
 * expected. The log is deleted before each case, so a case sees only its own events. Player data
 * and running totals are not reset, so the cases of a table build on one another and must keep
 * their order.
 */
#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "services/analytics_manager.h"
#include "services/apps_flyer_manager.h"
#include "services/services_fixture.h"

namespace game {
namespace {

using Analytics = ServicesFixture;
using kTYPE = AnalyticsManager::kTYPE;

TEST_F(Analytics, NamesAndMilestonesReachAllThreeBackEnds) {
    AnalyticsManager& log = AnalyticsManager::Instance();
    const auto levelAll = [&](int level) {
        auto& heroes = DataManager::Instance().GetUserData().HERO;
        // Five heroes at level 9 add up to 45, which logs nothing; at level 10 they reach 50 and
        // log Total_Level_50.
        for (int index = 1; index <= 5; ++index) FindOrAddRow(heroes, &UserHeroData::INDEX, index)->LEVEL = level;
        log.HeroLevelSum();
    };
    const auto watch = [&](int videos) {
        while (videos-- > 0) log.WatchRV(kTYPE::Ads_Bonus);
    };
    // Several entries go through values that must stay silent. Gold of 6,000, 6,000 and 38,000
    // makes totals of 6,000, 12,000 and 50,000, and only the last is logged. Seven videos log
    // twice, for the third and the sixth. Stage 6 at 25 reports 1, 10 and 20 in one call.
    const std::pair<engine::Action, std::string> cases[] = {
        {[&] { log.AppImplement(); }, "App_Implement"},
        {[&] { log.StageClear(1, 0), log.StageClear(1, 9); }, "Stage1-1_Clear"},
        {[&] { log.StageClear(6, 25); }, "Stage6-1_Clear; Stage6-10_Clear; Stage6-20_Clear"},
        {[&] { log.HeroLevelUp(kHERO::Red, 10), log.HeroLevelUp(kHERO::Red, 20); }, "Red_Level_20"},
        {[&] { levelAll(9), levelAll(10); }, "Total_Level_50"},
        {[&] { log.SkillMaxLevel(kHERO::Blue, 2), log.BuffMaxLevel(kHERO::Green, 4); },
         "Blue_Skill_2_10; Green_Buff_4_10"},
        {[&] { log.ObtainRelic(1101), log.EquipRelic(1102); }, "Parts_Get_1101; Parts_Use_1102"},
        {[&] { log.UseGold(6000), log.UseGold(6000), log.UseGold(38000); }, "Gold_Use_50000"},
        {[&] { log.UseGem(100), log.UsePiece(500), log.UsePiece(1); }, "Ruby_Use_100; Bone_Use_500"},
        {[&] { watch(7); }, "Ads_Bonus_3times; Ads_Bonus_3times"},
        {[&] { log.OpenRelicBox(ChestInfoData::kGRADE::Legend); }, "Box_Open_Legend"},
        {[&] { log.LogEvent(kTYPE::Ads_Boost_3times); }, "Ads_Boost_3times"}};

    for (const auto& [act, expected] : cases) {
        ForgetEvents();
        act();
        // The whole text is compared, so an extra event fails a case just as a missing one does.
        for (const char* backEnd : {"social", "attribution", "cloud"}) EXPECT_EQ(Events(backEnd), expected) << backEnd;
    }

    ForgetEvents();
    log.PurchaseShop(*InGameManager::Instance().GetShopData(std::string("611")));
    // A purchase is the exception to equal logs: one back end gets the bare name, while the other
    // two also get the price, each in its own form.
    EXPECT_EQ(Events("cloud"), "Cash_Purchase");
    EXPECT_EQ(Events("social"), "Cash_Purchase; purchase amount=0.99 currency=USD");
    EXPECT_EQ(Events("attribution"),
              "Cash_Purchase; Cash_Purchase_611 af_content_id=611 af_currency=USD af_revenue=0.99");
}

TEST_F(Analytics, TransactionsReportWhatThePlayerDid) {
    NetworkManager& network = NetworkManager::Instance();
    DataManager& player = DataManager::Instance();
    InGameManager& battle = InGameManager::Instance();
    // The row is overwritten in place, and fields not named here fall back to their defaults.
    // Level 11 makes the first case land on 12.
    const auto hero = player.GetHeroData(2);
    *hero = {.INDEX = 2, .LEVEL = 11, .SP = 9};
    player.AddItem(Constants::kITEM_GOLD, 10'000);
    // The limit is read from the game data, so the case with skillMax - 1 stays just below it
    // whatever the table says.
    const int skillMax = battle.GetActiveSkillData(2, 1)->MAX_LEVEL;

    // Relic 1208 has to come out of the chest before it can be equipped. Equipping it again, or
    // clearing the same chapter again, changes nothing and must log nothing.
    const std::pair<engine::Action, std::string> cases[] = {
        {[&] { network.ReqHeroLevelUp(*hero, 10'000); }, "Gold_Use_10000; Red_Level_12"},
        {[&] { network.ReqSkillLevelUp(2, 1, skillMax - 1); }, ""},
        {[&] { network.ReqSkillLevelUp(2, 1, skillMax); }, "Red_Skill_1_10"},
        {[&] { network.ReqBuffLevelUp(2, 3, battle.GetBuffSkillData(2, 3)->MAX_LEVEL); }, "Red_Buff_3_10"},
        {[&] {
             network.ReqOpenChest({ItemData{1208, 1}}, ChestInfoData::kGRADE::Unique);
         },
         "Parts_Get_1208; Box_Open_Unique"},
        {[&] { network.ReqEquipRelic(2, 1208); }, "Parts_Use_1208"},
        {[&] { network.ReqEquipRelic(2, 1208); }, ""},
        {[&] { network.ReqClearChapter(battle.GetMaxWave(1)); }, "Stage1-1_Clear; Stage1-10_Clear"},
        {[&] { network.ReqClearChapter(battle.GetMaxWave(1)); }, ""}};  // no longer the player's highest stage

    battle.InitInGameData(1);
    battle.GetInGameData()->ITEM.clear();
    for (const auto& [act, expected] : cases) {
        ForgetEvents();
        act();
        EXPECT_EQ(Events("cloud"), expected);
    }
}

TEST_F(Analytics, TheLogKeepsNoSecretAndStaysSmall) {
    AppsFlyerManager::Instance().Initialization("secretKey", "app");
    AppsFlyerManager::Instance().OnTokenReceived("secretToken");
    // Both the key and the token contain this word, so one search covers the two.
    EXPECT_EQ(Events("attribution").find("secret"), std::string::npos);

    // Writes at least 600,000 characters. The line after it has a name of its own, so it can be
    // found again and shows that the newest entry survives the size limit.
    for (int line = 0; line < 600; ++line) platform::LogLocally("filler", std::string(1000, 'x'));
    platform::LogLocally("last", "kept");
    EXPECT_LE(engine::ReadFile(platform::AnalyticsLogPath())->size(), platform::kANALYTICS_LOG_LIMIT);
    EXPECT_EQ(Events("last"), "kept");
}

}  // namespace
}  // namespace game
