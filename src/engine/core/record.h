#pragma once

#include <limits>
#include <memory>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "engine/core/enums.h"
#include "engine/core/json.h"

namespace engine {

/// A plain struct whose fields BOOST_DESCRIBE_STRUCT lists. The field names are its JSON keys.
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept List = !std::same_as<T, std::string> && requires(T list) {
    list.emplace_back();
};

template <class T>
concept SharedPointer = std::same_as<T, std::shared_ptr<typename T::element_type>>;

/// Calls `visit(name, field)` for every field of a record, those of its bases first.
template <class T, class Visit>
void ForEachField(T& record, Visit&& visit) {
    using namespace boost::describe;
    [&]<template <class...> class Fields, class... Field>(Fields<Field...>) {
        (visit(std::string_view(Field::name), record.*Field::pointer), ...);
    }(describe_members<std::remove_const_t<T>, mod_any_access | mod_inherited>{});
}

/// Enumerations are written as their numbers.
template <class T>
Json ToJson(const T& value) {
    if constexpr (Enum<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (SharedPointer<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (List<T>) {
        Json::Array items;
        for (const auto& item : value) items.push_back(ToJson(item));
        return items;
    } else if constexpr (Record<T>) {
        Json::Object members;
        ForEachField(value,
                     [&](std::string_view name, const auto& field) { members.emplace_back(name, ToJson(field)); });
        return members;
    } else {
        return value;
    }
}

/// Reads as much as fits, and says whether `json` was of the right kind at all. A field that is missing, of the wrong
/// type or out of range keeps its value; such an item is left out of its list. Enumerations read numbers and names.
template <class T>
bool FromJson(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        if (!json.IsBool()) return false;
        value = json.AsBool();
    } else if constexpr (std::integral<T>) {
        const auto number = json.ToInteger();
        if (!number || !std::in_range<T>(*number)) return false;
        value = static_cast<T>(*number);
    } else if constexpr (std::floating_point<T>) {
        constexpr double kLIMIT = std::numeric_limits<T>::max();
        if (!json.IsNumber() || json.AsDouble() > kLIMIT || json.AsDouble() < -kLIMIT) return false;
        value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.IsString()) return false;
        value = json.AsString();
    } else if constexpr (Enum<T>) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            if (const auto member = EnumFromName<T>(json.AsString())) return value = *member, true;
        }
        std::underlying_type_t<T> number{};
        if (!FromJson(json, number)) return false;
        value = static_cast<T>(number);
    } else if constexpr (SharedPointer<T>) {
        auto row = std::make_shared<std::remove_const_t<typename T::element_type>>();
        if (!FromJson(json, *row)) return false;
        value = std::move(row);
    } else if constexpr (List<T>) {
        if (!json.IsArray()) return false;
        value.clear();
        for (const Json& item : json.Items()) {
            if (!FromJson(item, value.emplace_back())) value.pop_back();
        }
    } else {
        if (!json.IsObject()) return false;
        ForEachField(value, [&](std::string_view name, auto& field) {
            if (const Json* member = json.Find(name)) FromJson(*member, field);
        });
    }
    return true;
}

}  // namespace engine
