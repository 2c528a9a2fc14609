#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "framework/core/singleton.h"
#include "platform/cloud.h"

namespace game {

/// Wraps the cloud back end: its start-up check, and the accounts that a player can sign in with or link. The cloud
/// answers on its own threads; every callback here runs once, on the main thread.
class FirebaseManager final : public Kelvarine::SingletonGameObject<FirebaseManager> {
public:
    enum class kINIT_STATE { None, Ing, Complete };
    enum class kAUTH_STATE { Failure, Success, Cancel, CallGameCenter };
    using OnConnectHandler = engine::Event<bool>;
    using Callback = std::function<void(bool isSuccess)>;
    using AuthCallback = std::function<void(kAUTH_STATE)>;
    using MaybeCredential = std::optional<platform::Credential>;

    /// True when an account operation begins to wait for the network, false when it ends.
    static inline OnConnectHandler OnConnect;

    /// Configures and activates the game services.
    void Initialization();
    /// Answers whether the cloud is usable. Without it, every account operation fails.
    void CheckAndFixDependenciesAsync(Callback callback);
    void DisposeObject() override;

    void ReloadUser(Callback callback);
    /// Each of these is a Success at once for a user who is signed in already.
    void SignInGuest(AuthCallback callback);
    void SignInWithFacebook(AuthCallback callback);
    void SignInWithTwitter(AuthCallback callback);
    void SignInWithGoogle(AuthCallback callback);
    /// Not on this platform: never calls back.
    void SignInWithGameCenter(AuthCallback) {}
    void SignOut();

    void LinkWithGoogle(Callback successCallback);
    void LinkWithFacebook(Callback successCallback);
    void LinkWithTwitter(Callback successCallback);
    void LinkAccount(const MaybeCredential& credential, Callback successCallback);

    /// Waits for the game services' id token, and signs them out if it does not come.
    engine::Routine RequestLoginGoogle(std::function<void(const MaybeCredential&)> callback);

    /// Empty when nobody is signed in.
    std::string GetUUID() const;
    platform::CloudAuth* GetAuthInstance() const { return m_FirebaseAuth; }
    void SetPushable(bool enable);

    /// Empty for a task that completed.
    static std::string GetErrorMessage(const platform::CloudTask& task);
    void ExecuteConnectedDBCallback(bool connected) const { OnConnect(connected); }

private:
    /// What a provider came back with: whether the player went along, and if so the credential, if it could be had.
    using ProviderCallback = std::function<void(bool isAccepted, const MaybeCredential&)>;

    void FrameStep() override;
    void AnswerCheck(bool isUsable);
    void OnTokenReceived(const std::string&) {}
    void OnMessageReceived(const std::string&) {}

    platform::CloudCallback OnMainThread(Callback callback) const;
    void UnlessSignedIn(AuthCallback callback, engine::Action signIn);
    void AskFacebook(ProviderCallback callback);
    void AskTwitter(ProviderCallback callback);
    void AskGoogle(ProviderCallback callback);
    ProviderCallback ThenSignIn(AuthCallback callback);
    ProviderCallback ThenLink(Callback callback);
    platform::CloudCallback ThenEndSignIn(AuthCallback callback) const;

    bool m_IsPush = false;
    kINIT_STATE m_InitState = kINIT_STATE::None;
    Callback m_ActionOfInitFirebase;
    platform::CloudAuth* m_FirebaseAuth = nullptr;
};

}  // namespace game
