#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/record.h"
#include "framework/resources/encrypt_manager.h"
#include "framework/util/text_or_member.h"

namespace Kelvarine {

/// The device's key-value store. A key is a text, an enumeration member, or the class of a record.
///
/// Of the encodings only Base64 changes what is stored. Loading as Base64 a text that is not throws
/// `std::invalid_argument`.
class PreferenceManager final : public SingletonObject<PreferenceManager> {
public:
    using kTYPE = EncryptManager::kTYPE;

    bool HasKey(TextOrMember key) const;
    void SaveString(TextOrMember key, std::string_view value);
    std::string LoadString(TextOrMember key, std::string_view defaultValue = {}) const;
    void SaveInt(TextOrMember key, int value);
    int LoadInt(TextOrMember key, int defaultValue = 0) const;

    void Save(TextOrMember key, std::string_view json, kTYPE encryptType = kTYPE::None);
    /// "{}" when nothing is stored.
    std::string Load(TextOrMember key, kTYPE encryptType = kTYPE::None) const;

    /// The key is the class's own name, so renaming the class loses what players have stored.
    template <Record T>
    void Save(const T& record, kTYPE encryptType = kTYPE::None) {
        Save(KeyOf(typeid(T)), ToJson(record).Dump(), encryptType);
    }

    /// Whatever is not stored, or is not JSON, keeps its default.
    template <Record T>
    T Load(kTYPE encryptType = kTYPE::None) const {
        T record;
        FromJson(Json::Parse(Load(KeyOf(typeid(T)), encryptType)).value_or(Json()), record);
        return record;
    }

    template <Record T>
    bool HasKey() const {
        return HasKey(KeyOf(typeid(T)));
    }

private:
    static std::string KeyOf(const std::type_info& type);
};

}  // namespace Kelvarine
