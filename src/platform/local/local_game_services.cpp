/*
 * Keeps one player's sign-in state, finished achievements and best scores in a single Profile,
 * which is read once at construction and written back whole after a change. Requests go through
 * Later and look at the profile when the answer comes, not when the call is made. SignOut and the
 * plain getters act at once. The two sheets are given the ids and scores as they stand at that
 * moment.
 */
#include <algorithm>

#include "engine/core/environment.h"
#include "engine/core/instances.h"
#include "engine/core/record.h"
#include "platform/game_services.h"
#include "platform/local/stand_in.h"
#include "platform/sheets/sheets.h"

namespace platform {
namespace {

using namespace engine;

constexpr auto kPROFILE_KEY = "LocalGameServices";
constexpr std::size_t kSCORES_KEPT = 5;

struct Profile {
    bool isSignedIn = false;
    std::vector<std::string> completed;
    std::vector<std::int64_t> scores;  // the best first
};
// Boost.Describe knows just the members named here, so a new field of Profile has to be added to
// this list too.
BOOST_DESCRIBE_STRUCT(Profile, (), (isSignedIn, completed, scores))

/// Game services for one player on one computer, who needs no password. It has the achievements that the setting
/// `local_achievements` lists and one leaderboard, and keeps them in the preferences.
class LocalGameServices final : public GameServices, StandIn<kSERVICE::GameServices> {
public:
    LocalGameServices() {
        FromJson(LoadStored(kPROFILE_KEY), m_Profile);
        FromJson(Environment::Get().settings["local_achievements"], m_AchievementIds);
    }

    void Activate(const Configuration& configuration) override { m_GivesIdToken = configuration.requestsIdToken; }

    bool IsSignedIn() const override { return m_Profile.isSignedIn; }
    void SignIn(Callback callback) override {
        Later([this, callback](bool isWorking) {
            if (isWorking) SetSignedIn(true);
            callback(isWorking);
        });
    }
    void SignOut() override { SetSignedIn(false); }
    // The token is made anew with each instance and is not stored. It is handed out while three
    // things hold together: Activate asked for it, the player is signed in, and the service works.
    // Otherwise the caller gets an empty string.
    std::string IdToken() const override { return m_GivesIdToken && IsSignedIn() && IsWorking() ? m_IdToken : ""; }

    void LoadAchievements(std::function<void(const std::vector<Achievement>&)> callback) override {
        Later([this, callback](bool isWorking) {
            // An unavailable service gives an empty list, which the caller cannot tell from a game
            // without achievements.
            if (!isWorking) return callback({});
            std::vector<Achievement> list;
            for (const std::string& id : m_AchievementIds) {
                list.push_back({id, IsCompleted(id) ? 100. : 0., IsCompleted(id)});
            }
            callback(list);
        });
    }

    void ReportProgress(const std::string& id, double percent, Callback callback) override {
        Later([=, this](bool isWorking) {
            // Accepted does not mean stored. A report of 50 percent for a listed id answers true
            // but leaves no trace, and LoadAchievements still gives 0. A report of 100 stores the
            // id, and a second one answers true without storing it twice.
            const bool isAccepted = isWorking && IsSignedIn() && std::ranges::count(m_AchievementIds, id) > 0;
            if (isAccepted && percent >= 100 && !IsCompleted(id)) {
                m_Profile.completed.push_back(id);
                Save();
            }
            callback(isAccepted);
        });
    }

    void ReportScore(std::int64_t score, const std::string&) override {
        Later([this, score](bool isWorking) {
            std::vector<std::int64_t>& scores = m_Profile.scores;
            // A score that is already in the list is dropped, so the places hold different scores.
            if (!isWorking || !IsSignedIn() || std::ranges::count(scores, score) > 0) return;
            scores.push_back(score);
            std::ranges::sort(scores, std::greater{});
            // With 90, 70, 50, 30, 10 kept, a new 60 is sorted into third place and the 10 falls
            // off. The minimum is needed because resize would fill a shorter list up with zeros.
            scores.resize(std::min(scores.size(), kSCORES_KEPT));
            Save();
        });
    }

    void ShowAchievements() override {
        Later([this](bool isWorking) {
            // There is no callback to tell of a failure, so an unavailable service simply opens
            // nothing.
            if (isWorking) OpenAchievementSheet(m_Profile.completed);
        });
    }
    void ShowLeaderboard() override {
        Later([this](bool isWorking) {
            if (isWorking) OpenLeaderboardSheet(m_Profile.scores);
        });
    }

private:
    bool IsCompleted(const std::string& id) const { return std::ranges::count(m_Profile.completed, id) > 0; }
    void SetSignedIn(bool isSignedIn) {
        // The exchange sets the new state and compares the old one, so signing in twice writes the
        // preferences once.
        if (std::exchange(m_Profile.isSignedIn, isSignedIn) != isSignedIn) Save();
    }
    void Save() const { SaveStored(kPROFILE_KEY, ToJson(m_Profile)); }

    Profile m_Profile;
    std::vector<std::string> m_AchievementIds;
    std::string m_IdToken = MakeUniqueId();
    bool m_GivesIdToken = false;
};

}  // namespace

GameServices& GameServices::Get() {
    return Instances::Of<LocalGameServices>();
}

}  // namespace platform
