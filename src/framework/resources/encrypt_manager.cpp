/*
 * Wraps the engine's Base64 and MD5 functions for stored texts; a text that fails to decode raises
 * an exception, and a hash is checked by computing it again and comparing.
 */
#include "framework/resources/encrypt_manager.h"

#include <stdexcept>

#include "engine/core/encoding.h"
#include "framework/util/text_extension.h"

namespace Kelvarine {

std::string EncryptManager::EncryptBase64(std::string_view text) const {
    return ToBase64(text);
}

std::string EncryptManager::DecryptBase64(std::string_view text) const {
    if (auto bytes = FromBase64(text)) return std::move(*bytes);
    throw std::invalid_argument("the text is not Base64");
}

std::string EncryptManager::EncryptMD5(std::string_view text) const {
    return Md5Hex(text);
}

bool EncryptManager::IsVerifyMD5(std::string_view text, std::string_view hash) const {
    // Only the given hash needs lowering, since EncryptMD5 already yields lower-case digits.
    return EncryptMD5(text) == TextExtension::ToLower(hash);
}

}  // namespace Kelvarine
