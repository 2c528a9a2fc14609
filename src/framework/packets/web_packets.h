#pragma once

#include <map>
#include <optional>

#include "framework/packets/based_packet.h"

namespace Kelvarine {

/// Fetches whatever lies at an address: with a GET, or with a POST once it has a form field or a header.
class BytesPacket : public BasedPacket {
public:
    /// The error is empty on success, and the bytes on failure.
    using ResultHandler = std::function<void(const std::string& error, const std::string& bytes)>;

    explicit BytesPacket(ResultHandler resultHandler) : m_Result(std::move(resultHandler)) {}

    void AddParameter(std::string_view key, std::string_view value);
    /// The first value of a key holds.
    void AddHeader(const std::string& key, const std::string& value);

    Routine Execute(Action completion) override;
    void DisposePacket() override;

private:
    struct Form {
        std::string fields;  // URL-encoded
        std::map<std::string, std::string> headers;
    };

    Form& GetForm() { return m_Form ? *m_Form : m_Form.emplace(); }
    WebQuery MakeQuery() const;

    ResultHandler m_Result;
    std::optional<Form> m_Form;
};

/// The same for an answer that is text. Texts are UTF-8 throughout the game, so there is nothing to convert.
class TextPacket final : public BytesPacket {
public:
    using BytesPacket::BytesPacket;
};

}  // namespace Kelvarine
