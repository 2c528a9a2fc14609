/*
 * Runs one HTTP exchange on a shared multi handle and writes its outcome into a request that the
 * asker owns. libcurl calls OnData and OnConnected while the multi handle is driven, Finish takes
 * its verdict, and Watch applies the time-outs between those runs. Whichever of them settles the
 * matter goes through End, which marks the request done. The request is held weakly, so an asker
 * who lets go of it makes the transfer count as over.
 */
#include "engine/web/transfer.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr const char* kPROTOCOLS = "http,https";
constexpr long kMAX_REDIRECTS = 8;

}  // namespace

Transfer::Transfer(CURLM* multi, const WebQuery& query, std::weak_ptr<WebRequest> request)
    : m_Multi(multi), m_Handle(curl_easy_init()), m_Request(std::move(request)), m_MostBytes(query.mostBytes) {
    // libcurl keeps only a pointer to this list, so it has to live as long as the handle; the
    // destructor frees it last.
    for (const std::string& header : query.headers) m_Headers = curl_slist_append(m_Headers, header.c_str());

    curl_easy_setopt(m_Handle, CURLOPT_URL, query.url.c_str());
    curl_easy_setopt(m_Handle, CURLOPT_PROTOCOLS_STR, kPROTOCOLS);
    curl_easy_setopt(m_Handle, CURLOPT_REDIR_PROTOCOLS_STR, kPROTOCOLS);
    curl_easy_setopt(m_Handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_Handle, CURLOPT_MAXREDIRS, kMAX_REDIRECTS);
    curl_easy_setopt(m_Handle, CURLOPT_HTTPHEADER, m_Headers);
    // This stops an answer whose announced length is too great. OnData counts the bytes that
    // really arrive, for answers that announce none.
    curl_easy_setopt(m_Handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_MostBytes));
    curl_easy_setopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_Handle, CURLOPT_QUICK_EXIT, 1L);  // cancelling must not wait for a hanging name look-up
    curl_easy_setopt(m_Handle, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(m_Handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_Handle, CURLOPT_PREREQFUNCTION, &OnConnected);
    curl_easy_setopt(m_Handle, CURLOPT_PREREQDATA, this);
    if (query.body) {
        // The size has to be set before the body: COPYPOSTFIELDS copies at once, and without a
        // size it would stop at the first zero byte.
        curl_easy_setopt(m_Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query.body->size()));
        curl_easy_setopt(m_Handle, CURLOPT_COPYPOSTFIELDS, query.body->data());
    }
    if (curl_multi_add_handle(m_Multi, m_Handle) != CURLM_OK) End("The request could not be started");
}

Transfer::~Transfer() {
    // The handle must leave the multi handle before it is cleaned up. Destroying an unfinished
    // transfer this way is also how it is cancelled.
    curl_multi_remove_handle(m_Multi, m_Handle);
    curl_easy_cleanup(m_Handle);
    curl_slist_free_all(m_Headers);
}

void Transfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
    if (const auto request = m_Request.lock()) request->status = static_cast<int>(status);

    // When OnData refuses a piece, libcurl reports a mere write error, so the flag is looked at
    // before the general case.
    if (m_IsTooLong || result == CURLE_FILESIZE_EXCEEDED) {
        End(fmt::format("The answer is longer than {} bytes", m_MostBytes));
    } else if (result != CURLE_OK) {
        End(curl_easy_strerror(result));
    } else {
        // An empty error means success to End. Status 204 gives 2 and succeeds; 404 gives 4 and
        // becomes "HTTP status 404".
        End(status / 100 == 2 ? "" : fmt::format("HTTP status {}", status));
    }
}

void Transfer::Watch(float seconds) {
    if (IsOver()) return;
    const curl_off_t received = Figure(CURLINFO_SIZE_DOWNLOAD_T);
    if (const curl_off_t expected = Figure(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); expected > 0) {
        m_Request.lock()->progress = std::min(1.0f, static_cast<float>(received) / static_cast<float>(expected));
    }

    const curl_off_t moved = received + Figure(CURLINFO_SIZE_UPLOAD_T);
    // Any byte in either direction starts the quiet time again, so a long upload does not count as
    // silence.
    m_QuietSeconds = moved == m_BytesMoved ? m_QuietSeconds + seconds : 0;
    m_BytesMoved = moved;
    if (!m_IsConnected && m_QuietSeconds >= Web::kCONNECT_SECONDS) {
        End("No connection to the server");
    } else if (m_IsConnected && m_QuietSeconds >= Web::kSTALL_SECONDS) {
        End("The server stopped answering");
    } else if (m_IsConnected && IsTooSlow(seconds, moved)) {
        End("The server is too slow");
    }
}

bool Transfer::IsTooSlow(float seconds, curl_off_t moved) {
    m_PaceSeconds += seconds;
    if (m_PaceSeconds < Web::kSTALL_SECONDS) return false;
    // With 20 seconds at 2048 bytes each, 40960 bytes must move in a stretch. The next stretch
    // starts from the current total, so an early burst earns no credit for later.
    const auto least = static_cast<curl_off_t>(Web::kSTALL_SECONDS * Web::kSLOWEST_BYTES_PER_SECOND);
    const bool isTooSlow = moved - m_PaceStart < least;
    m_PaceSeconds = 0;
    m_PaceStart = moved;
    return isTooSlow;
}

bool Transfer::IsOver() const {
    const auto request = m_Request.lock();
    return !request || request->isDone;
}

size_t Transfer::OnData(char* data, size_t size, size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Subtracting keeps the sum from overflowing, and what is held never passes the limit. With a
    // limit of 10 and 8 held, a piece of 3 is refused whole.
    if (size * count > self.m_MostBytes - self.m_Received.size()) {
        self.m_IsTooLong = true;
        return CURL_WRITEFUNC_ERROR;  // libcurl gives up at once
    }
    self.m_Received.append(data, size * count);
    return size * count;
}

int Transfer::OnConnected(void* transfer, char*, char*, int, int) {
    auto& self = *static_cast<Transfer*>(transfer);
    self.m_IsConnected = true;
    // Time spent connecting must not count towards the stall and pace limits, so both start afresh
    // here.
    self.m_QuietSeconds = 0;
    self.m_PaceSeconds = 0;
    self.m_PaceStart = self.m_BytesMoved;
    return CURL_PREREQFUNC_OK;
}

curl_off_t Transfer::Figure(CURLINFO info) const {
    curl_off_t value = 0;
    curl_easy_getinfo(m_Handle, info, &value);
    return value;
}

void Transfer::End(std::string error) {
    const auto request = m_Request.lock();
    if (!request) return;
    request->isDone = true;
    request->error = std::move(error);
    if (request->error.empty()) {
        request->progress = 1;
        request->body = std::move(m_Received);
    }
    std::string().swap(m_Received);  // a failed answer is not kept either
}

}  // namespace engine
