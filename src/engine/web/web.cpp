/*
 * Takes requests in Send and carries them out in Poll. A file address is queued and read at the
 * next Poll, a network address becomes a Transfer on the client's multi handle, and an address
 * without a scheme fails before Send returns. The asker holds the one lasting reference to the
 * request while everything here holds weak ones, so letting go of it cancels the work.
 */
#include "engine/web/web.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <list>
#include <utility>

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/web/transfer.h"

namespace engine {
namespace {

constexpr std::string_view kFILE_SCHEME = "file://";

bool LiesIn(const std::string& folder, const std::string& path) {
    namespace fs = std::filesystem;
    // The comparison is made on normalised paths, so dots cannot climb out: with the folder
    // "/game/data", "/game/data/../save" becomes "../save" and is refused. The result is empty
    // when one path is absolute and the other is not.
    const fs::path inside = fs::path(path).lexically_normal().lexically_relative(fs::path(folder).lexically_normal());
    return !folder.empty() && !inside.empty() && *inside.begin() != "..";
}

}  // namespace

/// libcurl's multi handle with the transfers that run on it.
class Web::Client {
public:
    Client() {
        // The static makes this run once in the process, however many clients are made, and before
        // the first handle exists.
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Multi = curl_multi_init();
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() {
        // Each transfer takes its handle off the multi handle as it goes, so they must all go
        // first.
        m_Transfers.clear();
        curl_multi_cleanup(m_Multi);
    }

    void Start(const WebQuery& query, std::weak_ptr<WebRequest> request) {
        m_Transfers.emplace_back(m_Multi, query, std::move(request));
    }

    void Poll(float seconds, float patience) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::duration<float>(patience);
        while (Pump() && Clock::now() < deadline) curl_multi_poll(m_Multi, nullptr, 0, 1, nullptr);
        for (Transfer& transfer : m_Transfers) transfer.Watch(seconds);
    }

private:
    /// Does whatever can be done without waiting, and tells whether a transfer is still under way.
    bool Pump() {
        // Destroying a transfer cancels it, so this clears away the finished ones and stops those
        // whose asker has gone.
        m_Transfers.remove_if([](const Transfer& transfer) { return transfer.IsOver(); });
        if (m_Transfers.empty()) return false;

        int running = 0;
        curl_multi_perform(m_Multi, &running);
        int waiting = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_Multi, &waiting)) {
            // The message names only the easy handle, which leads back to its transfer. Finish
            // leaves the list alone; the transfer is removed by a later Pump.
            std::ranges::find(m_Transfers, message->easy_handle, &Transfer::Handle)->Finish(message->data.result);
        }
        return running > 0;
    }

    CURLM* m_Multi;
    // A list, because libcurl holds the address of each transfer for its callbacks, and elements
    // must not move as others come and go.
    std::list<Transfer> m_Transfers;
};

Web::Web(std::string shippedFolder) : m_ShippedFolder(std::move(shippedFolder)) {}

Web::~Web() = default;

std::shared_ptr<const WebRequest> Web::Send(WebQuery query) {
    auto request = std::make_shared<WebRequest>();
    if (query.url.starts_with(kFILE_SCHEME)) {
        m_LocalReads.push_back({request, query.url.substr(kFILE_SCHEME.size())});
    } else if (query.url.find("://") == std::string::npos) {
        // libcurl would take a bare path for a host name and go looking for it.
        *request = {.isDone = true, .error = "Not a web address"};
    } else {
        if (!m_Client) m_Client = std::make_unique<Client>();
        m_Client->Start(query, request);
    }
    return request;
}

std::string Web::ShippedUrl(std::string_view path) const {
    return fmt::format("{}{}/{}", kFILE_SCHEME, m_ShippedFolder, path);
}

void Web::Poll(float seconds) {
    for (const LocalRead& read : std::exchange(m_LocalReads, {})) {
        // A request dropped since Send is skipped without touching the disk.
        if (const auto request = read.request.lock()) ReadLocal(read.path, *request);
    }
    if (m_Client) m_Client->Poll(seconds, m_Patience);
}

void Web::ReadLocal(const std::string& path, WebRequest& request) const {
    if (!LiesIn(m_ShippedFolder, path)) {
        request = {.isDone = true, .error = "Outside the shipped folder"};
    } else if (auto bytes = ReadFile(path)) {
        request = {.isDone = true, .progress = 1, .body = std::move(*bytes)};
    } else {
        request = {.isDone = true, .error = "Cannot read " + path};
    }
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // The bound keeps the locale from passing bytes beyond ASCII as letters. Text is escaped
        // byte by byte: a space becomes "%20", and "é" in UTF-8 becomes "%C3%A9".
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

}  // namespace engine
