#include <thread>

#include "engine/core/instances.h"
#include "platform/cloud.h"
#include "platform/local/analytics_log.h"
#include "platform/local/stand_in.h"

namespace platform {
namespace {

constexpr auto kUSER_KEY = "LocalCloud.User";

/// The user that a provider's account belongs to. Each provider has one account on this computer.
std::string OwnerKey(const Credential& credential) {
    return "LocalCloud.Owner" + std::to_string(static_cast<int>(credential.provider));
}

/// A cloud whose accounts are in the preferences and whose analytics go to the local log. It stores no token.
class LocalCloud final : public Cloud, CloudAuth, StandIn<kSERVICE::Cloud> {
public:
    void CheckAndFixDependencies(CloudCallback callback) override {
        Run(std::move(callback), [this] {
            OnPushToken(MakeUniqueId());
            return "";
        });
    }
    CloudAuth& DefaultAuth() override { return *this; }
    void LogEvent(const std::string& name) override { LogLocally("cloud", name); }

    std::string CurrentUserId() const override { return LoadStored(kUSER_KEY).AsString(); }
    void SignOut() override { SaveStored(kUSER_KEY, {}); }

    void ReloadUser(CloudCallback callback) override {
        Run(std::move(callback), [this] { return CurrentUserId().empty() ? "nobody is signed in" : ""; });
    }

    void SignInAnonymously(CloudCallback callback) override {
        Run(std::move(callback), [this] {
            if (CurrentUserId().empty()) SaveStored(kUSER_KEY, MakeUniqueId());
            return "";
        });
    }

    void SignIn(const Credential& credential, CloudCallback callback) override {
        Run(std::move(callback), [credential] {
            if (credential.token.empty()) return "the credential is not valid";
            if (LoadStored(OwnerKey(credential)).IsNull()) SaveStored(OwnerKey(credential), MakeUniqueId());
            SaveStored(kUSER_KEY, LoadStored(OwnerKey(credential)));
            return "";
        });
    }

    void Link(const Credential& credential, CloudCallback callback) override {
        Run(std::move(callback), [this, credential] {
            if (credential.token.empty()) return "the credential is not valid";
            if (CurrentUserId().empty()) return "nobody is signed in";
            if (!LoadStored(OwnerKey(credential)).IsNull()) return "that account is linked already";
            SaveStored(OwnerKey(credential), CurrentUserId());
            return "";
        });
    }

private:
    /// `work` gives an error text, which is empty on success.
    static void Run(CloudCallback callback, std::function<std::string()> work) {
        Later([callback = std::move(callback), work = std::move(work)](bool isWorking) {
            const std::string error = isWorking ? work() : "the cloud is unavailable";
            const CloudTask task{error.empty() ? CloudTask::kSTATE::Completed : CloudTask::kSTATE::Faulted, error};
            // From a worker, as a real client answers, but waited for: a seed must always give the same frames.
            std::thread(callback, task).join();
        });
    }
};

}  // namespace

Cloud& Cloud::Get() {
    return engine::Instances::Of<LocalCloud>();
}

}  // namespace platform
