#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The microblog's kit: a log-in, and a composer for one post.
class Microblog {
public:
    struct Session {
        std::string token;
        std::string secret;
    };
    struct Post {
        std::string imageAddress;  // may be empty
        std::string message;
        std::vector<std::string> hashtags;
    };
    using Callback = std::function<void(bool isSuccess)>;

    static Microblog& Get();
    virtual ~Microblog() = default;

    virtual std::optional<Session> CurrentSession() const = 0;
    virtual void LogIn(Callback callback) = 0;
    virtual void LogOut() = 0;
    virtual void Compose(const Post& post, Callback callback) = 0;
};

}  // namespace platform
