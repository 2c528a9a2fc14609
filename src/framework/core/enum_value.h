#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/enums.h"
#include "framework/core/kelvarine.h"

namespace Kelvarine {

/// A member of any described enumeration, carried by its name: the form in which screens are told things.
class EnumValue {
public:
    constexpr EnumValue(Enum auto value) : m_Name(EnumName(value)) {}

    constexpr std::string_view Name() const { return m_Name; }

    /// The member of E with the same name. If there is none, the sender has made a mistake, and this throws.
    template <Enum E>
    E As() const {
        if (const auto member = EnumFromName<E>(m_Name)) return *member;
        throw std::invalid_argument("no enumeration member is named \"" + std::string(m_Name) + '"');
    }

private:
    std::string_view m_Name;
};

}  // namespace Kelvarine
