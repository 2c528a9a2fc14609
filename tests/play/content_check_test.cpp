/*
 * Plays the start of the game against two local servers, one giving the server record and one the
 * content bundles, and checks which bundles end up in play. A test publishes a changed set or a
 * special record, starts the game, answers the message boxes and looks at the lobby. The stage
 * name tells which tables are in use: "Whispering Woods" is shipped, "Shouting Woods" published.
 * TakeAsked shows which files the content server was asked for. Server handlers run on their own
 * threads, so what they share with the tests is atomic or guarded by m_AnswerMutex.
 */
#include <filesystem>
#include <regex>

#include <fmt/core.h>

#include "data/constants.h"
#include "engine/assets/bundle_cache.h"
#include "framework/resources/preference_manager.h"
#include "support/content_server.h"
#include "support/lobby_test.h"

namespace game {
namespace {

using namespace engine;
using Names = std::vector<std::string>;

constexpr auto kBOX_BUTTON = "UIPopUpButton.OnTouchButton";
// Positions of the two buttons in a message box, as Tap counts them.
constexpr int kCONFIRM = 0, kCANCEL = 1;
constexpr auto kFAILURE = "could not be loaded";

/// The game beside its two servers, which at first hold just what it ships with.
class ContentCheck : public LobbyTest, public ContentServer {
protected:
    ContentCheck() {
        // m_Bundles stays the test's own copy of what is published; later changes and cache checks
        // start from it.
        Publish(m_Bundles = ShippedSet());
        m_Functions->Post("/onGetServerData", [this](const httplib::Request&, httplib::Response& response) {
            // The handler runs on a server thread, while a test may be replacing the answer or the
            // store page.
            const std::lock_guard lock(m_AnswerMutex);
            const std::string record = fmt::format(
                R"({{"PLATFORM":{{"AOS":{{"BUNDLE_VERSION":3,"ESSENTIAL_VERSION":{},"REVIEW_VERSION":{},"URL":{}}}}}}})",
                m_EssentialVersion.load(), m_ReviewVersion.load(), Json(m_StorePage).Dump());
            // The record travels as text inside the "result" field, not as a nested object, so it
            // is encoded twice.
            const std::string answer = m_Answer.empty() ? Json(Json::Object{{"result", record}}).Dump() : m_Answer;
            response.set_content(answer, "application/json");
        });
        // Anything outside version 3 is a request that no record should have led to.
        m_Server->Get("/.*", [this](const httplib::Request&, httplib::Response& response) {
            // Only counted here; the test thread reads the number and resets it.
            ++m_StrayRequests;
            response.status = 404;
        });
        m_Launch.settings = Json::Object{{"functions_url", m_Functions.Url()}, {"content_url", m_Server.Url("/")}};
    }
    // The server's threads count into the members, so the game is gone before they are.
    ~ContentCheck() override { Stop(); }

    /// A first start, which fills the cache from the shipped bundles, and the beginning of a second.
    void StartAgain() {
        StartInLobby();
        // The first start must not ask for anything. Taking the list also means that later checks
        // see only the second start.
        EXPECT_EQ(TakeAsked(), Names{});
        Restart();
    }

    /// Publishes the scripts after a change to their files.
    void PublishScripts(const std::function<void(Files&)>& change) {
        // Works on the current bundle, so several changes in one test add up, and m_Bundles always
        // matches what is published.
        m_Bundles["scripts"] = ChangeBundle(m_Bundles["scripts"], change);
        Publish(m_Bundles);
    }
    void PublishChange(const std::string& table, std::string_view from, std::string_view to) {
        PublishScripts([&](Files& entries) {
            std::string& text = entries.at(TablePath(table));
            // Replaces the first occurrence only. The text must be there: if find fails, replace
            // throws std::out_of_range and the test stops instead of publishing an unchanged
            // table.
            text.replace(text.find(from), from.size(), to);
        });
    }
    void PublishTable(const std::string& table, const std::string& text) {
        PublishScripts([&](Files& entries) { entries.at(TablePath(table)) = text; });
    }
    void PublishNewStageName() { PublishChange("STRING_SERVER", "1. Whispering Woods", "1. Shouting Woods"); }

    /// Waits for a message box, which the back key must leave alone, and touches one of its buttons.
    void Answer(std::string_view expectedText, int button) {
        Until(kBOX_BUTTON);
        Back();
        Wait(0.3f);
        const playtest::State state = GetState();
        // A failed ASSERT leaves only this helper, not the test that called it, so the button
        // stays untouched and later steps are likely to fail as well.
        ASSERT_TRUE(state.Shows(expectedText)) << expectedText;
        EXPECT_EQ(state.warnings, Names{});
        Tap(kBOX_BUTTON, button);
    }

    /// Agrees to the download, which fails, and plays on with the shipped bundles.
    void AgreeAndPlayOffline() {
        Answer("MB", kCONFIRM);
        Answer(kFAILURE, kCANCEL);
        EnterLobby();
        EXPECT_TRUE(ShowsText("Whispering Woods"));
    }

    bool IsCached(const std::string& name) {
        // The hash comes from the bytes in m_Bundles, so another version cached under the same
        // name does not count.
        return BundleCache::Get().IsCached(name, BundleHash::Parse(Md5Hex(m_Bundles.at(name))).value());
    }

    // The preference serves as the sign of a finished check: it is missing as long as an outdated
    // client is held back.
    static bool HasCompletedACheck() { return Kelvarine::PreferenceManager::Instance().HasKey(kPREFERENCE::FirstOpen); }

    /// What the next answers of the server say, in place of the record above.
    void AnswerWith(std::string answer) {
        const std::lock_guard lock(m_AnswerMutex);
        // An empty answer brings back the record that the constructor's handler builds.
        m_Answer = std::move(answer);
    }
    void SetStorePage(std::string address) {
        const std::lock_guard lock(m_AnswerMutex);
        m_StorePage = std::move(address);
    }

    Files m_Bundles;
    // Plain numbers that the server threads read or count up, so atomics are enough without the
    // mutex.
    std::atomic<int> m_EssentialVersion = 0, m_ReviewVersion = 0, m_StrayRequests = 0;
    std::mutex m_AnswerMutex;
    std::string m_StorePage = "https://store.test/game", m_Answer;
    // Declared last and so destroyed first, before the mutex and the texts that its handler uses.
    LoopbackServer m_Functions;
};

TEST_F(ContentCheck, AChangedBundleIsOfferedWithItsSizeAndDownloadedAlone) {
    PublishNewStageName();
    StartAgain();

    // The size is in units of 2^20 bytes with two decimals, so 1,572,864 bytes would read "1.50
    // MB".
    const std::string size = fmt::format("{:.2f} MB", static_cast<double>(m_Bundles["scripts"].size()) / (1 << 20));
    Answer(size, kCANCEL);
    // Refusing does not let the player in; the same question comes back and is answered again
    // below.
    EXPECT_FALSE(CanTouch("UITitle.OnTouchToStart"));
    Answer(size, kCONFIRM);
    EnterLobby();
    EXPECT_TRUE(ShowsText("Shouting Woods"));
    EXPECT_EQ(TakeAsked(), (Names{"BundleData.json", "AOS", "scripts"}));

    Restart();
    EnterLobby();
    EXPECT_TRUE(ShowsText("Shouting Woods"));
    // The downloaded bundle now comes from the cache, so only the manifest is fetched.
    EXPECT_EQ(TakeAsked(), Names{"BundleData.json"});
}

TEST_F(ContentCheck, ABuildUnderReviewKeepsToTheShippedBundles) {
    PublishNewStageName();
    // A review version equal to the client's own turns the content check off: the changed set is
    // published, but nothing is asked for.
    m_ReviewVersion = Constants::kVERSION_CODE;
    StartAgain();
    EnterLobby();
    EXPECT_TRUE(ShowsText("Whispering Woods"));
    EXPECT_EQ(TakeAsked(), Names{});
}

TEST_F(ContentCheck, AnOutdatedClientIsOfferedTheStoreAtEveryReturnAndMayQuit) {
    // One above the client's own version makes this client too old.
    m_EssentialVersion = Constants::kVERSION_CODE + 1;
    Start();
    Answer("out of date", kCONFIRM);
    Until("LinkSheet.OnDecline");
    EXPECT_TRUE(ShowsText("store.test/game"));
    Tap("LinkSheet.OnAccept");
    // Accepting the link leads back to the same box, and so does closing the sheet with the back
    // key below.
    Answer("Update", kCONFIRM);
    Until("LinkSheet.OnDecline");
    Back();
    Answer("Quit", kCONFIRM);
    EXPECT_FALSE(HasCompletedACheck());

    // The record is changed while the sheet is still open, so coming back from it checks again and
    // finds the client good enough.
    m_EssentialVersion = 0;
    Tap("LinkSheet.OnDecline");
    EnterLobby();
    EXPECT_TRUE(HasCompletedACheck());

    m_EssentialVersion = Constants::kVERSION_CODE + 1;
    Restart();
    Answer("Update", kCANCEL);
    EXPECT_TRUE(HasQuit());
}

TEST_F(ContentCheck, OnlyAWebAddressIsTakenForTheStorePage) {
    m_EssentialVersion = Constants::kVERSION_CODE + 1;
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", ""}) {
        SetStorePage(address);
        Start();
        // With an address that is not a web address the box offers another try in place of the
        // store, and the retry ends at the same box.
        Answer("Try again", kCONFIRM);
        Answer("Quit", kCANCEL);
        EXPECT_TRUE(HasQuit()) << address;
    }
}

TEST_F(ContentCheck, AnOutdatedClientWithNoStorePageIsToldSo) {
    m_EssentialVersion = Constants::kVERSION_CODE + 1;
    SetStorePage("");
    Start();
    // Confirming only repeats the check, which gives the same message, so quitting is the way out.
    Answer("out of date", kCONFIRM);
    Answer("out of date", kCANCEL);
    EXPECT_TRUE(HasQuit());
    EXPECT_FALSE(HasCompletedACheck());
}

TEST_F(ContentCheck, BothWaysOutOfABrokenDownloadLeadToTheLobby) {
    PublishNewStageName();
    Break("scripts", kFAULT::Cut);
    StartAgain();
    AgreeAndPlayOffline();

    Restart();
    Answer("MB", kCONFIRM);
    // The server is repaired only once the failure box is up; any earlier and the download might
    // succeed.
    Until(kBOX_BUTTON);
    Break("scripts", kFAULT::None);
    Answer(kFAILURE, kCONFIRM);
    Answer("MB", kCONFIRM);
    EnterLobby();
    EXPECT_TRUE(ShowsText("Shouting Woods"));
}

TEST_F(ContentCheck, AnUnreadableTableIsFetchedAgainAndNeverPlayedWith) {
    // The extra bracket makes the table invalid JSON. The bundle is published with it, so the
    // transfer itself succeeds and only reading the table can fail, on both attempts.
    PublishChange("PATTERN_INFO", "[", "[[");
    StartAgain();
    Answer("MB", kCONFIRM);
    Answer(kFAILURE, kCONFIRM);
    Answer("MB", kCONFIRM);
    Answer(kFAILURE, kCANCEL);
    EnterLobby();
    EXPECT_TRUE(ShowsText("Best wave 0/"));
}

TEST_F(ContentCheck, ArtThatDoesNotFitTheTemplatesIsOnlyMissed) {
    const std::string folder = Kelvarine::AssetBundleConstants().BundleTargetDirectory;
    Files atlases = Unzip(m_Bundles["atlas"]), animators = Unzip(m_Bundles["animator"]);
    // One atlas is missing and one animator state leads to a state that does not exist. The
    // download is still accepted, and both show up only as warnings.
    atlases.erase(folder + "Atlas/SkillMark.asset");
    animators.at(folder + "Animator/WizardController.controller") = R"({"states": {"Idle": {"next": "Nowhere"}}})";
    m_Bundles["atlas"] = Zip(atlases);
    m_Bundles["animator"] = Zip(animators);
    Publish(m_Bundles);
    StartAgain();
    Answer("MB", kCONFIRM);
    EnterLobby();

    const std::string warnings = ToJson(GetState().warnings).Dump();
    EXPECT_NE(warnings.find("unknown atlas"), warnings.npos);
    EXPECT_NE(warnings.find("Nowhere"), warnings.npos);
}

TEST_F(ContentCheck, AManifestWithNoBundlesIsAFailure) {
    Publish({});
    StartAgain();
    // The failure comes at once, with no question about a download before it.
    Answer(kFAILURE, kCANCEL);
    EnterLobby();
}

TEST_F(ContentCheck, AServerRecordWithAnOddVersionOrNoTextIsAFailedFetch) {
    const auto record = [](std::string_view version) {
        return Json(Json::Object{{"result", fmt::format(R"({{"PLATFORM":{{"AOS":{{{}}}}}}})", version)}}).Dump();
    };
    // Texts, huge, negative, zero, fractional and too large numbers, a null in a version entry,
    // and no bundle version at all. The last answer has a valid number but gives the result as an
    // object instead of text.
    const std::string answers[] = {
        record(R"("BUNDLE_VERSION":"../../")"),
        record(R"("BUNDLE_VERSION":"3")"),
        record(R"("BUNDLE_VERSION":1e20)"),
        record(R"("BUNDLE_VERSION":-1)"),
        record(R"("BUNDLE_VERSION":0)"),
        record(R"("BUNDLE_VERSION":2.5)"),
        record(R"("BUNDLE_VERSION":1000001)"),
        record(R"("BUNDLE_VERSION":7,"VERSION":[{"VERSION_CODE":16,"BUNDLE_VERSION":null}])"),
        record(R"("ESSENTIAL_VERSION":0)"),
        R"({"result":{"PLATFORM":{"AOS":{"BUNDLE_VERSION":3}}}})",
    };
    // With a changed set waiting, a record accepted by mistake would show itself as a download
    // question or a request to the content server.
    PublishNewStageName();
    StartInLobby();
    for (const std::string& answer : answers) {
        AnswerWith(answer);
        Restart();
        EXPECT_NO_THROW(EnterLobby()) << answer;
        EXPECT_TRUE(ShowsText("Whispering Woods")) << answer;
        EXPECT_EQ(TakeAsked(), Names{}) << answer;
        // Reads the count and sets it back to zero, so that a stray request is blamed on the right
        // answer.
        EXPECT_EQ(m_StrayRequests.exchange(0), 0) << answer;
    }
    // No folder named after a version may have been created from these answers.
    for (const char* folder : {"0", "-1", "3"}) EXPECT_FALSE(std::filesystem::exists(m_Folder.Path(folder))) << folder;

    // The cross-check: with a good record the waiting change is offered and downloaded, so it was
    // the answers that held it back.
    AnswerWith("");
    Restart();
    Answer("MB", kCONFIRM);
    EnterLobby();
    EXPECT_TRUE(ShowsText("Shouting Woods"));
}

// A set that another build let into the cache, or that the rules have since grown stricter for.
TEST_F(ContentCheck, TablesThatCannotBePlayedAreAFailedDownloadAndLeaveNothingInTheCache) {
    const Files shipped = m_Bundles;
    const std::pair<std::string, std::function<void()>> sets[] = {
        {"rows that hold nothing", [&] { PublishTable("PATTERN_INFO", R"([{"NOTHING": 1}])"); }},
        {"numbers written as texts",
         [&] {
             // Matches a number directly after a colon, an opening bracket or a comma, and the
             // replacement puts it in quotes: "A":5 becomes "A":"5".
             const std::regex number(R"(([:\[,])(-?[0-9][0-9.eE+-]*))");
             PublishScripts([&](Files& entries) {
                 for (auto& [path, text] : entries) text = std::regex_replace(text, number, "$1\"$2\"");
             });
         }},
        {"new art beside them",
         [&] {
             // This bundle is fine in itself, but it comes with an empty enemy table. It must not
             // reach the cache on its own, since the set is accepted or refused as a whole.
             m_Bundles["bgm"] = MakeBundle("Sound/BGM/Extra.ogg", "not played");
             PublishTable("ENEMY_INFO", "[]");
         }},
    };
    StartInLobby();
    for (const auto& [name, publish] : sets) {
        SCOPED_TRACE(name);
        // Back to the shipped set first, or the changes of the earlier cases would pile up.
        m_Bundles = shipped;
        publish();
        Restart();
        AgreeAndPlayOffline();
        // Shipped bundles are still cached under their hashes, and no changed one is, not even the
        // good one.
        for (const auto& [bundle, bytes] : m_Bundles)
            EXPECT_EQ(IsCached(bundle), bytes == shipped.at(bundle)) << bundle;
        // The scripts are the only bundle fetched, even where the music changed too, so a refusal
        // of the tables ends the download.
        EXPECT_EQ(TakeAsked(), (Names{"BundleData.json", "AOS", "scripts"}));
    }

    // What the cache held before goes on serving, without a question.
    Publish(m_Bundles = shipped);
    Restart();
    EnterLobby();
    EXPECT_TRUE(ShowsText("Whispering Woods"));
    EXPECT_EQ(TakeAsked(), (Names{"BundleData.json", "AOS"}));
}

TEST_F(ContentCheck, CachedTablesThatCannotBePlayedAreDroppedAndTheShippedOnesTakeOver) {
    PublishTable("PATTERN_INFO", R"([{"NOTHING": 1}])");
    StartInLobby();
    // Puts the bad bundle straight into the cache under its correct hash. The cache then agrees
    // with the manifest, no download is offered, and the tables are first found out when they are
    // loaded.
    BundleCache::Get().Store("scripts", BundleHash::Parse(Md5Hex(m_Bundles["scripts"])).value(), m_Bundles["scripts"]);
    ASSERT_TRUE(IsCached("scripts"));

    Restart();
    EnterLobby();
    EXPECT_TRUE(ShowsText("Whispering Woods"));
    // The bad entry is removed, so that it cannot be picked up again at the next start.
    EXPECT_FALSE(IsCached("scripts"));
    EXPECT_EQ(TakeAsked(), (Names{"BundleData.json", "AOS"}));

    // The next start is offered the set again, and refuses it as any download.
    Restart();
    AgreeAndPlayOffline();
}

}  // namespace
}  // namespace game
