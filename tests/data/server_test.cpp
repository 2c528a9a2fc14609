/*
 * Checks how the game asks its back end for data and what it makes of the answer.
 * ScriptedFunctions takes the place of the callable functions: it hands out a task and keeps a
 * pointer to it, so a test can overwrite that task later and decide when and how the call ends.
 * RunSeconds then gives the network code the time to see the outcome. Tests that concern only the
 * parsed record skip the call and pass JSON straight to SetServerData.
 */
#include "data/data_fixture.h"
#include "engine/core/time.h"
#include "framework/util/util_manager.h"

namespace Kelvarine {
class UINetworkProgress;
}

namespace game {
namespace {

using platform::FunctionTask;
using kSTATE = FunctionTask::kSTATE;

// The text goes between the braces of the AOS entry, so it may be empty. The IOS entry holds a
// version of its own, 9, which shows up in a result if the wrong platform is read.
std::string Answer(const std::string& platform) {
    return R"({"DT":5000,"PLATFORM":{"IOS":{"BUNDLE_VERSION":9},"AOS":{)" + platform + "}}}";
}

/// A back end whose one call the test answers by hand.
struct ScriptedFunctions final : platform::CallableFunctions {
    // The caller gets the same task that the test holds, read-only on its side. A new call
    // replaces the member, so the test then reaches only the latest task.
    std::shared_ptr<const FunctionTask> Call(const std::string& name, const platform::FunctionArguments&) override {
        called = name;
        return task = std::make_shared<FunctionTask>();
    }

    std::string called;
    // Null until the first call, so a test must make the request before it writes an outcome here.
    std::shared_ptr<FunctionTask> task;
};

class Server : public DataFixture {
protected:
    void Ask() {
        // Empty means that the callback has not run yet, which differs from a run that reported no
        // error.
        m_Failed.reset();
        Network().SetFunctionsInstance(m_Functions);
        Network().ReqGetServerData([this](bool isError) { m_Failed = isError; });
    }

    std::shared_ptr<ScriptedFunctions> m_Functions = std::make_shared<ScriptedFunctions>();
    std::optional<bool> m_Failed;
};

TEST_F(Server, TheFirstOverrideForThisVersionApplies) {
    // The results fit a running version code of 16: an essential version of 16 is not old, 17 is.
    // In the second case the override for 15 is passed over and the first one for 16 gives 6, not
    // 7, while the essential version outside the list still counts. Values of the wrong type, such
    // as "soon" or null, are ignored without failing the answer.
    const struct {
        const char* platform;
        int bundleVersion;
        bool isOld, isReview;
    } cases[] = {
        {R"("ESSENTIAL_VERSION":16,"REVIEW_VERSION":17,"BUNDLE_VERSION":5)", 5, false, false},
        {R"("ESSENTIAL_VERSION":17,"BUNDLE_VERSION":5,"VERSION":[{"VERSION_CODE":15,"BUNDLE_VERSION":4},
            {"VERSION_CODE":16,"BUNDLE_VERSION":6},{"VERSION_CODE":16,"BUNDLE_VERSION":7}])",
         6, true, false},
        {R"("ESSENTIAL_VERSION":17,"VERSION":{"new":{"VERSION_CODE":16,"REVIEW_VERSION":16}})", 0, false, true},
        {R"("ESSENTIAL_VERSION":"soon","BUNDLE_VERSION":2,"VERSION":[null,7])", 2, false, false},
    };
    for (const auto& [platform, bundleVersion, isOld, isReview] : cases) {
        ASSERT_TRUE(Data().SetServerData(Answer(platform))) << platform;
        EXPECT_EQ(std::tuple(Data().GetBundleVersion(), Data().IsOldVersion(), Data().IsReviewVersion()),
                  std::tuple(bundleVersion, isOld, isReview))
            << platform;
    }
}

TEST_F(Server, TheWaitLayerStaysUpUntilTheAnswerComes) {
    auto& wait = Listen<Kelvarine::UINetworkProgress>();
    wait.Hide();
    EXPECT_EQ(Data().GetStoreURL(), kSTORE_URL);

    Ask();
    // Nine seconds is still within the wait for an answer, which is over by 10.1 seconds in the
    // next test.
    RunSeconds(9);
    EXPECT_EQ(m_Functions->called, "onGetServerData");
    EXPECT_TRUE(wait.IsRunning());

    *m_Functions->task = {kSTATE::Completed, Answer(R"("URL":"https://u.test")")};
    RunSeconds(0.1f);
    EXPECT_EQ(m_Failed, false);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(Data().GetStoreURL(), "https://u.test");
}

TEST_F(Server, ABadAnswerOrNoneFailsAndKeepsTheOldRecord) {
    Data().SetServerData(Answer(R"("BUNDLE_VERSION":5)"));
    // A stopped game clock must not keep the request waiting: the outcome that stays Running has
    // to fail all the same.
    engine::Time::SetScale(0);
    const FunctionTask outcomes[] = {{kSTATE::Running},
                                     {kSTATE::Faulted},
                                     {kSTATE::Cancelled},
                                     {kSTATE::Completed, ""},
                                     {kSTATE::Completed, "<html>"},
                                     {kSTATE::Completed, R"({"DT":1,"PLATFORM":[]})"}};
    for (const FunctionTask& outcome : outcomes) {
        Ask();
        *m_Functions->task = outcome;
        RunSeconds(outcome.state == kSTATE::Running ? 10.1f : 0.1f);
        EXPECT_EQ(m_Failed, true) << &outcome - outcomes;
        EXPECT_EQ(Data().GetBundleVersion(), 5);
    }
}

TEST_F(Server, AMissingStorePageKeepsNoResumeAction) {
    Data().SetServerData(Answer(""));
    bool hasResumed = false;
    Kelvarine::UtilManager::Instance().OpenURL(Data().GetStoreURL(), [&] { hasResumed = true; });
    // The return of focus is what would run a kept action. It captures a local by reference, so
    // one that ran after this test would write to a dead variable.
    Kelvarine::GameManager::OnApplicationFocusEvent(true);
    EXPECT_FALSE(hasResumed);
}

TEST_F(Server, OnlyAWebAddressIsAStorePage) {
    const std::pair<std::string, std::string> cases[] = {
        {"https://store.test/game", "https://store.test/game"},
        {"http://store.test/game?id=5", "http://store.test/game?id=5"},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"", ""},
        {"https://", ""},
        {"https://store.test/\nmore", ""},
        {"mailto:someone@store.test", ""},
    };
    for (const auto& [address, storePage] : cases) {
        // Dump quotes and escapes the address, so even the one with a line break arrives as valid
        // JSON. The answer as a whole is accepted; only the address is dropped.
        ASSERT_TRUE(Data().SetServerData(Answer(R"("URL":)" + engine::Json(address).Dump()))) << address;
        EXPECT_EQ(Data().GetStoreURL(), storePage) << address;
    }
}

TEST_F(Server, TheAdvertisingIdIsSentUntilItIsAccepted) {
    Network().SetFunctionsInstance(m_Functions);
    const auto report = [this](const FunctionTask& outcome) {
        m_Functions->called.clear();
        Network().ReqADID();
        RunSeconds(2);
        *m_Functions->task = outcome;
        RunSeconds(0.1f);
        return std::pair(m_Functions->called == "onUpdateADID", !User().ADID.empty());
    };
    EXPECT_EQ(report({kSTATE::Faulted}), std::pair(true, false));
    EXPECT_EQ(report({kSTATE::Completed, "ok"}), std::pair(true, true));
    // The ID was stored by the accepted report, so no call is made: the name stays cleared, and
    // the outcome is written to the task of the call before.
    EXPECT_EQ(report({kSTATE::Faulted}), std::pair(false, true));
}

TEST_F(Server, TheClockRunsAtOneSecondASecondOfflineAndOnline) {
    const std::int64_t start = Network().GetCurrentUTCTime();
    EXPECT_EQ(start, engine::Time::Date());
    RunSeconds(30);
    EXPECT_NEAR(Network().GetCurrentUTCTime() - start, 30'000, 1);

    Data().SetServerData(Answer(""));
    EXPECT_EQ(Network().GetCurrentUTCTime(), 5000) << "time before the answer does not count";
    RunSeconds(90);
    EXPECT_NEAR(Network().GetCurrentUTCTime(), 95'000, 1);

    // DT is already the largest 64-bit number, so the second that follows must not make the clock
    // wrap round to a negative time.
    Data().SetServerData(R"({"DT":9223372036854775807,"PLATFORM":{"AOS":{}}})");
    RunSeconds(1);
    EXPECT_EQ(Network().GetCurrentUTCTime(), INT64_MAX);
}

}  // namespace
}  // namespace game
