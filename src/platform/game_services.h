#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// One achievement of the signed-in account.
struct Achievement {
    std::string id;
    double percentCompleted = 0;
    bool isCompleted = false;
};

/// The platform's player account, with its achievements and leaderboards. Answers come on the main thread.
class GameServices {
public:
    struct Configuration {
        bool requestsServerAuthCode = false;
        bool forcesTokenRefresh = false;
        bool requestsIdToken = false;
        bool requestsEmail = false;
        bool hasDebugLog = false;
    };
    using Callback = std::function<void(bool isSuccess)>;

    static GameServices& Get();
    virtual ~GameServices() = default;

    virtual void Activate(const Configuration& configuration) = 0;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(Callback callback) = 0;
    virtual void SignOut() = 0;
    /// Empty until it has arrived, which may be some time after the sign-in.
    virtual std::string IdToken() const = 0;

    /// An empty list on failure.
    virtual void LoadAchievements(std::function<void(const std::vector<Achievement>&)> callback) = 0;
    virtual void ReportProgress(const std::string& id, double percent, Callback callback) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId) = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard() = 0;
};

}  // namespace platform
