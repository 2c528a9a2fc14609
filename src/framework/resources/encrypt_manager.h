#pragma once

#include <string>
#include <string_view>

#include "framework/core/singleton.h"

namespace Kelvarine {

/// The encodings of stored texts and their keys. Despite the name, none of them keeps a secret.
class EncryptManager final : public SingletonObject<EncryptManager> {
public:
    enum class kTYPE { None, Base64, MD5 };

    std::string EncryptBase64(std::string_view text) const;
    /// Throws `std::invalid_argument` when the text is not Base64.
    std::string DecryptBase64(std::string_view text) const;

    /// 32 lower-case hexadecimal digits.
    std::string EncryptMD5(std::string_view text) const;
    /// The hash may be in either case.
    bool IsVerifyMD5(std::string_view text, std::string_view hash) const;
};

}  // namespace Kelvarine
