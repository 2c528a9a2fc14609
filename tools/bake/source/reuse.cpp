/*
 * Lets one piece of content be built from another, by merging maps and by filling in parameters.
 * Substitute rewrites a tree in place; it leans on ReadMention to find a parameter in a text and
 * on Argument to look it up. An unknown name is reported at the value that used it, not at the
 * parameters.
 */
#include "bake/source/reuse.h"

#include <algorithm>
#include <cctype>

namespace bake {
namespace {

/// A parameter named in a text, which ends just before `end`.
struct Mention {
    std::string name;
    size_t end = 0;
};

std::optional<Mention> ReadMention(const std::string& text, size_t dollar) {
    if (text[dollar] != '$') return std::nullopt;
    size_t end = dollar + 1;
    // Reading one past the last letter gives a null character in a std::string, so a lone dollar
    // at the end is simply no mention.
    if (text[end] == '{') {
        const size_t close = text.find('}', end);
        if (close == std::string::npos) return std::nullopt;
        // For "${pitch}s" the name is "pitch" and the end is 8, the index of the "s".
        return Mention{text.substr(end + 1, close - end - 1), close + 1};
    }
    if (!std::isalpha(static_cast<unsigned char>(text[end]))) return std::nullopt;
    while (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_') ++end;
    return Mention{text.substr(dollar + 1, end - dollar - 1), end};
}

const Value& Argument(const Value& parameters, const std::string& name, const Value& user) {
    const auto argument = std::ranges::find(parameters.items, name, &Value::key);
    if (argument == parameters.items.end()) user.Fail("unknown parameter '$" + name + "'");
    return *argument;
}

std::string Interpolate(const std::string& text, const Value& parameters, const Value& user) {
    std::string result;
    for (size_t i = 0; i < text.size();) {
        if (const auto mention = ReadMention(text, i)) {
            result += Argument(parameters, mention->name, user).AsText();
            i = mention->end;
        } else {
            result += text[i];
            // "$$name" becomes "$name": both dollars are passed at once, so the second cannot
            // start a mention.
            i += text.compare(i, 2, "$$") == 0 ? 2 : 1;
        }
    }
    return result;
}

}  // namespace

void Merge(Value& base, const Value& patch) {
    for (const Value& member : patch.AsMap()) {
        Value* old = base.Find(member.key);
        if (member.IsNull()) {
            // Removing an absent key does nothing, so a patch may clear what the base never had.
            base.Take(member.key);
        } else if (old && old->IsMap() && member.IsMap()) {
            Merge(*old, member);
        } else {
            base.Set(member.key, member);
        }
    }
}

void Overwrite(Value& parameters, const Value* arguments) {
    if (!arguments) return;
    for (const Value& argument : arguments->AsMap()) parameters.Set(argument.key, argument);
}

void Substitute(Value& value, const Value& parameters) {
    if (value.key.find('$') != std::string::npos) value.key = Interpolate(value.key, parameters, value);
    // The children come before the value itself, so an argument put in below is not searched for
    // parameters again.
    for (Value& item : value.items) Substitute(item, parameters);
    if (value.text.find('$') == std::string::npos) return;

    if (const auto mention = ReadMention(value.text, 0); mention && mention->end == value.text.size()) {
        Value argument = Argument(parameters, mention->name, value);
        // The member keeps its own key, not the parameter's name. The argument's location comes
        // along, so a mistake in it points to where it was written.
        argument.key = value.key;
        value = std::move(argument);
    } else {
        // The kind stays, so a plain text such as "1$n" can still become a number.
        value.text = Interpolate(value.text, parameters, value);
    }
}

}  // namespace bake
