#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// The social network's client: app events, and a log-in that yields an access token.
class SocialNetwork {
public:
    static SocialNetwork& Get();
    virtual ~SocialNetwork() = default;

    /// `onDone` runs whether or not it worked.
    virtual void Initialize(const std::string& appId, std::function<void()> onDone) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum) = 0;
    virtual void LogPurchase(float amount, const std::string& currency) = 0;

    /// A player who declines is no error, but leaves no token.
    virtual void LogIn(const std::vector<std::string>& readPermissions, std::function<void(bool isError)> callback) = 0;
    virtual void LogOut() = 0;
    /// Empty when nobody is logged in.
    virtual std::string AccessToken() const = 0;
};

}  // namespace platform
