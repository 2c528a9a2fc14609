/*
 * Guards the social network's client with checks for initialization and log-in, and shares
 * pictures through the activity. Log calls are dropped until the client is initialized, whereas
 * Authenticate and Post bring it up and log in as needed. The outcome of a share returns as an
 * activity message to OnPostResult, which relies on the callback and file path that Post stored.
 */
#include "services/facebook_manager.h"

#include <cstdio>

#include "engine/draw/texture.h"
#include "framework/util/util_manager.h"
#include "platform/social_network.h"
#include "services/android_manager.h"
#include "services/service_settings.h"

namespace game {

using Kelvarine::UtilManager;
using platform::SocialNetwork;

void FacebookManager::OnCreate() {
    platform::Activity::Get().OnMessage.Subscribe(*this, [this](const std::string& method, const std::string& text) {
        if (method == "OnPostResult") OnPostResult(text);
    });
}

void FacebookManager::Initialization(const std::string& appId) {
    // Kept even when the client is already up, since CheckAuthenticate reuses it to initialize
    // later.
    m_AppID = appId;
    if (IsInitialized()) return;
    const auto activate = [this] {
        // Checked again because the client calls back after a failure too.
        if (IsInitialized()) SocialNetwork::Get().ActivateApp();
    };
    SocialNetwork::Get().Initialize(m_AppID, Guard(activate));
}

bool FacebookManager::IsInitialized() const {
    return SocialNetwork::Get().IsInitialized();
}

void FacebookManager::LogAppEvent(const std::string& eventName, float value) {
    if (IsInitialized()) SocialNetwork::Get().LogAppEvent(eventName, value);
}

void FacebookManager::LogPurchaseEvent(float price, const std::string& currency) {
    if (IsInitialized()) SocialNetwork::Get().LogPurchase(price, currency);
}

void FacebookManager::Authenticate(std::function<void(const std::string&)> tokenCallback) {
    // A player who declines the log-in counts as a success without a token, so the callback gets
    // an empty text then, as it does after an error.
    CheckAuthenticate([this, tokenCallback](bool isSuccess) { tokenCallback(isSuccess ? GetToken() : std::string()); });
}

void FacebookManager::CheckAuthenticate(Callback callback) {
    // With a token there is nothing to ask, so the callback runs at once. Without one, the player
    // is asked to log in.
    if (IsInitialized()) return HasToken() ? callback(true) : Initialize(callback);
    SocialNetwork::Get().Initialize(m_AppID, Guard([this, callback] { Initialize(callback); }));
}

// The log-in step. It expects an initialized client, and gives false if initializing has failed.
void FacebookManager::Initialize(Callback callback) {
    if (!IsInitialized()) return callback(false);

    SocialNetwork::Get().ActivateApp();
    const auto onLoggedIn = [callback](bool isError) {
        if (!isError) AndroidManager::Instance().CallMethod("InitFacebook");
        callback(!isError);
    };
    SocialNetwork::Get().LogIn({"public_profile", "email"}, Guard(onLoggedIn));
}

std::string FacebookManager::GetToken() const {
    return SocialNetwork::Get().AccessToken();
}

void FacebookManager::SignOut() {
    if (HasToken()) SocialNetwork::Get().LogOut();
}

void FacebookManager::Post(const std::string&, const std::string&, const engine::Texture& texture,
                           std::function<void(kPOST_RESULT)> successCallback) {
    // The pixels are taken before the log-in, because `texture` is a reference that may no longer
    // be valid when the callback runs.
    CheckAuthenticate([this, picture = texture.Pixels(), successCallback](bool isSuccess) {
        if (!isSuccess) return successCallback(kPOST_RESULT::Error);

        // Must come before the path is replaced, or the previous picture's file could no longer be
        // found and deleted.
        DeleteTmpImage();
        m_PostCallback = successCallback;
        m_TmpImagePath = engine::Environment::Get().dataFolder + "/" + UtilManager::Instance().GetNewGuid() + ".png";
        // A failed save takes the same way out as an answer from the activity.
        if (!picture.SavePng(m_TmpImagePath)) return OnPostResult("Error");
        AndroidManager::Instance().CallMethod("ShareWithFacebook", AndroidManager::Arguments{m_TmpImagePath});
    });
}

void FacebookManager::OnPostResult(const std::string& result) {
    DeleteTmpImage();
    const auto value = engine::EnumFromName<kPOST_RESULT>(result);
    // The slot is emptied before the call, so the callback may start another post. A text that
    // names no result leaves the callback waiting.
    if (value && m_PostCallback) std::exchange(m_PostCallback, nullptr)(*value);
}

void FacebookManager::DeleteTmpImage() {
    if (!m_TmpImagePath.empty()) std::remove(std::exchange(m_TmpImagePath, {}).c_str());
}

void FacebookManager::OpenURL() {
    UtilManager::Instance().OpenURL(ServiceSetting(kFACEBOOK_PAGE_URL));
}

}  // namespace game
