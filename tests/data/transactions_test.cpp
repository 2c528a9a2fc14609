/*
 * Sends the player's spending, rewards, purchases and run results through NetworkManager and
 * checks the user record that they leave behind. The fixture gives 1000 of each currency, so an
 * expected count reads as 1000 plus what came in and minus what went out. A run has to be opened
 * with InitInGameData before ReqClearChapter settles it. Where the screens matter, Listen supplies
 * one whose `heard` text lists the messages it received, in order and each followed by a space.
 */
#include <set>

#include "data/data_fixture.h"
#include "data/notifications.h"
#include "engine/core/encoding.h"
#include "engine/core/time.h"
#include "platform/game_services.h"
#include "services/achievement_manager.h"
#include "services/iap_manager.h"

namespace game {
namespace {

using kCHEST = ChestInfoData::kGRADE;
using Callback = NetworkManager::Callback;

constexpr int kGEM = Constants::kITEM_GEM;
constexpr int kGOLD = Constants::kITEM_GOLD;
constexpr int kPIECE = Constants::kITEM_PIECE;

class Transactions : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        Data().Initialization();
        for (const int currency : {kGEM, kGOLD, kPIECE}) Give(currency, 1000);
    }

    static int Count(int itemCode) { return Data().GetItemCount(itemCode); }
    // The pointer is followed without a check, so the product must exist.
    static const ShopData& Product(const std::string& pid) { return *Battle().GetShopData(pid); }
    // Takes the first product of the tab; at throws if the tab is empty.
    static const ShopData& OnlyProduct(ShopData::kTAB tab) { return *Battle().GetShopData(tab).at(0); }

    static void FinishRun(int stage, int waveNo) {
        // The stage is set here, since the request that follows is given only the wave.
        Battle().InitInGameData(stage);
        Network().ReqClearChapter(waveNo);
    }
};

TEST_F(Transactions, EachIsOnDiskBeforeItsCallbackRuns) {
    NetworkManager& net = Network();
    Data().GetHeroData(1)->SP = 2;
    AddRow(User().QUEST.KILL, {101, 50});
    Battle().InitInGameData(1);

    // The entries run in this order on one record and build on each other: the chest brings the
    // relic 1208 that the next two level up and equip.
    const std::function<void(const Callback&)> transactions[] = {
        [&](auto done) { net.ReqHeroLevelUp(*Data().GetHeroData(1), 100, done); },
        [&](auto done) { net.ReqSkillLevelUp(1, 1, 2, done); },
        [&](auto done) { net.ReqBuffLevelUp(1, 1, 2, done); },
        [&](auto done) { net.ReqTalentLevelUp(kGEM, 100, *Battle().GetTalentList().front(), done); },
        [&](auto done) {
            net.ReqOpenChest({{1208, 3}}, kCHEST::Basic, done);
        },
        [&](auto done) { net.ReqRelicLevelUp(*Data().GetItemData(1208), 1, 50, 2, done); },
        [&](auto done) { net.ReqEquipRelic(1, 1208, done); },
        [&](auto done) { net.ReqChangeToKey(kCHEST::Unique, 300, 1, done); },
        [&](auto done) { net.ReqSpendMoney(kGEM, 30, done); },
        [&](auto done) { net.ReqObtainMoney(kGOLD, 7, done); },
        [&](auto done) { net.ReqBuyDealer(kPAY::Gold, 200, 1101, 1, done); },
        [&](auto done) { net.ReqClearChapter(1, done); },
        [&](auto done) { net.ReqPurchase(OnlyProduct(ShopData::kTAB::Gold), "", 5, false, done); },
        [&](auto done) { net.Purchase("590", "t1", 5, done); },
        [&](auto done) {
            net.ReqPurchaseBox(OnlyProduct(ShopData::kTAB::Box), false, {{kPIECE, 1}}, done);
        },
        [&](auto done) { net.ReqObtainQuestReward(*Data().GetCurrentSubData(), done); },
        [&](auto done) { net.ReqObtainMainQuestReward(*Data().GetQuestMainDatas().front(), done); },
        [&](auto done) { net.ReqObtainEvilBoss(done); },
    };
    for (const auto& transaction : transactions) {
        const std::string before = Data().GetUserDataToJson();
        std::optional<std::string> onDisk;
        // Reads the file while the callback is running, so a save that came only afterwards would
        // be caught.
        transaction([&] { onDisk = engine::FromBase64(ReadFromDisk(net.GetSecretUUID())); });
        // A transaction that did nothing would match the disk as well, so the record must have
        // changed too. If the callback never runs, onDisk stays empty and the next check fails.
        EXPECT_NE(Data().GetUserDataToJson(), before) << &transaction - transactions;
        EXPECT_EQ(onDisk, Data().GetUserDataToJson()) << &transaction - transactions;
    }

    // From here on the numbers come from what was saved, not from memory.
    Restart();
    Data().Initialization();
    // The terms follow the list above. Gold, for example, pays 100 for the hero, 50 for the relic
    // and 200 to the dealer, and 7 is obtained directly. The 300 pieces went into the key, and the
    // box returned 1.
    EXPECT_EQ(Count(kGEM), 1000 - 100 - 30 - 60 - 300 + 10);
    EXPECT_EQ(Count(kGOLD), 1000 - 100 - 50 + 7 - 200 + 500);
    EXPECT_EQ(Count(kPIECE), 1000 - 300 + 1);
    EXPECT_EQ(std::tuple(Count(541), Count(1208), Data().GetRelicLevel(1208)), std::tuple(1, 1, 2));
    EXPECT_EQ(std::tuple(Data().GetHeroLevel(1), Data().GetBuffLevel(1, 1), Data().GetTalentLevel(1)),
              std::tuple(2, 2, 1));
    EXPECT_TRUE(Data().IsCompleteAllMainQuest());
}

TEST_F(Transactions, EveryFifthLevelBringsASkillPoint) {
    const auto hero = Data().GetHeroData(1);
    std::vector<int> points;
    while (hero->LEVEL < 10) {
        Network().ReqHeroLevelUp(*hero, 0);
        points.push_back(hero->SP);
    }
    // The list starts with the step to level 2, so the first point stands fourth, at level 5, and
    // the second stands last, at level 10.
    EXPECT_EQ(points, (std::vector{0, 0, 0, 1, 1, 1, 1, 1, 2}));
}

TEST_F(Transactions, OnlyTheHighestStageMakesProgressAndTheBestWaveNeverFalls) {
    const auto progress = [] { return std::tuple(User().STAGE_NO, User().BEST_WAVE_NO, User().BEST_WAVE_QTY); };
    User().STAGE_NO = 3;
    FinishRun(3, 15);
    FinishRun(3, 12);
    // Wave 12 after wave 15 changes nothing.
    EXPECT_EQ(progress(), std::tuple(3, 15, 2));
    FinishRun(1, 2);
    EXPECT_EQ(progress(), std::tuple(3, 15, 2));
    FinishRun(3, 20);
    // Wave 20 clears the stage: the next one opens, and its best wave starts again at 0.
    EXPECT_EQ(progress(), std::tuple(4, 0, 3));
}

TEST_F(Transactions, LevelsAndClearedStagesEarnTheirAchievements) {
    const auto earned = [&] {
        std::set<std::string> completed;
        // The first wait lets reports that are under way arrive. The one after the request must
        // outlast the answer, because the callback writes to a local of this lambda.
        RunSeconds(3);
        platform::GameServices::Get().LoadAchievements([&](const auto& achievements) {
            for (const platform::Achievement& achievement : achievements) {
                if (achievement.isCompleted) completed.insert(achievement.id);
            }
        });
        RunSeconds(3);
        return completed;
    };
    AchievementManager::Instance().Initialization(AchievementNames(), AchievementNames());
    ASSERT_TRUE(earned().empty());

    // The request adds one level to each. Hero 1 reaches 10, hero 2 only 9 and earns nothing, and
    // hero 5 reaches 30, which earns the achievement for level 10 as well.
    for (const auto& [hero, level] : {std::pair{1, 9}, {2, 8}, {5, 29}}) {
        Data().GetHeroData(hero)->LEVEL = level;
        Network().ReqHeroLevelUp(*Data().GetHeroData(hero), 0);
    }
    User().STAGE_NO = 3;
    // Clearing stage 3 also brings the achievements of stages 1 and 2.
    FinishRun(3, 20);
    EXPECT_EQ(earned(), (std::set<std::string>{"Blue_Level_10", "Yellow_Level_10", "Yellow_Level_30", "Stage_1_Clear",
                                               "Stage_2_Clear", "Stage_3_Clear"}));
}

TEST_F(Transactions, ARunIsBankedWithTheItemsThatHadYetToDrop) {
    // A count beyond 32 bits, to which the run adds two kills of enemy 101; the third kill, of
    // 201, shows only in the total.
    AddRow(User().QUEST.KILL, {101, 5'000'000'000});
    Battle().InitInGameData(1);
    Battle().GetInGameData()->GOLD = 40;
    Battle().GetInGameData()->PIECE = 4;
    for (const int enemy : {101, 201, 101}) Battle().AddEnemyKill(enemy);

    // The run ends at wave 1 without any item having been picked up, yet one each of 550, 551 and
    // 1101 is credited along with the 40 gold and 4 pieces.
    Network().ReqClearChapter(1);
    EXPECT_EQ(std::tuple(Count(kGOLD), Count(kPIECE), Count(550), Count(551), Count(1101)),
              std::tuple(1040, 1004, 1, 1, 1));
    EXPECT_EQ(Data().GetUserMainQuestData(101)->KILL_COUNT, 5'000'000'002);
    EXPECT_EQ(Data().GetTotalKillCount(), 5'000'000'003);
}

TEST_F(Transactions, AChestCostsItsKeyAndPaysBonusGemsAsGems) {
    Give(551, 2);
    Give(541, 1);
    // Item 511 is a bundle of gems: its 20 go to the gem count, and 511 itself stays at 0. The
    // chest takes one 551 and one key 541.
    Network().ReqOpenChest({{511, 20}, {1208, 1}}, kCHEST::Unique);
    EXPECT_EQ(std::tuple(Count(kGEM), Count(511), Count(551), Count(541)), std::tuple(1020, 0, 1, 0));
    EXPECT_TRUE(Data().IsNewRelic(1208));
}

TEST_F(Transactions, ARelicMovesBetweenHeroesAndItsBuffFollows) {
    const auto wearers = [] {
        // Reads both sides of the link, the relic on each hero and the hero on the relic's buff,
        // since the two must agree. 0 stands for none.
        return std::tuple(Data().GetEuqipItem(2), Data().GetEuqipItem(4), Battle().GetBuffSkillData(1305)->HERO_INDEX);
    };
    Network().ReqEquipRelic(4, 1305);
    EXPECT_EQ(wearers(), std::tuple(0, 1305, 4));
    Network().ReqEquipRelic(2, 1305);
    EXPECT_EQ(wearers(), std::tuple(1305, 0, 2));
    // Equipping the relic on the hero who already wears it takes it off.
    Network().ReqEquipRelic(2, 1305);
    EXPECT_EQ(wearers(), std::tuple(0, 0, 0));
}

TEST_F(Transactions, ARepeatedDeliveryBringsBackOnlyAMissingRelic) {
    int confirmed = 0;
    const auto deliver = [&] {
        Network().Purchase("1", "t1", 5, [&] {
            IAPManager::Instance().AddReceipt("1", "t1", 5);
            ++confirmed;
        });
    };
    deliver();
    deliver();
    // The second delivery has the same transaction, so it is confirmed again but grants nothing:
    // gems rise by 100 once, not twice.
    EXPECT_EQ(std::tuple(confirmed, Count(kGEM), Count(1208)), std::tuple(2, 1100, 1));

    Give(1208, 0);
    // The relic was taken away above, and restoring brings it back without paying the gems a
    // second time or adding a purchase row.
    Network().Restore(false, "1");
    EXPECT_EQ(std::pair(Count(kGEM), Count(1208)), std::pair(1100, 1));
    EXPECT_EQ(User().PURCHASE.size(), 1u);

    Network().Purchase("withdrawn", "t2", 5, [&] { ++confirmed; });
    EXPECT_EQ(confirmed, 2) << "what was not granted must stay with the store";
}

TEST_F(Transactions, ARelicBoxBecomesOneRelicOfGradeS) {
    Listen<UIObtainItem>();  // one is open already, so the grant opens none
    Network().ReqPurchase(Product("2"), "t1", 5, false);
    // The box 560 is opened as part of the purchase, so the record never keeps it as an item.
    EXPECT_EQ(std::pair(Count(1401), Count(560)), std::pair(1, 0));
}

TEST_F(Transactions, APurchaseCountsThePriceDownAndFliesTheGoodsIn) {
    const auto& bar = Listen<UITopBar>();
    const auto& quests = Listen<UIQuest>();
    Network().ReqPurchase(OnlyProduct(ShopData::kTAB::Gold), "", 5, false);
    EXPECT_EQ(bar.heard, "DumpItem UpdateGem ObtainGold ");
    EXPECT_EQ(User().PURCHASE.back()->PID, "30");
    EXPECT_EQ(quests.heard, "") << "the dragon is still for sale";

    Listen<UIObtainItem>();
    Network().Purchase("1503", "t1", 5, {});
    EXPECT_EQ(quests.heard, "RemoveEvilDragon ");
}

TEST_F(Transactions, AFreeBoxCostsNothingAndRestartsOnlyItsOwnCountdown) {
    RunSeconds(10);
    Network().ReqPurchaseBox(OnlyProduct(ShopData::kTAB::Box), true, {{511, 5}});
    EXPECT_EQ(Count(kGEM), 1005);
    // Ten seconds have passed: the box that was not opened has gone from 18000 to 17990, while the
    // opened one, 552, is back at its full 86400.
    EXPECT_NEAR(Data().GetRemainAdBox(551), 17990, 0.01);
    EXPECT_NEAR(Data().GetRemainAdBox(552), 86400, 0.01);
}

TEST_F(Transactions, AOneTimeRewardIsGrantedOnce) {
    // Held from before the first reward, so the second round asks for the same quest again.
    const auto quest = Data().GetCurrentSubData();
    for (int touch = 0; touch < 2; ++touch) {
        Network().ReqObtainQuestReward(*quest);
        Network().ReqObtainEvilBoss();
    }
    EXPECT_EQ(std::pair(Count(kGEM), Count(1503)), std::pair(1010, 1));
    EXPECT_EQ(Data().GetCurrentSubData(), nullptr);
}

using Prices = DataFixture;

// The fixture here is the plain one, without the 1000 of each currency, so the player owns just
// what the test gives.
TEST_F(Prices, AShortPlayerIsSentToTheShopOnlyWhenAsked) {
    Give(kGOLD, 100);
    const auto& tabs = Listen<UILobbyButton>();
    int refusals = 0;
    const auto refuse = [&] { ++refusals; };
    // Having exactly the price is enough.
    EXPECT_TRUE(Data().CheckMoney(kPAY::Gold, 100, true, refuse));
    EXPECT_FALSE(Data().CheckMoney(kGOLD, 101, false, refuse));
    EXPECT_FALSE(Data().CheckMoney(kPAY::None, 0, true, refuse));
    EXPECT_EQ(tabs.heard, "");

    EXPECT_FALSE(Data().CheckMoney(kGOLD, 101, true, refuse));
    EXPECT_EQ(tabs.heard, "ShowShop ");
    // One refusal over all four calls: being turned down does not by itself run the callback.
    EXPECT_EQ(refusals, 1);
}

TEST_F(Prices, DuringARunTheShopCoversTheBattle) {
    // Opening the battle screen is what makes this a run. The player was given no gems, so even a
    // price of 1 falls short.
    const auto& battle = Listen<UIInGame>();
    const auto& dealer = Listen<UIDealer>();
    const auto& tabs = Listen<UILobbyButton>();
    auto& shop = Listen<UIShop>();
    shop.Hide();

    EXPECT_FALSE(Data().CheckMoney(kPAY::Gem, 1, true));
    EXPECT_EQ(std::tuple(battle.heard, shop.heard, tabs.heard), std::tuple("HideUnit ", "ShowEscapeButton ", ""));
    EXPECT_TRUE(shop.IsRunning());
    // The shop takes the place of the dealer, and the lobby buttons must not appear over a battle.
    EXPECT_FALSE(dealer.IsRunning() || tabs.IsRunning());
}

}  // namespace
}  // namespace game
