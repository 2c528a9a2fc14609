/*
 * Turns YAML text into trees of Value, one for each document that is not null. yaml-cpp parses the
 * whole text first; Convert and ConvertMap then walk its nodes, calling each other for what is
 * nested. `start` goes down with them, so that a value can name its line in the file.
 */
#include "bake/source/yaml.h"

#include <set>

#include <yaml-cpp/yaml.h>

namespace bake {
namespace {

Location Locate(const YAML::Mark& mark, const Location& start) {
    return {start.file, start.line + mark.line};
}

Value Convert(const YAML::Node& node, const Location& start);

void MergeAnchor(Value& map, const Value& anchor) {
    if (anchor.IsList()) {
        for (const Value& one : anchor.items) MergeAnchor(map, one);
        return;
    }
    for (const Value& member : anchor.AsMap()) {
        // A key already present stays, so in a list of anchors the earlier one wins.
        if (!map.Find(member.key)) map.Set(member.key, member);
    }
}

Value ConvertMap(const YAML::Node& node, const Location& start) {
    Value map = Value::Map(Locate(node.Mark(), start));
    // Holds only the keys spelled out in this map, so one that also comes from an anchor is no
    // repetition.
    std::set<std::string> written;
    for (const auto& pair : node) {
        const Value key = Convert(pair.first, start);
        if (!written.insert(key.AsText()).second) key.Fail("the key '" + key.text + "' is repeated");
        Value member = Convert(pair.second, start);
        member.where = key.where;
        if (key.text == "<<") {
            MergeAnchor(map, member);
        } else {
            map.Set(key.text, std::move(member));
        }
    }
    return map;
}

Value Convert(const YAML::Node& node, const Location& start) {
    if (node.IsMap()) return ConvertMap(node, start);

    Value value{.where = Locate(node.Mark(), start)};
    if (node.IsSequence()) {
        value.kind = Value::kKIND::List;
        for (const auto& item : node) value.items.push_back(Convert(item, start));
    } else if (node.IsScalar()) {
        // yaml-cpp tags a plain scalar `?` and a quoted one `!`: 5 becomes Plain, "5" Quoted.
        value.kind = node.Tag() == "?" ? Value::kKIND::Plain : Value::kKIND::Quoted;
        value.text = node.Scalar();
    }
    return value;
}

}  // namespace

std::vector<Value> ParseYaml(const std::string& text, const Location& start) {
    std::vector<Value> documents;
    try {
        for (const YAML::Node& node : YAML::LoadAll(text)) {
            if (!node.IsNull()) documents.push_back(Convert(node, start));
        }
    } catch (const YAML::Exception& error) {
        throw Mistake(Locate(error.mark, start), error.msg);
    }
    return documents;
}

std::vector<Value> ReadYamlDocuments(const Path& file) {
    return ParseYaml(ReadFile(file), {file, 1});
}

Value ReadYaml(const Path& file) {
    std::vector<Value> documents = ReadYamlDocuments(file);
    if (documents.size() > 1) documents[1].Fail("this file may hold only one document");
    return documents.empty() ? Value{.where = {file}} : std::move(documents.front());
}

}  // namespace bake
