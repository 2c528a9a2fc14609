#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace platform {

/// How a piece of the cloud's work ended.
struct CloudTask {
    enum class kSTATE { Completed, Faulted, Cancelled };

    kSTATE state = kSTATE::Completed;
    std::string error;  // of a faulted task
};

/// Runs on a worker thread, so it must not touch the game.
using CloudCallback = std::function<void(const CloudTask&)>;

/// Proof of an account somewhere else. Never log one.
struct Credential {
    enum class kPROVIDER { Social, Microblog, GameServices };

    kPROVIDER provider{};
    std::string token;
    std::string secret;
};

/// The cloud's accounts. At most one user is signed in.
class CloudAuth {
public:
    virtual ~CloudAuth() = default;

    /// Empty when nobody is signed in.
    virtual std::string CurrentUserId() const = 0;
    virtual void ReloadUser(CloudCallback callback) = 0;
    virtual void SignInAnonymously(CloudCallback callback) = 0;
    virtual void SignIn(const Credential& credential, CloudCallback callback) = 0;
    virtual void Link(const Credential& credential, CloudCallback callback) = 0;
    virtual void SignOut() = 0;
};

/// The cloud back end's client: its own health, accounts, analytics and push messages.
class Cloud {
public:
    static Cloud& Get();
    virtual ~Cloud() = default;

    /// Completes when everything that the client needs is available.
    virtual void CheckAndFixDependencies(CloudCallback callback) = 0;
    virtual CloudAuth& DefaultAuth() = 0;
    virtual void LogEvent(const std::string& name) = 0;

    /// Both on the main thread.
    engine::Event<const std::string&> OnPushToken;
    engine::Event<const std::string&> OnPushMessage;
};

}  // namespace platform
