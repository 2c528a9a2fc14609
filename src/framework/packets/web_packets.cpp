/*
 * Turns the path and the optional form into a query, lets Transfer run it, and then calls the
 * result handler before the completion.
 */
#include "framework/packets/web_packets.h"

#include "engine/web/web.h"

namespace Kelvarine {

void BytesPacket::AddParameter(std::string_view key, std::string_view value) {
    std::string& fields = GetForm().fields;
    // a=1 followed by b=2 gives a=1&b=2. Escaping keeps a & inside a value from starting a new
    // field.
    fields += (fields.empty() ? "" : "&") + EscapeUrl(key) + "=" + EscapeUrl(value);
}

void BytesPacket::AddHeader(const std::string& key, const std::string& value) {
    GetForm().headers.emplace(key, value);
}

Routine BytesPacket::Execute(Action completion) {
    std::shared_ptr<const WebRequest> answer;
    co_await Transfer(MakeQuery(), answer);
    // Copied because the handler may dispose of the packet, which clears m_Result. A disposed
    // packet has no handler left, yet still completes, or the queue would stall.
    if (const ResultHandler result = m_Result) result(answer->error, answer->body);
    completion();
}

void BytesPacket::DisposePacket() {
    BasedPacket::DisposePacket();
    m_Result = nullptr;
    m_Form.reset();
}

WebQuery BytesPacket::MakeQuery() const {
    WebQuery query{m_Path};
    if (m_Form) {
        query.body = m_Form->fields;
        for (const auto& [key, value] : m_Form->headers) query.headers.push_back(key + ": " + value);
    }
    return query;
}

}  // namespace Kelvarine
