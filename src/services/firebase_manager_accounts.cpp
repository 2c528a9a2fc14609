/*
 * Signs players in and links accounts through a chain of callbacks. A sign-in passes
 * UnlessSignedIn first; then an Ask method fetches a credential from the provider, and ThenSignIn
 * or ThenLink takes it to the cloud. A guest needs no provider and goes to the cloud directly. The
 * chains end in ThenEndSignIn, in ThenSignIn itself or in LinkAccount, and each of these reports
 * false to OnConnect before it answers the caller.
 */
#include "platform/game_services.h"
#include "services/facebook_manager.h"
#include "services/firebase_manager.h"
#include "services/twitter_manager.h"

namespace game {
namespace {

using platform::Credential;
using platform::GameServices;

constexpr float kID_TOKEN_TIME_OUT = 10;  // seconds

}  // namespace

std::string FirebaseManager::GetUUID() const {
    return m_FirebaseAuth ? m_FirebaseAuth->CurrentUserId() : std::string();
}

void FirebaseManager::SignOut() {
    if (m_FirebaseAuth) m_FirebaseAuth->SignOut();
}

void FirebaseManager::ReloadUser(Callback callback) {
    // An empty id covers a missing auth object as well as a missing user, so the pointer is set
    // when the next line uses it.
    if (GetUUID().empty()) return callback(false);
    m_FirebaseAuth->ReloadUser(OnMainThread(std::move(callback)));
}

void FirebaseManager::SignInGuest(AuthCallback callback) {
    // The callback is copied, not moved: UnlessSignedIn answers through one copy when no sign-in
    // follows, and the lambda keeps the other for the sign-in.
    UnlessSignedIn(callback, [this, callback] {
        ExecuteConnectedDBCallback(true);
        m_FirebaseAuth->SignInAnonymously(ThenEndSignIn(callback));
    });
}

void FirebaseManager::SignInWithFacebook(AuthCallback callback) {
    UnlessSignedIn(callback, [this, callback] {
        ExecuteConnectedDBCallback(true);
        AskFacebook(ThenSignIn(callback));
    });
}

void FirebaseManager::SignInWithTwitter(AuthCallback callback) {
    UnlessSignedIn(callback, [this, callback] { AskTwitter(ThenSignIn(callback)); });
}

void FirebaseManager::SignInWithGoogle(AuthCallback callback) {
    UnlessSignedIn(callback, [this, callback] {
        ExecuteConnectedDBCallback(true);
        AskGoogle(ThenSignIn(callback));
    });
}

void FirebaseManager::LinkWithGoogle(Callback successCallback) {
    ExecuteConnectedDBCallback(true);
    AskGoogle(ThenLink(std::move(successCallback)));
}

void FirebaseManager::LinkWithFacebook(Callback successCallback) {
    ExecuteConnectedDBCallback(true);
    AskFacebook(ThenLink(std::move(successCallback)));
}

void FirebaseManager::LinkWithTwitter(Callback successCallback) {
    ExecuteConnectedDBCallback(true);
    AskTwitter(ThenLink(std::move(successCallback)));
}

void FirebaseManager::LinkAccount(const MaybeCredential& credential, Callback successCallback) {
    const auto end = [this, successCallback](bool isLinked) {
        ExecuteConnectedDBCallback(false);
        successCallback(isLinked);
    };
    // A declined or failed provider arrives here as an empty credential. It ends through the same
    // lambda as the cloud's answer, so the wait is closed on both paths.
    if (!credential || GetUUID().empty()) return end(false);
    m_FirebaseAuth->Link(*credential, OnMainThread(end));
}

engine::Routine FirebaseManager::RequestLoginGoogle(std::function<void(const MaybeCredential&)> callback) {
    std::string token;
    // Polls once a frame until the time is used up. With frames of 0.5 seconds, timeLeft runs from
    // 10 down to 0, which makes 21 polls. A token that is found still waits for one more frame
    // before the loop ends.
    for (float timeLeft = kID_TOKEN_TIME_OUT; token.empty() && timeLeft >= 0; timeLeft -= engine::Time::Delta()) {
        token = GameServices::Get().IdToken();
        co_await engine::NextFrame{};
    }
    if (token.empty()) {
        GameServices::Get().SignOut();
        callback(std::nullopt);
    } else {
        callback(Credential{Credential::kPROVIDER::GameServices, token});
    }
}

void FirebaseManager::UnlessSignedIn(AuthCallback callback, engine::Action signIn) {
    if (!m_FirebaseAuth) return callback(kAUTH_STATE::Failure);
    // A reload that fails counts as not signed in, so a stale user leads to a new sign-in instead
    // of an error.
    ReloadUser([callback, signIn](bool isSignedIn) { isSignedIn ? callback(kAUTH_STATE::Success) : signIn(); });
}

void FirebaseManager::AskFacebook(ProviderCallback callback) {
    FacebookManager::Instance().Authenticate([callback](const std::string& token) {
        // An empty token counts as a refusal, so a sign-in ends in Cancel and not in Failure.
        if (token.empty()) return callback(false, std::nullopt);
        callback(true, Credential{Credential::kPROVIDER::Social, token});
    });
}

void FirebaseManager::AskTwitter(ProviderCallback callback) {
    TwitterManager::Instance().Authenticate([callback](bool isSuccess) {
        const auto session = TwitterManager::Instance().GetSession();
        // A success without a session goes on as accepted but without a credential, which
        // ThenSignIn reports as Failure.
        if (!isSuccess || !session) return callback(isSuccess, std::nullopt);
        callback(true, Credential{Credential::kPROVIDER::Microblog, session->token, session->secret});
    });
}

void FirebaseManager::AskGoogle(ProviderCallback callback) {
    GameServices::Get().SignIn(Guard([this, callback](bool isSuccess) {
        if (!isSuccess) return callback(false, std::nullopt);
        // The player has already agreed at this point, so isAccepted is fixed to true. A token
        // that never comes is then a Failure, not a Cancel.
        StartRoutine(RequestLoginGoogle(std::bind_front(callback, true)));
    }));
}

FirebaseManager::ProviderCallback FirebaseManager::ThenSignIn(AuthCallback callback) {
    return Guard([this, callback](bool isAccepted, const MaybeCredential& credential) {
        if (credential) return m_FirebaseAuth->SignIn(*credential, ThenEndSignIn(callback));
        ExecuteConnectedDBCallback(false);
        callback(isAccepted ? kAUTH_STATE::Failure : kAUTH_STATE::Cancel);
    });
}

FirebaseManager::ProviderCallback FirebaseManager::ThenLink(Callback callback) {
    return Guard([this, callback](bool, const MaybeCredential& credential) { LinkAccount(credential, callback); });
}

platform::CloudCallback FirebaseManager::ThenEndSignIn(AuthCallback callback) const {
    return OnMainThread([this, callback](bool isSuccess) {
        // The wait ends before the caller hears of it, so a callback that starts another operation
        // can raise it anew.
        ExecuteConnectedDBCallback(false);
        callback(isSuccess ? kAUTH_STATE::Success : kAUTH_STATE::Failure);
    });
}

}  // namespace game
