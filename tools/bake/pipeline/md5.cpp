/*
 * Hashes the bytes with a single OpenSSL call and spells each byte of the digest as two digits, so
 * that 10 becomes `0a`.
 */
#include "bake/pipeline/md5.h"

#include <stdexcept>

#include <fmt/core.h>
#include <openssl/evp.h>

namespace bake {

std::string Md5(std::string_view bytes) {
    unsigned char digest[16];
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    std::string hex;
    for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace bake
