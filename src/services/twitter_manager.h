#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/microblog.h"

namespace engine {
class Texture;
}

namespace game {

/// Wraps the microblog: its log-in, and a post with a picture.
class TwitterManager final : public Kelvarine::SingletonObject<TwitterManager> {
public:
    using Callback = platform::Microblog::Callback;

    /// The setting that holds the maker's page.
    static constexpr auto kTWITTER_PAGE_URL = "microblog_page_url";

    void Authenticate(Callback successCallback);
    std::optional<platform::Microblog::Session> GetSession() const;
    void SignOut();
    void OpenURL();

    /// A new name for a picture in the data folder.
    std::string GetFilePath() const;
    /// Both log in first if need be.
    void Tweet(const engine::Texture& texture, const std::string& message, const std::vector<std::string>& tags,
               Callback successCallback);
    void Tweet(const std::string& filePath, const std::string& message, const std::vector<std::string>& tags,
               Callback successCallback);
};

}  // namespace game
