#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/web/web.h"

namespace engine {

/// One HTTP exchange: a libcurl handle that runs on a multi handle for as long as this object lives.
class Transfer {
public:
    Transfer(CURLM* multi, const WebQuery& query, std::weak_ptr<WebRequest> request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// libcurl is through with the handle.
    void Finish(CURLcode result);

    /// Publishes the progress and counts `seconds` towards the time-outs.
    void Watch(float seconds);

    /// Answered, failed, or dropped by whoever asked.
    bool IsOver() const;

    CURL* Handle() const { return m_Handle; }

private:
    static size_t OnData(char* data, size_t size, size_t count, void* transfer);
    static int OnConnected(void* transfer, char*, char*, int, int);

    curl_off_t Figure(CURLINFO info) const;
    bool IsTooSlow(float seconds, curl_off_t moved);
    void End(std::string error);

    CURLM* m_Multi;
    CURL* m_Handle;
    curl_slist* m_Headers = nullptr;
    std::weak_ptr<WebRequest> m_Request;
    std::string m_Received;
    std::size_t m_MostBytes;
    bool m_IsTooLong = false;
    bool m_IsConnected = false;
    curl_off_t m_BytesMoved = 0;
    float m_QuietSeconds = 0;
    // The stretch of time over which the pace is measured, and what had moved when it began.
    float m_PaceSeconds = 0;
    curl_off_t m_PaceStart = 0;
};

}  // namespace engine
