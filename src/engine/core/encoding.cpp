/*
 * Wraps OpenSSL's MD5 and Base64 for strings and streams. Both digests end in the same formatting,
 * so a file and its bytes in memory give equal text. A missing MD5 throws, whereas unreadable or
 * malformed input returns nothing.
 */
#include "engine/core/encoding.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/core/files.h"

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

std::optional<std::string> Md5Hex(std::FILE* stream) {
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)) {
        throw std::runtime_error("this system's OpenSSL offers no MD5");
    }
    const auto add = [&](std::string_view piece) { EVP_DigestUpdate(context.get(), piece.data(), piece.size()); };
    if (!ReadInPieces(stream, add)) return std::nullopt;
    unsigned char digest[16];
    EVP_DigestFinal_ex(context.get(), digest, nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(std::string_view bytes) {
    // Every started group of 3 bytes takes 4 characters: 4 bytes need 8. OpenSSL's closing zero
    // falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // OpenSSL reads "=" as a zero wherever it stands, so the padding is checked and cut off here.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "QQ==" passes, its first "=" being at 4 - 2 = 2; "Q=Q=" fails, with one at 1, before 3.
    // Without any "=", find gives npos, which is never smaller.
    if (text.size() % 4 != 0 || text.find('=') < text.size() - padding) return {};

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size())) != std::ssize(bytes)) return {};
    // OpenSSL counts padding as decoded zeros, so "QQ==" yields 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace engine
