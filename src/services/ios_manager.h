#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/singleton.h"

namespace engine {
class Texture;
}

namespace game {

/// The entry points of the other phone platform. None has a native side in this build: a request only keeps its
/// callback for an answer.
class IOSManager final : public Kelvarine::SingletonGameObject<IOSManager> {
public:
    using ResultCallback = std::function<void(bool isSuccess)>;

    void Initialization() {}
    void RegistLocalPush(int /*uid*/, const std::string& /*title*/, const std::string& /*content*/,
                         std::int64_t /*addSec*/) {}
    void UnregistLocalPush(int /*uid*/) {}
    bool IsInstalled(const std::string& /*packageName*/) const { return false; }

    void ReqSignInWithGameCenter(std::function<void(const std::string&)> callback) {
        m_SignInCallback = std::move(callback);
    }
    void ReqSignOutWithGameCenter() {}
    std::string ReqGetGameCenterUID() const { return {}; }

    void ReqShareWithFacebook(ResultCallback resultCallback, const std::string& /*message*/,
                              const std::string& /*hashTag*/, const engine::Texture&) {
        m_ResultCallback = std::move(resultCallback);
    }
    void ReqShareWithInstagram(ResultCallback resultCallback, const engine::Texture&) {
        m_ResultCallback = std::move(resultCallback);
    }

    void ResGameCenter(const std::string& uuid) {
        if (const auto callback = m_SignInCallback) callback(uuid);
    }
    void ReceiveResult(const std::string& error) {
        if (const auto callback = std::exchange(m_ResultCallback, nullptr)) callback(error.empty());
    }

private:
    std::function<void(const std::string&)> m_SignInCallback;
    ResultCallback m_ResultCallback;
};

}  // namespace game
