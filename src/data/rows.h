#pragma once

#include <memory>
#include <vector>

namespace game {

/// A record that several owners hold live: a table row, one of the player's rows, an entry of the run. It keeps its
/// address when its list grows or is sorted, and outlives a list that is replaced. A query that finds none gives null.
template <class T>
using Row = std::shared_ptr<T>;

/// A list of rows, none of them null.
template <class T>
using Rows = std::vector<Row<T>>;

/// The first row that `matches`, or null.
template <class T, class Predicate>
Row<T> FindRow(const Rows<T>& rows, Predicate matches) {
    for (const Row<T>& row : rows) {
        if (matches(*row)) return row;
    }
    return nullptr;
}

/// The first row whose field `key` equals `value`, or null.
template <class T, class Key, class Value>
Row<T> FindRow(const Rows<T>& rows, Key key, const Value& value) {
    return FindRow(rows, [&](const T& row) { return row.*key == value; });
}

/// Every row that `matches`, in order.
template <class T, class Predicate>
Rows<T> SelectRows(const Rows<T>& rows, Predicate matches) {
    Rows<T> selected;
    for (const Row<T>& row : rows) {
        if (matches(*row)) selected.push_back(row);
    }
    return selected;
}

/// Every row whose field `key` equals `value`, in order.
template <class T, class Key, class Value>
Rows<T> SelectRows(const Rows<T>& rows, Key key, const Value& value) {
    return SelectRows(rows, [&](const T& row) { return row.*key == value; });
}

/// Appends a copy of `record` as a new row.
template <class T>
Row<T> AddRow(Rows<T>& rows, const T& record) {
    return rows.emplace_back(std::make_shared<T>(record));
}

/// The first row whose field `key` equals `value`; a default one with that key is appended when there is none.
template <class T, class Key, class Value>
Row<T> FindOrAddRow(Rows<T>& rows, Key key, const Value& value) {
    if (Row<T> row = FindRow(rows, key, value)) return row;
    Row<T> row = AddRow(rows, T{});
    (*row).*key = value;
    return row;
}

}  // namespace game
