/*
 * Forwards plain reads and writes to the engine's preferences and builds the JSON functions on
 * them: Save encodes and then calls SaveString, Load calls LoadString and then decodes. The
 * encoding is not stored with the value, so a key must be loaded with the same type it was saved
 * with.
 */
#include "framework/resources/preference_manager.h"

#include <boost/core/demangle.hpp>

#include "engine/storage/preferences.h"

namespace Kelvarine {

bool PreferenceManager::HasKey(TextOrMember key) const {
    return Preferences::Get().HasKey(key);
}

void PreferenceManager::SaveString(TextOrMember key, std::string_view value) {
    Preferences::Get().SetString(key, value);
}

std::string PreferenceManager::LoadString(TextOrMember key, std::string_view defaultValue) const {
    return Preferences::Get().GetString(key, defaultValue);
}

void PreferenceManager::SaveInt(TextOrMember key, int value) {
    Preferences::Get().SetInt(key, value);
}

int PreferenceManager::LoadInt(TextOrMember key, int defaultValue) const {
    return Preferences::Get().GetInt(key, defaultValue);
}

void PreferenceManager::Save(TextOrMember key, std::string_view json, kTYPE encryptType) {
    // Both branches become a std::string_view; the encoded temporary lives until the call ends, so
    // this must stay one expression.
    SaveString(key, encryptType == kTYPE::Base64 ? EncryptManager::Instance().EncryptBase64(json) : json);
}

std::string PreferenceManager::Load(TextOrMember key, kTYPE encryptType) const {
    const std::string stored = LoadString(key);
    // Tested before decoding, so a stored empty text reads as "{}" too.
    if (stored.empty()) return "{}";
    return encryptType == kTYPE::Base64 ? EncryptManager::Instance().DecryptBase64(stored) : stored;
}

std::string PreferenceManager::KeyOf(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // "Kelvarine::Foo" has its last colon at 10, so the key is "Foo"; classes that differ only in
    // namespace share a key.
    const size_t scope = name.rfind(':');
    return scope == std::string::npos ? name : name.substr(scope + 1);
}

}  // namespace Kelvarine
