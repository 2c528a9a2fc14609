/*
 * Buys a gem product through the store's purchase sheet and checks that each payment is granted
 * exactly once, whatever happens between paying and confirming. A paid transaction stays pending
 * in the store until the game has granted it, and a restart delivers it again. The tests therefore
 * compare the gem balance with the one before, often after another Boot, which brings in any
 * delivery still open.
 */
#include "platform/store.h"

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "platform/local/stand_in.h"
#include "services/iap_manager.h"
#include "services/services_fixture.h"

namespace game {
namespace {

constexpr auto kGEMS = "611";

class StorePurchase : public ServicesFixture {
protected:
    static IAPManager& Store() { return IAPManager::Instance(); }
    // A product carries a transaction ID for as long as its delivery is unconfirmed.
    static bool IsPending() { return !platform::Store::Get().FindProduct(kGEMS)->transactionID.empty(); }
    static int Reward() { return InGameManager::Instance().GetShopData(std::string(kGEMS))->REWARD.at(0).QTY; }
    // A player without a gem row counts as having none.
    static int Gems() {
        const auto row =
            FindRow(DataManager::Instance().GetUserData().ITEM, &ItemData::ITEM_CODE, Constants::kITEM_GEM);
        return row ? row->QTY : 0;
    }

    void Pay() {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(Store().Purchase(kGEMS));
        Answer("PurchaseSheet.OnAccept");
    }
};

TEST_F(StorePurchase, IsGrantedOnceWheneverTheGameIsKilled) {
    // Frame by frame after the tap: at 0 nothing is granted, at 1 the gems are there but the store
    // still holds the transaction, at 2 it is confirmed. A kill at 1 is the delicate moment,
    // because the next start gets a delivery that was already granted.
    const struct {
        int framesAfterPaying;
        bool isGranted, isPending;
    } kMOMENTS[] = {{0, false, true}, {1, true, true}, {2, true, false}};

    for (const auto& [frames, isGranted, isPending] : kMOMENTS) {
        SCOPED_TRACE(frames);
        const int before = Gems();
        Pay();
        Step(frames);
        ASSERT_EQ(Gems(), before + (isGranted ? Reward() : 0));
        ASSERT_EQ(IsPending(), isPending);

        // The first start settles the purchase; the second shows that it is not granted once more.
        for (int start = 0; start < 2; ++start) {
            Boot();
            EXPECT_EQ(Gems(), before + Reward());
            EXPECT_FALSE(IsPending());
            EXPECT_FALSE(IsActive("PurchaseSheet"));
        }
    }
    EXPECT_EQ(Store().GetPurchasedCount(kGEMS), 3);
}

TEST_F(StorePurchase, GrantsNothingWhenCancelledOrDeclined) {
    const int before = Gems();
    const engine::Action endings[] = {[&] { Answer("PurchaseSheet.OnDecline"); },
                                      [&] { Until("PurchaseSheet.OnAccept"), Back(); },
                                      [&] { Rig(kSERVICE::Store, kCONDITION::Failing); }};
    for (const auto& end : endings) {
        Store().Purchase(kGEMS);
        EXPECT_TRUE(IsWaiting());
        end();
        Wait(0.1f);
        EXPECT_FALSE(IsWaiting());
    }
    // A delivery left open by one of the three endings would be granted at this start and change
    // the balance.
    Boot();
    EXPECT_EQ(Gems(), before);
}

TEST_F(StorePurchase, GoesAheadPastAnEarlierOneWhoseConfirmationWasLost) {
    const int before = Gems();
    Pay();
    Rig(kSERVICE::Store, kCONDITION::Failing);
    Wait(0.1f);
    ASSERT_TRUE(IsPending());

    Rig(kSERVICE::Store, kCONDITION::Working);
    Pay();
    Wait(0.1f);
    EXPECT_EQ(Gems(), before + 2 * Reward());
    EXPECT_FALSE(IsPending());
}

TEST_F(StorePurchase, StaysPendingUntilSomebodyGrantsIt) {
    const int before = Gems();
    // Takes away the listeners that grant purchases. The next Boot has to bring them back, since
    // the gems are expected after it.
    IAPManager::OnPurchaseComplete.Clear();
    Pay();
    Wait(0.1f);
    EXPECT_TRUE(IsPending());
    Boot();
    EXPECT_EQ(Gems(), before + Reward());
}

TEST_F(StorePurchase, KeepsADeliveryThatNoShopRowKnowsPendingAndGrantsNothingForIt) {
    // Paid for under an earlier version, whose shop still sold it.
    constexpr auto kPENDING = "LocalStore.Pending";
    const engine::Json retired = engine::Json::Parse(R"([{"product": "retired", "id": "t1", "time": 5}])").value();
    m_Launch.beforeStart = [&] { platform::SaveStored(kPENDING, retired); };
    for (int start = 0; start < 2; ++start) {
        Boot();
        // The second start must find what the first one left in storage, not a fresh copy of the
        // entry.
        m_Launch.beforeStart = nullptr;
        EXPECT_EQ(platform::LoadStored(kPENDING).Dump(), retired.Dump());
        EXPECT_EQ(Store().GetPurchasedCount(), 0);
        EXPECT_FALSE(IsWaiting());
    }
}

TEST_F(StorePurchase, GrantsWhatWasPaidForHoweverTheStoreBehaves) {
    const int before = Gems();
    // The fixed seed makes a failing run repeatable.
    engine::RandomStream random(7);
    int paid = 0;
    for (int turn = 0; turn < 1500; ++turn) {
        // One roll decides the turn. With the sheet open, 69 accepts and 70 declines. Otherwise 1
        // restarts the game, 29 buys, 54 changes the store's condition, 94 runs one frame and 95
        // runs 200.
        const int roll = random.Int(0, 99);
        if (IsActive("PurchaseSheet")) {
            Answer(roll < 70 ? "PurchaseSheet.OnAccept" : "PurchaseSheet.OnDecline");
            paid += roll < 70;
        } else if (roll < 2) {
            Boot();
        } else if (roll < 30) {
            Store().Purchase(kGEMS);
        } else if (roll < 55) {
            Rig(kSERVICE::Store, static_cast<kCONDITION>(random.Int(0, 3)));
        } else {
            Step(roll < 95 ? 1 : 200);
        }
    }
    Boot();
    // Makes sure that enough purchases were paid for the balance to prove something.
    EXPECT_GT(paid, 10);
    EXPECT_EQ(Gems(), before + paid * Reward());
    EXPECT_FALSE(IsPending());
}

TEST_F(StorePurchase, NeedsAStoreThatStartedAndListsTheProduct) {
    for (const IAPProductData& product : InGameManager::Instance().GetShopPID()) {
        EXPECT_NE(Store().GetProductPriceString(product.PID), "") << product.PID;
    }
    EXPECT_FALSE(Store().Purchase("unheard_of"));

    m_Launch.beforeStart = [] { Rig(kSERVICE::Store, kCONDITION::Failing); };
    Boot();
    EXPECT_FALSE(Store().Purchase(kGEMS));
    EXPECT_EQ(Store().GetProductPriceString(kGEMS), "");
}

TEST_F(StorePurchase, LimitsCountReceiptsForLifeOrForTheDay) {
    constexpr std::int64_t kNOW = kFIRST_DATE, kYESTERDAY = kNOW - 86'400'000;
    // Leaves three receipts, two of them from today: the repeated "a" counts once, while the one
    // with an empty ID counts but cannot be looked up.
    Store().AddReceipt("p", "a", kNOW);
    Store().AddReceipt("p", "a", kNOW);
    Store().AddReceipt("p", "", kNOW);
    Store().AddReceipt("p", "c", kYESTERDAY);
    EXPECT_FALSE(Store().HasReceipt("p", ""));

    // A limit of 0 means none. With three receipts, a lifetime limit of 3 is used up and 4 is not;
    // 4 also passes with a daily limit of 1, so the daily limit counts only where no lifetime
    // limit is set. Today's two receipts use up a daily limit of 2 but not 3.
    const struct {
        int lifetime, daily;
        bool isValid;
    } kCASES[] = {{0, 0, true}, {3, 9, false}, {4, 1, true}, {0, 2, false}, {0, 3, true}};
    for (const auto& [lifetime, daily, isValid] : kCASES) {
        EXPECT_EQ(Store().IsValidProduct("p", lifetime, daily, kNOW), isValid) << lifetime << ' ' << daily;
    }
}

}  // namespace
}  // namespace game
