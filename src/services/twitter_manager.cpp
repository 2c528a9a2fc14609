/*
 * Posts text and pictures to the microblog, logging in first when there is no session. The texture
 * overload of Tweet saves a temporary file and passes its path to the file overload, which opens
 * the composer after log-in.
 */
#include "services/twitter_manager.h"

#include <cstdio>

#include "engine/draw/texture.h"
#include "framework/util/util_manager.h"
#include "services/service_settings.h"

namespace game {

using Kelvarine::UtilManager;
using platform::Microblog;

void TwitterManager::Authenticate(Callback successCallback) {
    if (GetSession()) return successCallback(true);
    Microblog::Get().LogIn(std::move(successCallback));
}

std::optional<Microblog::Session> TwitterManager::GetSession() const {
    return Microblog::Get().CurrentSession();
}

void TwitterManager::SignOut() {
    if (GetSession()) Microblog::Get().LogOut();
}

void TwitterManager::OpenURL() {
    UtilManager::Instance().OpenURL(ServiceSetting(kTWITTER_PAGE_URL));
}

std::string TwitterManager::GetFilePath() const {
    return engine::Environment::Get().dataFolder + "/" + UtilManager::Instance().GetNewGuid() + ".png";
}

void TwitterManager::Tweet(const engine::Texture& texture, const std::string& message,
                           const std::vector<std::string>& tags, Callback successCallback) {
    const std::string path = GetFilePath();
    if (!texture.Pixels().SavePng(path)) return successCallback(false);
    // This also runs with false when the log-in fails, so the temporary picture is removed on that
    // path too.
    Tweet(path, message, tags, [path, successCallback](bool isPosted) {
        std::remove(path.c_str());
        successCallback(isPosted);
    });
}

void TwitterManager::Tweet(const std::string& filePath, const std::string& message,
                           const std::vector<std::string>& tags, Callback successCallback) {
    const Microblog::Post post{filePath.empty() ? "" : "file://" + filePath, message, tags};
    // The post is captured by value, because the log-in may answer after this call has returned
    // and the caller's strings have gone.
    Authenticate([post, successCallback](bool isSignedIn) {
        isSignedIn ? Microblog::Get().Compose(post, successCallback) : successCallback(false);
    });
}

}  // namespace game
