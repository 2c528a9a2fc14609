/*
 * Carries one request from sending to outcome, looking at it once a frame and stopping once the
 * packet is disposed.
 */
#include "framework/packets/based_packet.h"

#include "engine/web/web.h"

namespace Kelvarine {

void BasedPacket::InvokeProgress(float progress) const {
    // A copy, as the handler may dispose of the packet.
    if (const ProgressHandler handler = m_OnProgress) handler(progress);
}

void BasedPacket::DisposePacket() {
    m_OnProgress = nullptr;
    m_IsDisposed = true;
}

Routine BasedPacket::Transfer(WebQuery query, std::shared_ptr<const WebRequest>& answer) {
    if (m_MostBytes) query.mostBytes = *m_MostBytes;
    // A packet disposed beforehand sends nothing and falls through to the error below.
    if (!m_IsDisposed) answer = Web::Get().Send(std::move(query));
    while (!m_IsDisposed) {
        InvokeProgress(answer->progress);
        if (answer->isDone) co_return;
        co_await NextFrame{};
    }
    // Fills `answer` on this path too, so callers can read it without a null check.
    answer = std::make_shared<WebRequest>(WebRequest{.isDone = true, .error = "Given up"});
}

}  // namespace Kelvarine
