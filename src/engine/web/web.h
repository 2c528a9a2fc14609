#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What to ask of a server: a POST when there is a body, otherwise a GET.
struct WebQuery {
    /// What an answer may hold, unless the asker knows better.
    static constexpr std::size_t kMOST_BYTES = 16 << 20;

    std::string url;
    std::optional<std::string> body;   // a URL-encoded form, unless a Content-Type header says otherwise
    std::vector<std::string> headers;  // each as "Name: value"
    /// A longer answer fails as soon as it passes this, or at once when it announces more; nothing of it is kept.
    std::size_t mostBytes = kMOST_BYTES;
};

/// A request under way, and then its answer. It changes only in `Web::Poll`; dropping it cancels the transfer.
struct WebRequest {
    bool isDone = false;
    float progress = 0;  // 0 to 1
    int status = 0;      // HTTP status, when a server answered
    std::string error;   // empty on success; a status outside 200 to 299 is an error too
    std::string body;
};

/// Web requests that never block a frame.
///
/// Only http, https and "file://" addresses inside the shipped folder are read, and a redirect can only lead to http
/// or https. The time-outs count frame time, so they stand still while the game is suspended.
class Web {
public:
    static constexpr float kCONNECT_SECONDS = 10;
    static constexpr float kSTALL_SECONDS = 20;
    /// Once connected, a transfer must move this much in every stretch of kSTALL_SECONDS, or it fails: a server that
    /// trickles its answer out would otherwise hold the player for as long as it pleased.
    static constexpr std::size_t kSLOWEST_BYTES_PER_SECOND = 2048;

    /// The running game's.
    static Web& Get();

    explicit Web(std::string shippedFolder);
    ~Web();

    [[nodiscard]] std::shared_ptr<const WebRequest> Send(WebQuery query);

    /// The address of a file in the shipped folder.
    std::string ShippedUrl(std::string_view path) const;

    /// Moves every transfer on. Called once a frame, with the frame's unscaled length.
    void Poll(float seconds);

    /// Lets `Poll` wait this long, in real time, for the transfers under way. Zero in a window; a stepped clock needs
    /// some, or its frames would use up the time-outs before a server had a chance to answer.
    void SetPatience(float seconds) { m_Patience = seconds; }

private:
    struct LocalRead {
        std::weak_ptr<WebRequest> request;
        std::string path;
    };
    class Client;

    void ReadLocal(const std::string& path, WebRequest& request) const;

    std::string m_ShippedFolder;
    std::vector<LocalRead> m_LocalReads;
    std::unique_ptr<Client> m_Client;  // made by the first request that needs the network
    float m_Patience = 0;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace engine
