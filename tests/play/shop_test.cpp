/*
 * Plays the shop by tapping handlers by name, then checks what the player owns, which screens and
 * texts show, and where the shelves stand. Money goes through Touch and Pay, free boxes through
 * the ad sheet. Several tests end with Reopen, so that the same result must also come back from
 * the stored record. The last three open the shop over a battle, where the time scale and the
 * effects on the units have to survive the visit.
 */
#include <map>

#include <fmt/format.h>

#include "battle/buffs/auras.h"
#include "battle/buffs/color_buffs.h"
#include "battle/effects/status_marks.h"
#include "battle/manager/in_game_manager.h"
#include "battle/units/evil_units.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "lobby/shop/shop_slots.h"
#include "lobby/shop/ui_shop.h"
#include "platform/switchboard.h"
#include "support/battle_test.h"

namespace game {
namespace {

using namespace Constants;

constexpr int kSILVER = 0, kGOLDEN = 1;  // the boxes, from the left
constexpr int kHOUR = 3600;

class Shop : public BattleTest {
protected:
    /// A stored record has no opening times, so both boxes are free.
    void StartInShop(int gems = 0) {
        // Doubled braces are fmt's escape for literal ones, so the quantity is the one
        // placeholder. Item 510 is read back in the tests as kITEM_GEM.
        StartInLobby(fmt::format(R"({{"TUTORIAL": true, "ITEM": [{{"ITEM_CODE": 510, "QTY": {}}}]}})", gems));
        Tap("UILobbyButton.OnTouchShop");
    }

    // Checks placed after this see what a reload restores rather than what an open screen still
    // holds. References to nodes or sprites taken earlier should be looked up anew.
    void Reopen(double secondsLater = 0) {
        Reload(secondsLater);
        Tap("UILobbyButton.OnTouchShop");
    }

    // Scrolls first, because a tap needs its slot within the visible part of the page. Plain Tap
    // is for buttons already in view, or for a second tap that must follow at once.
    void Touch(std::string_view handler, int index = 0) {
        ScrollTo(handler, index);
        Tap(handler, index);
    }

    // Needs a purchase that has already been started. The half second lets the answer of the store
    // reach the screens before the caller checks them.
    void Pay() {
        TapWhenReady("PurchaseSheet.OnAccept");
        Wait(0.5f);
    }

    // For boxes that open without an ad or a purchase sheet. The opening and the rewards are two
    // screens in a row, and the rewards stay until Back closes them.
    void CollectTheBox() {
        Until("UIRelicOpenBox");
        Until("UIObtainMultiItem");
        EXPECT_TRUE(GetState().Played("ChestResult"));
        Back();
    }

    // Searches tab by tab, since an index alone does not tell which tab holds the product. The row
    // is returned as a copy.
    static ShopData Product(int index) {
        for (const auto& tab : kMEMBERS_OF<ShopData::kTAB>) {
            if (const auto row = FindRow(InGameManager::Instance().GetShopData(tab.value), &ShopData::INDEX, index))
                return *row;
        }
        // An index that is in no tab ends the test here instead of giving it an empty row to
        // compare with.
        throw playtest::Failure("no such product");
    }

    // Dereferences each lookup, so the shop must be open and the section must exist, though it may
    // be inactive.
    static Node& Section(std::string_view name) { return *Find<UIShop>().GetNode().Find("page")->Find(name); }
};

TEST_F(Shop, PackagesFollowOneAnotherUntilTheirSectionCloses) {
    StartInShop();
    // Kept as a value, because the boxes have to end up in exactly this place once the packages
    // are gone.
    const Vec2 top = Section("package").LocalPosition();
    // A declined purchase must leave the same pack on offer and hand out nothing.
    Tap("UIShop.OnTouchPurchaseSpecial");
    TapWhenReady("PurchaseSheet.OnDecline");
    Wait(0.5f);
    EXPECT_TRUE(ShowsText("Squire's Pack"));
    EXPECT_EQ(Owned(kITEM_GEM), 0);

    Tap("UIShop.OnTouchPurchaseSpecial");
    Pay();
    EXPECT_TRUE(ShowsText("Knight's Pack"));
    Reopen();
    // The loop binds to a member of the temporary that Product returns, which keeps the whole copy
    // alive until the loop ends. The stored quantities must equal the rewards exactly, so a reward
    // paid twice fails too.
    for (const auto& [code, qty] : Product(601).REWARD) EXPECT_EQ(Owned(code), qty) << code;
    EXPECT_TRUE(ShowsText("Knight's Pack"));

    // With the pack bought above this makes three purchases, after which the section has to close.
    for (int i = 0; i < 2; ++i) {
        Tap("UIShop.OnTouchPurchaseSpecial");
        Pay();
    }
    Until("UIObtainItem", 1);
    Back();
    EXPECT_FALSE(Section("package").IsActive());
    EXPECT_EQ(Section("boxes").LocalPosition(), top);

    Reopen();
    EXPECT_EQ(CountRelics(), 3);
    EXPECT_FALSE(Section("package").IsActive());
    EXPECT_EQ(Section("boxes").LocalPosition(), top);
}

TEST_F(Shop, GemsBuyGoldAndBonesOnceForADoubleTapAndNeverOnCredit) {
    StartInShop();
    // A reference, so each later check reads the current look of the button without another
    // lookup. It is not used after Reopen.
    const auto& goldButton = SpriteOf<UIShopGoldSlot>("buy");
    Touch("UIShopGoldSlot.OnTouch");
    EXPECT_EQ(Owned(kITEM_GOLD), 0);
    EXPECT_EQ(goldButton.sprite, "button_locked");

    Touch("UIShopGemSlot.OnTouch");
    Pay();
    EXPECT_EQ(goldButton.sprite, "button_green");
    // The second tap follows without scrolling or waiting, as a double tap would. One price and
    // one reward are expected for the pair.
    Touch("UIShopGoldSlot.OnTouch");
    Tap("UIShopGoldSlot.OnTouch", 0);
    Touch("UIShopPieceSlot.OnTouch");
    Wait(1);
    // The bones are touched a second time, yet the sums below allow for a single payment of
    // product 631.
    Touch("UIShopPieceSlot.OnTouch");
    EXPECT_EQ(goldButton.sprite, "button_locked");

    Reopen();
    // With a reward of 100 and prices of 30 and 40, for example, 30 gems must remain. Paying
    // either price twice would leave less.
    EXPECT_EQ(Owned(kITEM_GEM), Product(611).REWARD[0].QTY - Product(621).PAYMENT.QTY - Product(631).PAYMENT.QTY);
    EXPECT_EQ(Owned(kITEM_GOLD), Product(621).REWARD[0].QTY);
    EXPECT_EQ(Owned(kITEM_PIECE), Product(631).REWARD[0].QTY);
}

TEST_F(Shop, TheDragonIsSoldOnceAndTheShelvesBelowMoveUp) {
    StartInShop();
    // The pets' place before the sale; the gems' shelf must move into it, and stand there again
    // after a reload.
    const Vec2 gap = Section("pets").LocalPosition();
    Touch("UIShopPetSlot.OnTouch");
    Pay();
    Until("UIObtainItem", 1);
    Back();
    Touch("UIShopGemSlot.OnTouch");
    Pay();
    EXPECT_EQ(Section("gems").LocalPosition(), gap);

    Reopen();
    EXPECT_EQ(Owned(kRELIC_EVIL_BOSS), 1);
    EXPECT_FALSE(IsActive("UIShopPetSlot"));
    EXPECT_EQ(Section("gems").LocalPosition(), gap);
}

TEST_F(Shop, AStoreThatIsDownSaysSo) {
    // Has to be set before StartInShop, since the launch is what runs it.
    m_Launch.beforeStart = [] {
        platform::Switchboard::Get().Set(platform::kSERVICE::Store, platform::kCONDITION::Failing);
    };
    StartInShop();
    Tap("UIShop.OnTouchPurchaseSpecial");
    EXPECT_TRUE(IsActive("UIToast"));
    EXPECT_EQ(Owned(kITEM_GEM), 0);
}

TEST_F(Shop, AFreeBoxTakesAWholeVideoAndThenCountsDownByTheClock) {
    StartInShop();
    Touch("UIShopBoxSlot.OnTouch", kSILVER);
    TapWhenReady("AdSheet.OnDecline");
    // Gives a reward that arrives late the time to show up before the relics are counted.
    Wait(2);
    EXPECT_EQ(CountRelics(), 0);

    Touch("UIShopBoxSlot.OnTouch", kSILVER);
    TapWhenReady("AdSheet.OnAccept");
    Until("UIRelicOpenBox");
    Wait(1.5f);
    // The countdown starts from five hours and already runs while the box is being opened. Nine
    // seconds later it must read 59 - 9 = 50.
    EXPECT_TRUE(ShowsText("04:59:59"));
    Wait(9);
    EXPECT_TRUE(ShowsText("04:59:50"));
    EXPECT_TRUE(IsActive("UIObtainMultiItem"));
    Back();

    Tap("UILobbyButton.OnTouchChapter");
    Wait(20);
    Tap("UILobbyButton.OnTouchShop");
    ScrollTo("UIShopBoxSlot.OnTouch");
    // The text is matched in part, so seconds 20 to 29 all pass. From 04:59:50, twenty seconds on
    // another tab lead to about 04:59:30, and the taps and scrolling take it just below. Two hours
    // away and one hour between sessions then change only the hours.
    EXPECT_TRUE(ShowsText("04:59:2"));
    StayAway(2 * kHOUR);
    EXPECT_TRUE(ShowsText("02:59:2"));

    Reopen(kHOUR);
    EXPECT_GT(CountRelics(), 0);
    EXPECT_TRUE(ShowsText("01:59:2"));
}

TEST_F(Shop, WithoutAdsTheBoxesOpenAtOnceAndTheBadgeWaitsForTheNextOne) {
    StartInLobby("{}");
    Tap("UIChapter.OnTouchBuyNoAds");
    Pay();
    Reopen();
    EXPECT_EQ(Owned(kITEM_AD), 1);

    // The badge must last until the second box is taken, so it is checked before each one and
    // again after both.
    for (const int box : {kSILVER, kGOLDEN}) {
        EXPECT_TRUE(HasBadge("shop"));
        Touch("UIShopBoxSlot.OnTouch", box);
        CollectTheBox();
    }
    EXPECT_FALSE(HasBadge("shop"));

    // If 100 seconds remain, 97 pass while the player is away and 4 more in the game, which ends 1
    // second past the due time. The badge must appear by itself, without the shop being opened
    // again.
    StayAway(Data().GetRemainAdBox(kSHOP_UNIQUE_BOX_INDEX) - 3);
    EXPECT_FALSE(HasBadge("shop"));
    Wait(4);
    EXPECT_TRUE(HasBadge("shop"));
    EXPECT_TRUE(ShowsText("FREE"));
}

TEST_F(Shop, APaidBoxCostsItsPriceOnceAndLeavesTheCooldownAlone) {
    StartInLobby();
    const int price = Product(kSHOP_LEGEND_BOX_INDEX).PAYMENT.QTY;
    // Copied before the purchase and compared at the end, because a paid opening must not restart
    // the free box's countdown.
    const std::int64_t opened = Player().FREE_LEGEND_BOX_OPEN_DT;
    Tap("UILobbyButton.OnTouchShop");
    Touch("UIShopBoxSlot.OnTouch", kGOLDEN);
    EXPECT_FALSE(IsActive("UIRelicOpenBox"));

    // Enough for two boxes, so a double tap that paid twice would go through and be noticed. At a
    // price of 300, 600 gems are added and 300 to 599 may be left.
    Data().AddItem(kITEM_GEM, 2 * price);
    // The place is fixed beforehand, so that the second tap lands there even if another screen has
    // come up over the box.
    const Vec2 box = Locate("UIShopBoxSlot.OnTouch", kGOLDEN);
    Tap(box);
    Tap(box);
    Until("UIObtainMultiItem");

    Reopen();
    EXPECT_GE(Owned(kITEM_GEM), price);
    EXPECT_LT(Owned(kITEM_GEM), 2 * price) << "a chest may give some gems back, but never its price";
    EXPECT_EQ(Player().PURCHASE.size(), 1u);
    EXPECT_GT(CountRelics(), 0);
    EXPECT_EQ(Player().FREE_LEGEND_BOX_OPEN_DT, opened);
}

TEST_F(Shop, OverABattleTheBackKeyClosesABoxAndItsRewardsBeforeTheShop) {
    StartFight();
    KillHeroes();
    TapWhenReady("UIGameOver.OnTouchSpendGem");
    Touch("UIShopBoxSlot.OnTouch", kSILVER);
    TapWhenReady("AdSheet.OnAccept");
    // Listed from the top layer down. Each Back must close just the screen named, and the
    // game-over screen has to remain below.
    for (const char* screen : {"UIRelicOpenBox", "UIObtainMultiItem", "UIShop"}) {
        Until(screen, 1);
        Back();
        EXPECT_FALSE(IsActive(screen)) << screen;
    }
    EXPECT_TRUE(IsActive("UIGameOver"));
    EXPECT_GT(CountRelics(), 0);
}

TEST_F(Shop, OverALostBattleItSellsTheGemsForARevivalAndLeadsBack) {
    StartFight();
    KillHeroes();
    Until("UIGameOver.OnTouchSpendGem");
    // The layers as they are before the first visit; both ways back from the shop must restore
    // exactly this list.
    const std::vector<std::string> battle = GetState().layers;

    // The key comes first, because it leaves the player without gems. Once gems are bought, the
    // same button revives the heroes instead of opening the shop.
    for (const bool isByKey : {true, false}) {
        Tap("UIGameOver.OnTouchSpendGem");
        Wait(isByKey ? 30 : 0.5f);
        // The shop needs running time, while the game-over screen holds it at 0, so the scale must
        // change on the way in and again on the way out.
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(IsActive("UILobbyButton"));
        if (isByKey) {
            Back();
        } else {
            Touch("UIShopGemSlot.OnTouch");
            Pay();
            Tap("UIShop.OnEscapeEvent");
        }
        Until("UIGameOver.OnTouchSpendGem", 1);
        EXPECT_EQ(Time::Scale(), 0);
        Wait(1.5f);
        EXPECT_EQ(GetState().layers, battle);
    }

    EXPECT_TRUE(ShowsText(std::to_string(Owned(kITEM_GEM)))) << "the counter keeps up, though the time stands still";
    Tap("UIGameOver.OnTouchSpendGem");
    EXPECT_EQ(Owned(kITEM_GEM), Product(611).REWARD[0].QTY - kVALUE_REVIVE_GEM);
    Until([] { return !Heroes().empty(); }, 5);
}

TEST_F(Shop, OverALostBattleItLeavesTheUnitsEffectsToGoOnWhereTheyStopped) {
    StartFight(1, 1,
               R"({"TUTORIAL": true, "STAGE_NO": 6, "QUEST": {"KILL": [{"ENEMY_INDEX": 101, "OBTAIN_LEVEL": 1}]}})");
    RemoveEnemies();
    // at(0) throws if the stored record has brought no such unit into the battle.
    auto& ally = *Battle().FindUnitOfNotState<EvilUnit>(kSTATE::Dead).at(0);
    Toughen(ally);
    // The ally neither dies nor hits, so the damage counted below comes from the effects.
    ally.GetData()->Attack = 0;
    // Far apart, so that each is hurt by its own effect only; the last stands within the frost around the ally.
    EnemyUnit& poisoned = PlaceDummy(0, 1);
    EnemyUnit& branded = PlaceDummy(0, 5);
    EnemyUnit& stunned = PlaceDummy(0, 9);
    EnemyUnit& chilled = PlaceDummy(ally.GetMatrixData().ROW - 1, ally.GetMatrixData().COL);
    // Collected before the kill, since Heroes() is empty once they have fallen.
    const std::vector<HeroUnit*> heroes = Heroes();
    KillHeroes();
    Until("UIGameOver.OnTouchSpendGem");

    // No hero is left to wear a shield or the frost, so the ally does.
    Battle().PoisonMagic(100, static_cast<int>(kHERO::Green), 0, {poisoned.GetInstanceID()});
    StartColorBuff(Hero(kHERO::Yellow), 3, 10, branded.GetInstanceID(), {});
    Battle().ActuationGroggy(5, {stunned.GetInstanceID()});
    ally.GetData()->ShieldTime = 3;
    PopOnField<Shield>(ally.GetNode())->UpdateData(&ally, 3);
    GetPoolObject<Aura>(kPREFAB_BUFF_BLUE_LEVEL_2, Battle().UIRoot())->UpdateData(&ally, 10, 3);
    // A blow from a revived hero would otherwise be counted as one dealt by an effect.
    for (HeroUnit* hero : heroes) hero->GetData()->Attack = 0;  // for once they are revived
    // A lease turns false once its effect has ended, which the checks below use to tell a living
    // effect from a finished one.
    const Lease<Poison> poison = OnField<Poison>().at(0);
    const Lease<Shield> bubble = OnField<Shield>().at(0);
    const Lease<BlueBuffSkill2> frost = OnField<BlueBuffSkill2>().at(0);
    const Lease<YellowBuffSkill3> brand = OnField<YellowBuffSkill3>().at(0);
    const Lease<GroggyDebuff> stars = stunned.GetNode().GetComponentsInChildren<GroggyDebuff>().at(0);

    Tap("UIGameOver.OnTouchSpendGem");
    Until("UIShop.OnEscapeEvent", 1);
    // Far longer than the shield's 3 seconds. Time runs at full scale in the shop, so an effect
    // that followed it would be over by now.
    Wait(12);
    Tap("UIShop.OnEscapeEvent");
    Until("UIGameOver.OnTouchSpendGem", 1);
    // Filled after the return from the shop, so an effect that ended there gives a null follower.
    // Each one must still sit on the unit it was started on.
    const struct {
        const char* name;
        const SObject* follower;
        const BaseUnit& unit;
    } followers[] = {{"poison", poison, poisoned},
                     {"shield", bubble, ally},
                     {"frost", frost, ally},
                     {"brand", brand, branded},
                     {"stars", stars, stunned}};
    for (const auto& [name, follower, unit] : followers) {
        EXPECT_TRUE(follower && follower->GetNode().IsActive()) << name;
        if (follower) {
            EXPECT_LT(Distance(follower->GetNode().WorldPosition(), unit.GetNode().WorldPosition()), 1e-5f) << name;
        }
    }
    EXPECT_EQ(stunned.GetState(), kSTATE::Groggy);

    Data().AddItem(kITEM_GEM, kVALUE_REVIVE_GEM);
    Tap("UIGameOver.OnTouchSpendGem");
    // Would be a heavy blow, but the resumed shield has to absorb it, so the damage taken by the
    // ally is expected to stay 0.
    ally.Damage(kTOUGH / 2);
    std::map<const BaseUnit*, std::vector<int>> tenthsOfBlows;
    int tenthsOfBubble = 0;
    for (int frame = 1; frame <= 4 * Time::kFRAMES_PER_SECOND; ++frame) {
        // Damage is compared before and after each single frame, so several hits within one frame
        // count as one blow.
        std::map<const BaseUnit*, int> before;
        for (const BaseUnit* unit : {&poisoned, &branded, &chilled}) before[unit] = DamageTaken(*unit);
        Step();
        for (const auto& [unit, taken] : before) {
            // Six frames make a tenth of a second at 60 frames per second. Adding 2 before the
            // whole division tolerates a blow two frames early: frames 58 to 63 all give 10.
            if (DamageTaken(*unit) > taken) tenthsOfBlows[unit].push_back((frame + 2) / 6);
        }
        // Zero means that the bubble has not burst yet, so only the first frame without it is
        // recorded.
        if (!bubble && !tenthsOfBubble) tenthsOfBubble = (frame + 2) / 6;
    }
    EXPECT_EQ(tenthsOfBlows[&poisoned], (std::vector{10, 20, 30}));
    EXPECT_EQ(tenthsOfBlows[&branded], (std::vector{10, 20, 30}));
    EXPECT_EQ(tenthsOfBlows[&chilled], (std::vector{10, 20}));
    EXPECT_EQ(DamageTaken(ally), 0) << "the shield held";
    EXPECT_NEAR(tenthsOfBubble, 32, 1) << "and burst when its time was up";
}

}  // namespace
}  // namespace game
