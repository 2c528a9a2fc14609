#pragma once

#include <functional>
#include <string>

#include "engine/core/enums.h"
#include "framework/core/singleton.h"

namespace engine {
class Texture;
}

namespace game {

/// Wraps the social network: app events, which are dropped until it has started, its log-in, and sharing a picture.
class FacebookManager final : public Kelvarine::SingletonGameObject<FacebookManager> {
public:
    enum class kPOST_RESULT { Success, Cancel, Error };
    BOOST_DESCRIBE_NESTED_ENUM(kPOST_RESULT, Success, Cancel, Error)
    using Callback = std::function<void(bool isSuccess)>;

    /// The settings that hold the maker's page.
    static constexpr auto kFACEBOOK_ID = "social_page_id";
    static constexpr auto kFACEBOOK_PAGE_URL = "social_page_url";

    void Initialization(const std::string& appId);
    bool IsInitialized() const;

    void LogAppEvent(const std::string& eventName, float value);
    void LogAppEvent(engine::Enum auto eventName, float value) {
        LogAppEvent(std::string(engine::EnumName(eventName)), value);
    }
    void LogPurchaseEvent(float price, const std::string& currency);

    /// Answers with the access token, or with an empty text.
    void Authenticate(std::function<void(const std::string&)> tokenCallback);
    /// Starts the client and logs in, as far as that is still needed.
    void CheckAuthenticate(Callback callback);
    /// Logs in.
    void Initialize(Callback callback);
    std::string GetToken() const;
    bool HasToken() const { return !GetToken().empty(); }
    void SignOut();

    /// The network lets the player alone write the words, so only the picture is passed on.
    void Post(const std::string& message, const std::string& hashTag, const engine::Texture& texture,
              std::function<void(kPOST_RESULT)> successCallback);
    /// From the native side: the name of a kPOST_RESULT.
    void OnPostResult(const std::string& result);
    void OpenURL();

private:
    void OnCreate() override;
    void DeleteTmpImage();

    std::string m_AppID;
    std::function<void(kPOST_RESULT)> m_PostCallback;
    std::string m_TmpImagePath;
};

}  // namespace game
