/*
 * Plays the relic screen by touch: keys are bought, chests opened, relics levelled and worn, and
 * the layout of the cards is measured. A test describes its inventory as a map of item codes to
 * quantities, which becomes the saved data the lobby starts with. Afterwards it compares the
 * screen with the player's data, often after Reopen, so that the values checked are the ones that
 * outlived a reload. Several taps are aimed at a remembered place rather than a handler, to act
 * like a finger that goes on tapping while screens change beneath it.
 */
#include <map>

#include <fmt/core.h>

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "lobby/relic/ui_relic.h"
#include "lobby/relic/ui_relic_item_slot.h"
#include "lobby/relic/ui_relic_popup.h"
#include "support/lobby_test.h"

namespace {

using namespace game;
using Constants::kITEM_GOLD;
using Constants::kITEM_PIECE;

constexpr int kBRONZE_KEY = 540, kSILVER_KEY = 541, kBRONZE_CHEST = 550, kSILVER_CHEST = 551;
constexpr int kHERB_POUCH = 1101;  // level 2 takes a copy and 100 gold, level 3 two copies and 250
constexpr int kWHETSTONE = 1102, kWOLF_WHISTLE = 1401, kCHALICE = 1501;

constexpr auto kCARD = "UIRelicItemSlot.OnTouch";
constexpr auto kWEARER = "UIRelicHero.OnTouch";
constexpr auto kOPEN_CHEST = "UIRelicChest.OnTouchOpenChest";
constexpr auto kMORE_KEYS = "UIRelicChest.OnTouchPlus";
constexpr auto kEQUIP = "UIRelicPopup.OnTouchEquip";
constexpr auto kLEVEL_UP = "UIRelicPopup.OnTouchLevelUp";

class RelicsTest : public LobbyTest {
protected:
    // Turns the map into the JSON rows of ITEM, with a comma before each row but the first: {550:
    // 2} gives {"ITEM": [{"ITEM_CODE": 550, "QTY": 2}]}. An empty map gives an empty list.
    void StartOwning(const std::map<int, int>& items) {
        std::string rows;
        for (const auto& [code, qty] : items) {
            rows += fmt::format(R"({}{{"ITEM_CODE": {}, "QTY": {}}})", rows.empty() ? "" : ",", code, qty);
        }
        StartInLobby(R"({"ITEM": [)" + rows + "]}");
        Tap("UILobbyButton.OnTouchRelic");
    }

    /// Taps, and lets the popup that comes open fully.
    void Open(std::string_view handler, int index) {
        Tap(handler, index);
        Wait(0.3f);
    }

    void Reopen() {
        Reload();
        Tap("UILobbyButton.OnTouchRelic");
    }
};

TEST_F(RelicsTest, PiecesBuyAKeyThatOpensOneChestHoweverFastThePlayerTaps) {
    StartOwning({{kITEM_PIECE, 600}, {kBRONZE_CHEST, 2}});
    EXPECT_TRUE(ShowsText("No relics yet"));
    EXPECT_FALSE(HasBadge("relics"));
    // There is no key yet, so the chest must stay shut.
    Tap(kOPEN_CHEST, 0);
    EXPECT_FALSE(IsActive("UIRelicOpenBox"));

    Open(kMORE_KEYS, 0);
    // The second tap must buy nothing, although 600 pieces would pay for two keys: one key costs
    // 300, and 300 are left at the end.
    const Vec2 buy = Locate("UIChangeToKey.OnTouchChangeX1");
    Tap(buy);
    Tap(buy);
    EXPECT_TRUE(HasBadge("relics"));

    // Four taps on one spot: the first starts the opening, the second cuts it short and brings the
    // rewards, and the others must not open the second chest.
    const Vec2 chest = Locate(kOPEN_CHEST, 0);
    Tap(chest);
    EXPECT_TRUE(IsActive("UIRelicOpenBox"));
    Tap(chest);
    EXPECT_TRUE(IsActive("UIObtainMultiItem"));
    Tap(chest);
    Tap(chest);
    EXPECT_FALSE(ShowsText("No relics yet"));

    Reopen();
    EXPECT_EQ(Owned(kITEM_PIECE), 300);
    EXPECT_EQ(Owned(kBRONZE_KEY), 0);
    EXPECT_EQ(Owned(kBRONZE_CHEST), 1);
    // Either count is accepted, so the test does not depend on what the chest happens to yield.
    EXPECT_TRUE(CountRelics() == 1 || CountRelics() == 2);
}

TEST_F(RelicsTest, AnOpeningLeftAloneEndsInTheRewards) {
    StartOwning({{kSILVER_CHEST, 1}, {kSILVER_KEY, 1}});
    Tap(kOPEN_CHEST, 1);
    Until("UIObtainMultiItem", 3);
    Back();
    EXPECT_TRUE(CanTouch(kCARD));
    EXPECT_FALSE(ShowsText("Open!"));
}

TEST_F(RelicsTest, TheExchangeWaitsUntilItIsOpenAndSendsAShortPlayerToTheShop) {
    StartOwning({{kITEM_PIECE, 13000}});
    // A plain Tap, without the wait in Open, so Back and the purchase arrive while the popup is
    // still opening and must both be ignored.
    Tap(kMORE_KEYS, 1);
    Back();
    Tap("UIChangeToKey.OnTouchChangeX10");
    EXPECT_EQ(Owned(kSILVER_KEY), 0);
    Wait(0.3f);
    // Ten keys use up all 13000 pieces, 1300 each, which leaves nothing for the bronze key tried
    // next.
    Tap("UIChangeToKey.OnTouchChangeX10");

    Open(kMORE_KEYS, 0);
    Tap("UIChangeToKey.OnTouchChangeX1");
    EXPECT_FALSE(IsActive("UIChangeToKey"));
    EXPECT_FALSE(IsActive("UIRelic"));
    EXPECT_TRUE(IsActive("UIShop"));

    Reopen();
    EXPECT_EQ(Owned(kITEM_PIECE), 0);
    EXPECT_EQ(Owned(kSILVER_KEY), 10);
    EXPECT_EQ(Owned(kBRONZE_KEY), 0);
}

TEST_F(RelicsTest, LevellingUsesSpareCopiesAndKeepsTheLastOne) {
    StartOwning({{kHERB_POUCH, 4}, {kITEM_GOLD, 5000}});
    EXPECT_TRUE(HasBadge("relics"));
    Open(kCARD, 0);
    // Spare copies over copies needed: four are owned and one is always kept, so 3 are spare and
    // level 2 needs 1.
    EXPECT_TRUE(ShowsText("3/1"));
    // Two of the four taps succeed. They take 1 + 2 copies and 100 + 250 gold, which leaves one
    // copy that no further level may use.
    for (int touch = 0; touch < 4; ++touch) Tap(kLEVEL_UP);
    EXPECT_TRUE(ShowsText("0/3"));
    EXPECT_FALSE(HasBadge("relics"));

    Reopen();
    EXPECT_EQ(Data().GetRelicLevel(kHERB_POUCH), 3);
    EXPECT_EQ(Owned(kHERB_POUCH), 1);
    EXPECT_EQ(Owned(kITEM_GOLD), 5000 - 100 - 250);
}

TEST_F(RelicsTest, ARelicGoesOnComesOffAndMovesToAnotherHero) {
    StartOwning({{kHERB_POUCH, 1}, {kWHETSTONE, 1}});
    // Offers the relic from its popup and then touches the hero who is to wear it. Heroes count
    // from 1 but their places on the screen from 0, hence hero - 1.
    const auto equip = [&](int card, int hero) {
        Open(kCARD, card);
        Tap(kEQUIP);
        Tap(kWEARER, hero - 1);
    };

    equip(0, 5);
    EXPECT_EQ(Data().GetEuqipItem(5), 0) << "Yellow is still locked";
    // The refused offer is still pending here. Without the cancel, the next touch on a hero would
    // hand the relic over.
    Tap("UIRelic.OnTouchEquipCancel");
    Tap(kWEARER, 0);
    EXPECT_EQ(Data().GetEuqipItem(1), 0) << "the offer was withdrawn";

    equip(0, 1);
    equip(1, 2);
    Reopen();
    EXPECT_EQ(Data().GetEuqipItem(1), kHERB_POUCH);

    Open(kWEARER, 0);
    EXPECT_TRUE(ShowsText("Unequip"));
    // The same handler takes the relic off when its popup shows it as worn.
    Tap(kEQUIP);
    equip(0, 2);
    Reopen();
    EXPECT_EQ(Data().GetEuqipItem(1), 0);
    EXPECT_EQ(Data().GetEuqipItem(2), kHERB_POUCH);
    // The whetstone was on hero 2 and had to make room, so now nobody wears it.
    EXPECT_EQ(Data().GetEuqipItemHero(kWHETSTONE), 0);
}

TEST_F(RelicsTest, ThePopupGivesItsCardBackHoweverItCloses) {
    // Two copies are enough for level 2, but 99 gold is one short of its price, so the level-up
    // button closes the popup and leads to the shop.
    StartOwning({{kHERB_POUCH, 2}, {kITEM_GOLD, 99}});
    // The level-up comes last because it leaves the relic screen, where the next round would have
    // to find its card.
    const std::function<void()> ways[] = {[&] { Back(); }, [&] { Tap(kEQUIP); }, [&] { Tap(kLEVEL_UP); }};
    for (const auto& close : ways) {
        Open(kCARD, 0);
        // Taken before the popup closes and held as a Ref, so the check afterwards can tell a card
        // returned to the pool from one that was destroyed.
        const Ref<UIRelicItemSlot> card =
            Find<UIRelicPopup>().GetNode().GetComponentsInChildren<UIRelicItemSlot>().at(0);
        close();
        EXPECT_TRUE(card && card->IsInPool());
    }
    EXPECT_TRUE(IsActive("UIShop")) << "the gold was short";
    EXPECT_EQ(Owned(kITEM_GOLD), 99);
}

TEST_F(RelicsTest, CardsLieByGradeAndTheBestHasNoLevelToBuy) {
    StartOwning({{kHERB_POUCH, 1}, {kWHETSTONE, 1}, {kWOLF_WHISTLE, 1}, {kCHALICE, 9}, {kITEM_GOLD, 99999}});
    // Keyed by x, so that iterating runs from left to right whatever the order of the nodes. This
    // works because four cards fill just one row and no two share an x.
    std::map<float, int> leftToRight;
    for (const auto* card : Find<UIRelic>().GetNode().GetComponentsInChildren<UIRelicItemSlot>()) {
        leftToRight[card->GetNode().LocalPosition().x] = card->GetItemCode();
    }
    std::vector<int> codes;
    for (const auto& [x, code] : leftToRight) codes.push_back(code);
    // The higher grades come first; the pouch and the whetstone follow in the order of their
    // codes.
    EXPECT_EQ(codes, (std::vector{kCHALICE, kWOLF_WHISTLE, kHERB_POUCH, kWHETSTONE}));

    // Nine copies and plenty of gold must not raise the badge for a relic that has no further
    // level.
    EXPECT_FALSE(HasBadge("relics"));
    Open(kCARD, 0);
    EXPECT_FALSE(CanTouch(kLEVEL_UP));
}

TEST_F(RelicsTest, AChestTellsWhatItHoldsWhileItsMarkIsPressed) {
    StartOwning({});
    Press(Locate("UIRelicChestInfo.OnPress", 2));
    EXPECT_TRUE(ShowsText("grade A or S"));
    Release();
    EXPECT_FALSE(ShowsText("grade A or S"));
}

TEST_F(RelicsTest, TheLastRowRisesClearOfTheChosenTab) {
    // Gives the edges in world space, as cards and tabs hang under different parents and their
    // local positions cannot be compared.
    const auto edges = [](const Node& node) {
        return node.World().Bounds(node.GetComponent<widgets::Sprite>()->Area());
    };
    // A first start, so that IsRelicIndex can be asked which codes are relics; StartOwning then
    // starts again with them.
    StartInLobby();
    std::map<int, int> relics;  // four rows of four cards, the last one full
    for (int code = kHERB_POUCH; std::ssize(relics) < 16; ++code) {
        if (InGameManager::Instance().IsRelicIndex(code)) relics[code] = 1;
    }
    StartOwning(relics);
    const Vec2 middle = Locate(kCARD, 0);
    // The wait lets each notch finish its scrolling before the next, so that the list has come to
    // rest at its end when it is measured.
    for (int notch = 0; notch < 8; ++notch) {
        Wheel(middle, -1);
        Wait(0.75f);
    }

    const float tab = edges(*Find<UILobbyButton>().GetNode().Find("tabs/relics/raised")).max.y;
    for (const auto* card : Find<UIRelic>().GetNode().GetComponentsInChildren<UIRelicItemSlot>()) {
        // y grows upwards, so a card is clear when its lower edge lies above the top of the raised
        // tab.
        EXPECT_GT(edges(*card->GetNode().Find("card")).min.y, tab) << card->GetItemCode();
    }
}

TEST_F(RelicsTest, EveryRelicCanBeScrolledToAndFitsItsPopupInBothLanguages) {
    StartInLobby();
    std::map<int, int> relics;
    for (int code = kHERB_POUCH; code <= Constants::kRELIC_EVIL_BOSS; ++code) {
        if (InGameManager::Instance().IsRelicIndex(code)) relics[code] = 100;
    }
    StartOwning(relics);

    for (int language = 0; language < 2; ++language) {
        for (int card = 0; card < std::ssize(relics); ++card) {
            ScrollTo(kCARD, card);
            Open(kCARD, card);
            // Stops the test at once, because without an open popup the Back below would act on
            // the screen behind it.
            ASSERT_TRUE(CanTouch(kEQUIP));
            ExpectNoWarnings();
            Back();
        }
        // The second round runs in the other language, and the relic tab has to be opened again
        // for it.
        SwitchLanguage();
        Tap("UILobbyButton.OnTouchRelic");
    }
}

}  // namespace
