/*
 * Gives checked access to the parsed content tree. Scalars stay as text until a caller asks for a
 * type, and each conversion that fails goes through Fail, which throws with the value's own
 * location. The lookups with a fallback are built on Find, so a member that is absent or null
 * takes the fallback, while one of the wrong type is still a mistake.
 */
#include "bake/source/value.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bake/source/arithmetic.h"

namespace bake {

Value Value::Text(std::string text, Location where) {
    return {.kind = kKIND::Quoted, .text = std::move(text), .where = std::move(where)};
}

Value Value::Number(long long number) {
    // Plain rather than quoted, so that ToJson writes it as a number.
    return {.kind = kKIND::Plain, .text = std::to_string(number)};
}

Value Value::List(std::vector<Value> items, Location where) {
    return {.kind = kKIND::List, .items = std::move(items), .where = std::move(where)};
}

Value Value::Map(Location where) {
    return {.kind = kKIND::Map, .where = std::move(where)};
}

const Value* Value::Find(std::string_view name) const {
    const auto member = std::ranges::find(items, name, &Value::key);
    return !IsMap() || member == items.end() || member->IsNull() ? nullptr : &*member;
}

Value* Value::Find(std::string_view name) {
    // as_const picks the other overload; without it this would call itself forever.
    return const_cast<Value*>(std::as_const(*this).Find(name));
}

const Value& Value::At(std::string_view name) const {
    const Value* member = Find(name);
    if (!member) Fail("'" + std::string(name) + "' is missing");
    return *member;
}

Value& Value::Set(std::string name, Value value) {
    value.key = std::move(name);
    // Searches the items directly because Find hides null members; a null one is replaced here
    // instead of getting a twin with the same key.
    const auto member = std::ranges::find(items, value.key, &Value::key);
    return member == items.end() ? items.emplace_back(std::move(value)) : *member = std::move(value);
}

std::optional<Value> Value::Take(std::string_view name) {
    const auto member = std::ranges::find(items, name, &Value::key);
    if (!IsMap() || member == items.end()) return std::nullopt;
    Value taken = std::move(*member);
    items.erase(member);
    // A null member has been removed by now, but is reported as absent, as Find does.
    if (taken.IsNull()) return std::nullopt;
    return taken;
}

const std::string& Value::AsText() const {
    if (!IsScalar()) Fail("expected a word or a text (one that starts with # needs quotes)");
    return text;
}

const std::vector<Value>& Value::AsList() const {
    if (!IsList()) Fail("expected a list");
    return items;
}

const std::vector<Value>& Value::AsMap() const {
    // A null passes as an empty map, so a key with nothing after it is allowed.
    if (!IsMap() && !IsNull()) Fail("expected keys with values");
    return items;
}

bool Value::AsBool() const {
    // Looks only at the text, so a quoted "true" counts too, and a list or map fails because its
    // text is empty.
    if (text != "true" && text != "false") Fail("expected true or false");
    return text == "true";
}

double Value::AsNumber() const {
    const std::optional<double> number = Evaluate(text);
    if (!number) Fail(IsScalar() ? "'" + text + "' is not a number" : "expected a number");
    return *number;
}

int Value::AsInt() const {
    // Rounds to the nearest, with halves going up: 2.5 becomes 3 and -2.5 becomes -2.
    return static_cast<int>(std::floor(AsNumber() + 0.5));
}

std::vector<double> Value::AsNumbers(size_t count) const {
    if (count > 0 && (!IsList() || items.size() != count)) {
        Fail("expected a list of " + std::to_string(count) + " numbers");
    }
    std::vector<double> numbers;
    // With a `count` of 0 it is AsList that refuses anything but a list.
    for (const Value& item : AsList()) numbers.push_back(item.AsNumber());
    return numbers;
}

double Value::NumberOr(std::string_view name, double fallback) const {
    const Value* member = Find(name);
    return member ? member->AsNumber() : fallback;
}

int Value::IntOr(std::string_view name, int fallback) const {
    const Value* member = Find(name);
    return member ? member->AsInt() : fallback;
}

std::string Value::TextOr(std::string_view name, std::string_view fallback) const {
    const Value* member = Find(name);
    return member ? member->AsText() : std::string(fallback);
}

bool Value::Flag(std::string_view name) const {
    const Value* member = Find(name);
    return member && member->AsBool();
}

void Value::AllowOnly(std::string_view names) const {
    // The spaces around both sides make whole words match: "at" is not found inside "attack".
    const std::string allowed = " " + std::string(names) + " ";
    for (const Value& member : AsMap()) {
        if (allowed.find(" " + member.key + " ") == std::string::npos) member.Fail("unknown key '" + member.key + "'");
    }
}

}  // namespace bake
