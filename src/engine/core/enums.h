#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

namespace engine {

template <class E>
concept Enum = std::is_enum_v<E>;

template <Enum E>
struct EnumMember {
    E value;
    std::string_view name;
};

/// The members of an enumeration that BOOST_DESCRIBE_ENUM or BOOST_DESCRIBE_NESTED_ENUM lists, in that order.
template <Enum E>
inline constexpr auto kMEMBERS_OF = []<template <class...> class List, class... Member>(List<Member...>) {
    return std::array{EnumMember<E>{Member::value, Member::name}...};
}(boost::describe::describe_enumerators<E>{});

/// Empty for a value that is no member.
template <Enum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& member : kMEMBERS_OF<E>) {
        if (member.value == value) return member.name;
    }
    return {};
}

template <Enum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& member : kMEMBERS_OF<E>) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace engine
