#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/source/mistake.h"

namespace bake {

/// A piece of a YAML source. It keeps the order of its keys, and remembers where it was written however often it is
/// merged or copied, so that a mistake is reported at the line that made it.
struct Value {
    enum class kKIND { Null, Plain, Quoted, List, Map };

    kKIND kind = kKIND::Null;
    std::string text;          // of a scalar
    std::vector<Value> items;  // of a list, or the members of a map
    std::string key;           // of a member
    Location where;

    static Value Text(std::string text, Location where = {});
    static Value Number(long long number);
    static Value List(std::vector<Value> items = {}, Location where = {});
    static Value Map(Location where = {});

    bool IsNull() const { return kind == kKIND::Null; }
    bool IsScalar() const { return kind == kKIND::Plain || kind == kKIND::Quoted; }
    bool IsList() const { return kind == kKIND::List; }
    bool IsMap() const { return kind == kKIND::Map; }

    /// The member of that name. One that is null counts as absent.
    const Value* Find(std::string_view name) const;
    Value* Find(std::string_view name);
    /// The member of that name, which must be there.
    const Value& At(std::string_view name) const;
    /// Replaces the member in its place, or appends it.
    Value& Set(std::string name, Value value);
    std::optional<Value> Take(std::string_view name);

    // Each of these reports a value of another kind as a mistake.
    const std::string& AsText() const;
    const std::vector<Value>& AsList() const;
    const std::vector<Value>& AsMap() const;
    bool AsBool() const;
    /// A number, or arithmetic on numbers: `+ - * / %` and brackets.
    double AsNumber() const;
    int AsInt() const;
    /// A list of exactly `count` numbers, or of any length when `count` is 0.
    std::vector<double> AsNumbers(size_t count = 0) const;

    // An optional member.
    double NumberOr(std::string_view name, double fallback) const;
    int IntOr(std::string_view name, int fallback) const;
    std::string TextOr(std::string_view name, std::string_view fallback) const;
    bool Flag(std::string_view name) const;

    /// Reports a member that is not among the space-separated `names`.
    void AllowOnly(std::string_view names) const;

    [[noreturn]] void Fail(const std::string& what) const { throw Mistake(where, what); }
};

}  // namespace bake
