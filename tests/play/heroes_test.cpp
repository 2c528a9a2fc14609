/*
 * Drives the hero upgrade tab by touch: buying levels with gold, spending skill points in the
 * skill tree, and the badge and pulse that point to them. StartWithBlue writes a save with a
 * chosen level, points and gold, and the tests then compare the data, often after Reload to show
 * that it was saved. A level costs 20 * (level + 1) gold, so the amounts in the saves are picked
 * to run out at an exact level.
 */
#include <fmt/core.h>

#include "data/constants.h"
#include "engine/scene/node.h"
#include "lobby/display/ui_top_bar.h"
#include "lobby/upgrade/ui_hero_level_up_button.h"
#include "support/lobby_test.h"
#include "widgets/tween.h"

namespace {

using namespace game;
using Constants::kITEM_GOLD;

constexpr auto kLEVEL_UP = "UIHeroLevelUpButton.OnPress";
constexpr auto kPORTRAIT = "UIUpgradeSlot.OnTouchShowSkill";
constexpr auto kNODE = "UIUpgradeSkillSlot.OnTouch";
constexpr auto kSPEND_POINT = "UIUpgradeSkillTree.OnTouchUpgrade";
// Buttons are counted from 0 while the data counts skills and buffs from 1, so node 1 is skill 2
// and node 5 is buff 1.
constexpr int kFIRST_BUFF = 5;  // the nodes are the five skills, and then the buffs

/// Blue's levels cost 40, 60, 80, … gold.
class HeroesTest : public LobbyTest {
protected:
    void StartWithBlue(int level, int points, int gold) {
        StartInLobby(fmt::format(R"({{"VERSION": 1, "HERO": [{{"INDEX": 1, "LEVEL": {}, "SP": {}}}],
                                     "ITEM": [{{"ITEM_CODE": 520, "QTY": {}}}]}})",
                                 level, points, gold));
        Tap("UILobbyButton.OnTouchUpgrade");
    }

    void OpenTree() {
        Tap(kPORTRAIT, 0);
        // Gives the tree time to open before its nodes are touched.
        Wait(0.4f);
    }

    // The pulse is a scale tween on the "hero" node beside the first level button, so it is found
    // through the button's parent.
    static bool IsBluePulsing() {
        return Find<UIHeroLevelUpButton>().GetNode().Parent()->Find("hero")->GetComponent<TweenScale>()->IsEnabled();
    }
};

TEST_F(HeroesTest, HoldingTheButtonQuickensAndStopsWhereTheGoldEnds) {
    // Pays for the four levels from 1 to 5, 280 gold, and leaves 39, too little for the next one
    // at 120.
    StartWithBlue(1, 0, 40 + 60 + 80 + 100 + 39);
    EXPECT_TRUE(HasBadge("heroes"));

    Press(Locate(kLEVEL_UP, 0));
    EXPECT_EQ(Data().GetHeroLevel(1), 2);
    // Each wait is three quarters of the one before. The level must still be the same 0.1 seconds
    // early and must rise within the 0.15 seconds that follow.
    for (int level = 2; const float interval : {1.f, 0.75f, 0.5625f}) {
        Wait(interval - 0.1f);
        EXPECT_EQ(Data().GetHeroLevel(1), level);
        Until([&] { return Data().GetHeroLevel(1) > level; }, 0.15f);
        ++level;
    }
    // The button stays held with too little gold left, which must buy nothing more.
    Wait(2);
    Release();
    EXPECT_TRUE(HasBadge("heroes")) << "a skill point waits";

    Reload();
    EXPECT_EQ(Data().GetHeroLevel(1), 5);
    EXPECT_EQ(Data().GetHeroSP(1), 1);
    EXPECT_EQ(Owned(kITEM_GOLD), 39);
}

TEST_F(HeroesTest, TheGoldCounterKeepsMovingWhileALevelIsBoughtInEveryFrame) {
    StartWithBlue(1, 0, 9'000'000);
    const auto shown = [] {
        return std::stoi(Find<UITopBar>().GetNode().Find("gold/count")->GetComponent<Label>()->text);
    };
    Press(Locate(kLEVEL_UP, 0));
    // By now the wait has shrunk below one frame, so each step buys a level. Every purchase gives
    // the counter a new target, and a run that began again from rest each time would never move.
    Wait(4.5f);
    const int level = Data().GetHeroLevel(1), gold = shown();
    Step(5);
    ASSERT_EQ(Data().GetHeroLevel(1), level + 5);
    EXPECT_LT(shown(), gold);

    Release();
    Wait(0.6f);
    EXPECT_EQ(shown(), Owned(kITEM_GOLD));
}

TEST_F(HeroesTest, NoGoldIsSpentAtTheHighestLevelOrOnTheLockedHero) {
    // Level 299 to 300 costs 6000, and the button is held on at the top level, where it must stop
    // spending.
    StartWithBlue(299, 0, 50000);
    Press(Locate(kLEVEL_UP, 0));
    Wait(2);
    Release();
    // The hero at index 4 is locked; Tap throws when its button cannot be touched.
    EXPECT_THROW(Tap(kLEVEL_UP, 4), playtest::Failure);
    EXPECT_THROW(Tap(kPORTRAIT, 4), playtest::Failure);

    EXPECT_EQ(Data().GetHeroLevel(1), 300);
    EXPECT_EQ(Owned(kITEM_GOLD), 50000 - 6000);
}

TEST_F(HeroesTest, PointsRaiseASkillAndABuffUntilNoneIsLeft) {
    StartWithBlue(10, 2, 0);
    EXPECT_TRUE(HasBadge("heroes"));
    OpenTree();
    EXPECT_FALSE(CanTouch(kSPEND_POINT));

    Tap(kNODE, 1);
    EXPECT_TRUE(ShowsText("Twin Crescent"));
    Tap(kSPEND_POINT);
    Tap(kNODE, 2);
    EXPECT_FALSE(CanTouch(kSPEND_POINT)) << "that skill is locked";
    Tap(kNODE, kFIRST_BUFF);
    Tap(kSPEND_POINT);
    // The second point went into the touch before, so this one must change nothing; the buff ends
    // at level 2.
    Tap(kSPEND_POINT);
    EXPECT_FALSE(HasBadge("heroes"));

    Reload();
    EXPECT_EQ(Data().GetSkillLevel(1, 2), 2);
    EXPECT_EQ(Data().GetBuffLevel(1, 1), 2);
    EXPECT_EQ(Data().GetHeroSP(1), 0);
}

TEST_F(HeroesTest, ASkillStopsAtItsHighestLevel) {
    StartWithBlue(60, 12, 0);
    OpenTree();
    Tap(kNODE, 0);
    for (int touch = 0; touch < 12; ++touch) Tap(kSPEND_POINT);

    EXPECT_TRUE(ShowsText("10/10"));
    // Skills start at level 1, so nine points reach 10. Of the twelve touches the last three are
    // refused, and three points remain.
    EXPECT_EQ(Data().GetHeroSP(1), 3);
}

TEST_F(HeroesTest, ALevelBoughtOverTheOpenTreeUnlocksItsNode) {
    // Exactly the price of level 10, which brings both the point and the unlocked node that are
    // used below.
    StartWithBlue(9, 0, 200);
    OpenTree();
    Tap(kNODE, 1);
    EXPECT_FALSE(CanTouch(kSPEND_POINT));

    Tap(kLEVEL_UP);
    Tap(kNODE, 1);
    Tap(kSPEND_POINT);
    EXPECT_EQ(Data().GetSkillLevel(1, 2), 2);
}

TEST_F(HeroesTest, TheTreeClosesByItsCrossTheBackKeyOrAChangeOfTab) {
    StartWithBlue(1, 0, 0);
    const std::function<void()> ways[] = {
        [&] { Tap("UIUpgrade.OnTouchHideSkillTree"); },
        [&] { Back(); },
        [&] {
            Tap("UILobbyButton.OnTouchChapter");
            EXPECT_FALSE(IsActive("UIUpgradeSkillTree"));
            Tap("UILobbyButton.OnTouchUpgrade");
        },
    };
    for (const auto& close : ways) {
        OpenTree();
        // The hero's name is hidden while the tree is open, so its return shows that the list is
        // back.
        EXPECT_FALSE(ShowsText("Torvald"));
        close();
        EXPECT_TRUE(ShowsText("Torvald"));
        EXPECT_FALSE(IsActive("UIUpgradeSkillTree"));
        // The back key must close only the tree and not bring up a popup as well.
        EXPECT_FALSE(IsActive("UIPopUp"));
    }
}

TEST_F(HeroesTest, TheFirstPointsPulseLastsUntilTheHeroIsTouchedWithoutIt) {
    StartWithBlue(4, 0, 100);
    EXPECT_FALSE(IsBluePulsing());
    // The level from 4 to 5 costs all 100 gold and brings the first skill point, which starts the
    // pulse.
    Tap(kLEVEL_UP, 0);
    OpenTree();
    Tap(kNODE, 0);
    Tap(kSPEND_POINT);
    Back();
    // Spending the point does not end the pulse; only touching the portrait with no point left
    // does.
    EXPECT_TRUE(IsBluePulsing());

    OpenTree();
    EXPECT_FALSE(IsBluePulsing());
    Reload();
    Tap("UILobbyButton.OnTouchUpgrade");
    // The end of the pulse is saved, so it does not start again after a reload.
    EXPECT_FALSE(IsBluePulsing());
}

TEST_F(HeroesTest, EveryDescriptionFitsInBothLanguages) {
    StartInLobby(R"({"STAGE_NO": 2, "HERO": [{"INDEX": 1, "LEVEL": 300}, {"INDEX": 2, "LEVEL": 300},
                     {"INDEX": 3, "LEVEL": 300}, {"INDEX": 4, "LEVEL": 300}, {"INDEX": 5, "LEVEL": 300}]})");
    for (int language = 0; language < 2; ++language) {
        Tap("UILobbyButton.OnTouchUpgrade");
        for (int hero = 0; hero < 5; ++hero) {
            // The tree of the previous hero has to be closed before the next portrait can be
            // touched.
            if (hero > 0) Back();
            Tap(kPORTRAIT, hero);
            Wait(0.4f);
            for (int node = 0; node < 10; ++node) {
                Tap(kNODE, node);
                // Checked after every node, 5 heroes with 10 nodes in each of 2 languages, so a
                // text that does not fit is traced to its own touch.
                ExpectNoWarnings();
            }
        }
        SwitchLanguage();
    }
}

}  // namespace
