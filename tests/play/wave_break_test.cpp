/*
 * Plays the breaks between waves: the dealer's sale, the bonus chest and the fade to the next
 * wave. Stock first narrows a draw to one known row, then MeetTheDealer or OpenTheChest wins the
 * wave that leads to the break. The tests compare amounts from before and after the taps, and
 * check that leaving works at the right moments and not while an ad is pending.
 */
#include "play/run_fixture.h"

namespace game {
namespace {

using kCONTENT = ItemInfoData::kCONTENT;
using Goods = ItemInfoData::kDEALER_ITEM;
using Normal = ItemInfoData::kNORMAL_TREASURE_ITEM;
using Special = ItemInfoData::kSPECIAL_TREASURE_ITEM;

constexpr int kPRICE = 7;
// Stocked as the value of each bonus card. Keys, boxes and gems pay it as a count, while gold,
// bones and healing take it as a percentage: 20 percent of 90 gold is 18, of 30 bones 6, and of
// 220 health 44.
constexpr int kVALUE = 20;
constexpr int kPIECE = Constants::kITEM_PIECE;

class WaveBreakTest : public RunScreensTest {
protected:
    /// Makes this the one row of its content that can be drawn.
    static void Stock(kCONTENT content, auto kind, int value, kPAY pay = kPAY::None) {
        const Rows<ItemInfoData> rows = Battle().GetContentItems(content);
        // The rows are shared with the game, so the change lasts until the content is stocked
        // again. The first row must be written after this loop, or its weight of 1 would be
        // cleared as well.
        for (const auto& row : rows) row->PROB_VAR = 0;
        *rows.front() = {content, static_cast<int>(kind), value, pay, kPRICE, 1};
    }

    // Goods have to be stocked before this call if a test relies on what is for sale.
    void MeetTheDealer() {
        RestartAt(kDEALER_WAVE);
        WinWave();
        Until("UIDealerSlot");
        Wait(0.5f);
    }

    /// Up to the moment at which the first card is open and two more lie face down.
    void OpenTheChest() {
        RestartAt(kBONUS_WAVE);
        WinWave();
        TapWhenReady("UIBonus.OnTouchOpen");
        Until("UIBonus.OnEscapeEvent");
        Wait(0.3f);
    }

    /// How many of an item the run holds.
    static int Won(int itemCode) {
        // Gold and bones have their own fields in the run record and other items are rows in its
        // list, so both places are added up.
        int count = itemCode == kGOLD ? RunRecord().GOLD : itemCode == kPIECE ? RunRecord().PIECE : 0;
        for (const auto& item : RunRecord().ITEM) count += item->ITEM_CODE == itemCode ? item->QTY : 0;
        return count;
    }
};

int CountRelicsOf(RelicInfoData::kGRADE grade) {
    int count = 0;
    for (const auto& relic : DataManager::Instance().GetRelicDatas()) {
        // Adds quantities rather than rows, so two copies of one relic count as 2.
        if (InGameManager::Instance().GetRelicGrade(relic->ITEM_CODE) == grade) count += relic->QTY;
    }
    return count;
}

TEST_F(WaveBreakTest, EveryOneOfTheDealersGoodsIsSoldOnceForEveryWayOfPaying) {
    using kGRADE = RelicInfoData::kGRADE;
    const std::pair<Goods, std::function<int()>> cases[] = {
        {Goods::RelicC, [] { return CountRelicsOf(kGRADE::C); }},
        {Goods::RelicB, [] { return CountRelicsOf(kGRADE::B); }},
        {Goods::RelicA, [] { return CountRelicsOf(kGRADE::A); }},
        {Goods::Gold, [] { return Owned(kGOLD); }},
        {Goods::NormalBox, [] { return Owned(550); }},
        {Goods::UniqueBox, [] { return Owned(551); }},
        {Goods::LegendBox, [] { return Owned(552); }},
    };
    StartInLobby(kRICH);
    for (const auto& [goods, owned] : cases) {
        for (const auto& [pay, payName] : kMEMBERS_OF<kPAY>) {
            SCOPED_TRACE(std::string(EnumName(goods)) + " for " + std::string(payName));
            Stock(kCONTENT::Dealer, goods, 2, pay);
            MeetTheDealer();
            // Gold and gems are noted along with the goods, so that a payment in the wrong
            // currency shows up too.
            const int before = owned(), gold = Owned(kGOLD), gems = Owned(kGEM);
            Tap("UIDealerSlot.OnTouchBuy");
            if (pay == kPAY::Ad) WatchTheAd();
            // The second tap falls on a card that is already sold, and must neither charge nor
            // deliver again.
            Tap("UIDealerSlot.OnTouchBuy");

            const int goldPaid = pay == kPAY::Gold ? kPRICE : 0;
            // Gold bought with gold changes by 2 - 7 = -5, so the plain comparison does not fit
            // it. The sum below covers that case.
            if (goods != Goods::Gold) {
                EXPECT_EQ(owned() - before, 2);
            }
            EXPECT_EQ(Owned(kGOLD) - gold, (goods == Goods::Gold ? 2 : 0) - goldPaid);
            EXPECT_EQ(gems - Owned(kGEM), pay == kPAY::Gem ? kPRICE : 0);
            EXPECT_TRUE(Look().Shows("Sold"));
        }
    }
}

TEST_F(WaveBreakTest, TheDealerStaysWhileHeUnpacksAndWhileAVideoIsAwaited) {
    StartInLobby(kRICH);
    Stock(kCONTENT::Dealer, Goods::LegendBox, 1, kPAY::Ad);
    MeetTheDealer();
    // Back during the unpacking must not dismiss him; his own exit has to become available within
    // three seconds.
    Back();
    Until("UIDealer.OnEscapeEvent", 3);

    // The ad never arrives while it is stalled, so Back is pressed in the middle of the wait. Once
    // ads work again, the same request must still deliver the box.
    SetAds(platform::kCONDITION::Stalled);
    Tap("UIDealerSlot.OnTouchBuy");
    Back();
    EXPECT_TRUE(IsActive("UIDealer"));
    SetAds(platform::kCONDITION::Working);
    WatchTheAd();
    EXPECT_EQ(Owned(552), 1);

    Tap("UIDealer.OnEscapeEvent");
    Until([] { return RunRecord().WAVE_NO == kDEALER_WAVE + 1; }, 3);
    EXPECT_FALSE(IsActive("UIDealerUnit") || IsActive("UITopBar"));
}

TEST_F(WaveBreakTest, BeingShortAtTheDealerOpensTheShopAndHeCanStillBeLeft) {
    StartInLobby(kVETERAN);
    Stock(kCONTENT::Dealer, Goods::LegendBox, 1, kPAY::Gem);
    MeetTheDealer();
    Tap("UIDealerSlot.OnTouchBuy");
    BrowseTheShopOver("UIDealer");
    EXPECT_EQ(Owned(552), 0);
    // After the visit to the shop the dealer's bar must be back, not the one used in the fight.
    EXPECT_TRUE(IsActive("UITopBar") && !IsActive("UIInGameTopBar"));

    TapWhenReady("UIDealer.OnEscapeEvent");
    Until([] { return RunRecord().WAVE_NO == kDEALER_WAVE + 1; }, 3);
}

TEST_F(WaveBreakTest, EveryBonusCardPaysOutOnlyIfItWasTurnedOver) {
    // Pairs the row to stock with a way to read the amount held and the increase that a single
    // payment must bring.
    struct Card {
        int kind;
        std::function<int()> measure;
        int gain;
    };
    const auto item = [](auto kind, int code, int gain = kVALUE) {
        return Card{static_cast<int>(kind), [=] { return Won(code); }, gain};
    };
    // The wave drops 90 gold and 30 bones, and Purple has 220 health.
    const Card heal{static_cast<int>(Normal::Heal), [] { return Hero(kHERO::Purple).GetData()->Hp; }, 44};
    const Card boost{static_cast<int>(Normal::SkillBoost), [] { return Battle().GetHeroSkillBoostRate(1); }, kVALUE};
    const std::pair<Card, Card> cases[] = {
        {item(Normal::Piece, kPIECE, 6), item(Special::Gold, kGOLD, 18)},
        {item(Normal::Gold, kGOLD, 18), item(Special::Gem, kGEM)},
        {item(Normal::NormalBox, 550), item(Special::UniqueKey, 541)},
        {item(Normal::UniqueBox, 551), item(Special::LegendKey, 542)},
        {item(Normal::NormalKey, 540), item(Special::UniqueBox, 551)},
        {heal, item(Special::LegendBox, 552)},
        {boost, item(Special::Gem, kGEM)},
    };
    StartInLobby(kVETERAN);
    for (const auto& [normal, special] : cases) {
        // Without the video the open card pays once and the special one nothing. With it the open
        // card pays double, so 20 keys become 40, and the special card pays once.
        for (const bool watchesVideo : {false, true}) {
            SCOPED_TRACE(std::to_string(normal.kind) + (watchesVideo ? " with the video" : ""));
            Stock(kCONTENT::NormalTreasure, normal.kind, kVALUE);
            Stock(kCONTENT::SpecialTreasure, special.kind, kVALUE);
            OpenTheChest();
            // Leaves room for healing: even the doubled 88 points stay below the full 220, so the
            // gain is not cut short.
            Hero(kHERO::Purple).GetData()->Hp = 1;
            const int normalBefore = normal.measure(), specialBefore = special.measure();

            // Touching the closed card must not turn it over; only the video may do that.
            Tap(Vec2{212, -60});  // the special card itself
            Tap("UIBonus.OnTouchAd");
            watchesVideo ? WatchTheAd() : SkipTheAd();
            Wait(0.5f);
            Look();
            Tap("UIBonus.OnEscapeEvent");
            EXPECT_EQ(normal.measure() - normalBefore, normal.gain * (watchesVideo ? 2 : 1));
            EXPECT_EQ(special.measure() - specialBefore, watchesVideo ? special.gain : 0);
        }
    }
    Until([] { return RunRecord().WAVE_NO == kBONUS_WAVE + 1; }, 3);
}

TEST_F(WaveBreakTest, CardsOfALastWaveAreStillShownAndBanked) {
    StartInLobby(kVETERAN);
    Stock(kCONTENT::NormalTreasure, Normal::NormalKey, kVALUE);
    OpenTheChest();
    // Changed after the chest is open, so that leaving the cards leads to the clear screen instead
    // of another wave.
    RunRecord().WAVE_NO = kLAST_WAVE;
    Tap("UIBonus.OnEscapeEvent");
    Until("UIClear.OnTouchBonusAds");
    EXPECT_TRUE(Look().Shows("x20"));
    EXPECT_FALSE(IsActive("UIInGameTopBar"));
    Back();
    // The keys are checked among the player's own items, since the run is over and its winnings
    // must have been handed over.
    EXPECT_EQ(Owned(540), kVALUE);
}

TEST_F(WaveBreakTest, TheChestStaysOpenWhileItsVideoIsAwaited) {
    StartInLobby(kVETERAN);
    OpenTheChest();
    SetAds(platform::kCONDITION::Stalled);
    Tap("UIBonus.OnTouchAd");
    Back();
    EXPECT_TRUE(IsActive("UIBonus"));
}

TEST_F(WaveBreakTest, APauseInTheFrameOfTheFadeCanBeLeft) {
    StartBattle();
    WinWave();
    // The first battle counts the frames up to the fade. The second repeats it and stops one frame
    // short: if the fade came after 90 steps, 89 are taken and Back falls into the 90th.
    int framesToFade = 0;
    for (; !IsActive("UIFade"); ++framesToFade) Step();

    RestartAt(1);
    WinWave();
    Step(framesToFade - 1);
    Back();
    TapWhenReady("UIPause.OnTouchContinue");
    Until("UIFade", 0.1f);
}

}  // namespace
}  // namespace game
