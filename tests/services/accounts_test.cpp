/*
 * Exercises sign-in, account linking, sharing and achievements while the platform services are
 * rigged to work, fail or answer late. Outcome turns a callback operation into a plain return
 * value and checks that it answers once, on the calling thread. The achievement tests report
 * progress through the manager and read the result back from the game services themselves.
 */
#include <filesystem>
#include <thread>

#include "engine/draw/texture.h"
#include "platform/game_services.h"
#include "services/achievement_manager.h"
#include "services/android_manager.h"
#include "services/facebook_manager.h"
#include "services/firebase_manager.h"
#include "services/services_fixture.h"
#include "services/twitter_manager.h"

namespace game {
namespace {

using enum FirebaseManager::kAUTH_STATE;
using platform::GameServices;

class Accounts : public ServicesFixture {
protected:
    static FirebaseManager& Cloud() { return FirebaseManager::Instance(); }

    /// Runs an operation to its end, pressing a sheet's button on the way if one is named, and gives its one answer.
    template <class T>
    T Outcome(void (FirebaseManager::*operation)(std::function<void(T)>), const std::string& button = {}) {
        // A list rather than one value, so that a repeated answer is noticed instead of
        // overwriting the first.
        std::vector<T> answers;
        (Cloud().*operation)([&answers, thread = std::this_thread::get_id()](T answer) {
            // The caller's thread is captured when the operation starts, so an answer delivered
            // from a background thread fails here.
            EXPECT_EQ(std::this_thread::get_id(), thread);
            answers.push_back(answer);
        });
        if (!button.empty()) Answer(button);
        Until([&] { return !answers.empty(); });
        // Keeps running a little after the first answer, to catch a second one before the count is
        // checked.
        Wait(0.2f);
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_FALSE(IsWaiting());
        return answers.front();
    }

    bool HasPictureFile() const {
        const std::filesystem::directory_iterator files(m_Folder.Path());
        return std::ranges::any_of(files, [](const auto& file) { return file.path().extension() == ".png"; });
    }
};

TEST_F(Accounts, ALinkedAccountLeadsBackToTheSameUser) {
    // There is no user yet to link to, so the link must be refused.
    EXPECT_FALSE(Outcome(&FirebaseManager::LinkWithGoogle));
    EXPECT_EQ(Outcome(&FirebaseManager::SignInWithFacebook, "SignInSheet.OnDecline"), Cancel);
    EXPECT_EQ(Outcome(&FirebaseManager::SignInWithTwitter, "SignInSheet.OnDecline"), Cancel);
    EXPECT_EQ(Outcome(&FirebaseManager::SignInGuest), Success);
    const std::string user = Cloud().GetUUID();
    EXPECT_EQ(Outcome(&FirebaseManager::SignInWithTwitter), Success);  // signed in already, so nothing is asked

    EXPECT_TRUE(Outcome(&FirebaseManager::LinkWithGoogle));
    EXPECT_TRUE(Outcome(&FirebaseManager::LinkWithFacebook, "SignInSheet.OnAccept"));
    EXPECT_TRUE(Outcome(&FirebaseManager::LinkWithTwitter, "SignInSheet.OnAccept"));
    // No button is named, so each linked provider must sign in without asking again. The same id
    // has to return each time, after SignOut has emptied it.
    for (const auto signIn : {&FirebaseManager::SignInWithGoogle, &FirebaseManager::SignInWithFacebook,
                              &FirebaseManager::SignInWithTwitter}) {
        Cloud().SignOut();
        EXPECT_EQ(Cloud().GetUUID(), "");
        EXPECT_EQ(Outcome(signIn), Success);
        EXPECT_EQ(Cloud().GetUUID(), user);
    }
}

TEST_F(Accounts, FailWithoutATokenOrACloud) {
    Rig(kSERVICE::GameServices, kCONDITION::Late);  // signs in, but the id token never comes
    EXPECT_EQ(Outcome(&FirebaseManager::SignInWithGoogle), Failure);
    EXPECT_FALSE(GameServices::Get().IsSignedIn());

    Rig(kSERVICE::Cloud, kCONDITION::Failing);
    EXPECT_EQ(Outcome(&FirebaseManager::SignInGuest), Failure);

    // The cloud fails from launch this time, so there is no auth instance at all. Each operation
    // must still give its caller an answer.
    m_Launch.beforeStart = [] { Rig(kSERVICE::Cloud, kCONDITION::Failing); };
    Boot();
    ASSERT_EQ(Cloud().GetAuthInstance(), nullptr);
    EXPECT_EQ(Outcome(&FirebaseManager::SignInGuest), Failure);
    EXPECT_FALSE(Outcome(&FirebaseManager::LinkWithGoogle));
}

TEST_F(Accounts, SharingReportsItsEndAndLeavesNoFile) {
    const engine::Texture picture("picture", engine::Image(2, 2));
    // Needed before sharing: calls made without an activity are answered with false at once.
    AndroidManager::Instance().Initialization();
    std::optional<FacebookManager::kPOST_RESULT> result;
    FacebookManager::Instance().Post("", "", picture, [&](auto answer) { result = answer; });
    Answer("SignInSheet.OnAccept");
    Until("PostSheet");
    // The picture is handed over as a file, which must exist while the sheet is open and be gone
    // after both a cancelled and a completed share.
    EXPECT_TRUE(HasPictureFile());
    Answer("PostSheet.OnDecline");
    Step(2);
    EXPECT_EQ(result, FacebookManager::kPOST_RESULT::Cancel);

    bool isPosted = false;
    TwitterManager::Instance().Tweet(picture, "Victory", {"banners"}, [&](bool answer) { isPosted = answer; });
    Answer("SignInSheet.OnAccept");
    Answer("PostSheet.OnAccept");
    Step(2);
    EXPECT_TRUE(isPosted);
    // Tags are appended to the text, each with its own number sign.
    EXPECT_EQ(Events("microblog"), "post \"Victory #banners\"");
    EXPECT_FALSE(HasPictureFile());
}

TEST_F(Accounts, TheActivityAnswersItsLastCallerOnce) {
    AndroidManager& android = AndroidManager::Instance();
    std::string heard;
    const auto call = [&](std::string caller) {
        const auto note = [&heard, caller](bool answer) { heard += caller + (answer ? "+" : "-"); };
        android.CallMethod("InitFacebook", AndroidManager::BooleanCallback{note});
    };
    call("a");  // no activity yet
    android.Initialization();
    call("b");
    call("c");
    // The message is sent twice, but the waiting callback may be used up only once. Caller a was
    // refused before there was an activity, b was replaced by c, and c hears a single true, which
    // gives "a-c+".
    for (int time = 0; time < 2; ++time) platform::Activity::Get().OnMessage("ReceiveBooleanCallback", "true");
    EXPECT_EQ(heard, "a-c+");
}

class Achievements : public ServicesFixture {
protected:
    void Report(kACHIEVEMENT key) {
        AchievementManager::Instance().ReportProgress(key);
        Wait(0.2f);
    }

    // Asks the services directly, past the manager. The callback writes to a local by reference,
    // so the two steps let it answer before the function returns. Each id is followed by a space,
    // the last one too.
    std::string CompletedIds() {
        std::string ids;
        GameServices::Get().LoadAchievements([&](const auto& list) {
            for (const platform::Achievement& each : list) ids += each.isCompleted ? each.id + " " : "";
        });
        Step(2);
        return ids;
    }
};

TEST_F(Achievements, AFailedReportIsTriedAgainAlsoByAPlayerWhoStartsSignedIn) {
    Boot();
    Rig(kSERVICE::GameServices, kCONDITION::Failing);
    Report(kACHIEVEMENT::Stage_1_Clear);
    Rig(kSERVICE::GameServices, kCONDITION::Working);
    // Nothing is sent merely because the service works again; the next report of the same
    // achievement has to get through.
    EXPECT_EQ(CompletedIds(), "");
    Report(kACHIEVEMENT::Stage_1_Clear);
    Report(kACHIEVEMENT::Yellow_Level_30);
    EXPECT_EQ(CompletedIds(), "stage_1_clear yellow_level_30 ");
}

TEST_F(Achievements, ARefusedSignInStopsReportsUntilThePlayerOpensAScreen) {
    // Signed out and failing before the launch, so the sign-in made at the start is refused.
    GameServices::Get().SignOut();
    m_Launch.beforeStart = [] { Rig(kSERVICE::GameServices, kCONDITION::Failing); };
    Boot();
    Rig(kSERVICE::GameServices, kCONDITION::Working);
    // The service works by now, yet a report alone must not bring up another sign-in.
    Report(kACHIEVEMENT::StartGame);
    EXPECT_FALSE(GameServices::Get().IsSignedIn());

    // Opening a screen is the player's own request, so it may sign in again. Declining only closes
    // the sheet, and reports go through from then on.
    AchievementManager::Instance().ShowLeaderboardUI();
    Answer("LeaderboardSheet.OnDecline");
    Report(kACHIEVEMENT::StartGame);
    EXPECT_EQ(CompletedIds(), "start_game ");
}

}  // namespace
}  // namespace game
