#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/table_check.h"

namespace game::content_checks {

struct Text {
    std::string english;
    std::string korean;
};
using TextTable = std::map<int, Text>;

/// The tables and texts as the bake wrote them for the player, without the tests' own content laid over them.
struct ShippedContent : RuleTables {
    static const ShippedContent& Get();
    static std::string GetResourceFolder();

    /// What the game's own check of the tables finds wrong with them.
    std::vector<std::string> faults;
    TextTable serverTexts;
    TextTable localTexts;
};

/// The rows whose field `key` equals `value`.
template <class T, class Key, class Value>
std::vector<T> Select(std::vector<T> rows, Key key, const Value& value) {
    std::erase_if(rows, [&](const T& row) { return row.*key != value; });
    return rows;
}

template <class T>
bool IsOneOf(T value, std::initializer_list<T> values) {
    return std::ranges::find(values, value) != values.end();
}

}  // namespace game::content_checks
