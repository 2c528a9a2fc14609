#include "engine/core/encoding.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace engine {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[16];
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("this system's OpenSSL offers no MD5");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // OpenSSL reads "=" as a zero wherever it stands, so the padding is checked and cut off here.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (text.size() % 4 != 0 || text.find('=') < text.size() - padding) return {};

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size())) != std::ssize(bytes)) return {};
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace engine
