/*
 * Turns a Value tree into JSON text by appending to one string. Write walks the tree recursively
 * and decides how each scalar is spelled: quoted ones stay strings, and plain ones are tried as a
 * boolean, then through SpellNumber, before they fall back to a string.
 */
#include "bake/source/json.h"

#include <charconv>

#include <fmt/core.h>

namespace bake {
namespace {

/// The JSON spelling of a decimal number. Digits with a leading zero ("007") are a name, not a number.
std::optional<std::string> SpellNumber(std::string_view text) {
    // Keeps out words such as "inf" and "nan", which from_chars would read as numbers but JSON
    // does not have.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    // Neither from_chars nor JSON takes a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* end = text.data() + text.size();

    long long whole = 0;
    // A whole number too large for long long fails here and is read as a real one below.
    if (const auto read = std::from_chars(text.data(), end, whole); read.ptr == end && read.ec == std::errc{}) {
        if (text.size() > 1 && text.starts_with('0')) return std::nullopt;
        return std::to_string(whole);
    }
    double real = 0;
    if (const auto read = std::from_chars(text.data(), end, real); read.ptr != end || read.ec != std::errc{}) {
        return std::nullopt;
    }
    const std::string spelled = fmt::format("{}", real);
    // Keeps a real number recognizable as one: 2.0 may be formatted as "2" and gets its ".0" back.
    return spelled.find_first_of(".e") == std::string::npos ? spelled + ".0" : spelled;
}

void WriteString(std::string& json, const std::string& text) {
    json += '"';
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') {
            json += {'\\', letter};
        } else if (letter == '\n') {
            json += "\\n";
        } else if (static_cast<unsigned char>(letter) < ' ') {
            json += fmt::format("\\u{:04x}", int{letter});
        } else {
            json += letter;
        }
    }
    json += '"';
}

void Write(std::string& json, const Value& value) {
    if (value.IsNull()) {
        json += "null";
    } else if (!value.IsScalar()) {
        json += value.IsMap() ? '{' : '[';
        for (const Value& item : value.items) {
            // Only the first item, known by its address, goes without a comma before it.
            if (&item != value.items.data()) json += ',';
            if (value.IsMap()) {
                WriteString(json, item.key);
                json += ':';
            }
            Write(json, item);
        }
        json += value.IsMap() ? '}' : ']';
    } else if (value.kind == Value::kKIND::Quoted) {
        // A quoted "12" or "true" stays a string.
        WriteString(json, value.text);
    } else if (value.text == "true" || value.text == "false") {
        json += value.text;
    } else if (const auto number = SpellNumber(value.text)) {
        json += *number;
    } else {
        WriteString(json, value.text);
    }
}

}  // namespace

std::string ToJson(const Value& value) {
    std::string json;
    Write(json, value);
    return json;
}

}  // namespace bake
