/*
 * Gathers texts from YAML files into a map by number and writes them out as a list of rows. The
 * map puts the rows in ascending order of id, and `merge` never replaces an entry, which lets
 * earlier folders win.
 */
#include "bake/data/texts.h"

#include <charconv>
#include <map>

#include "bake/source/yaml.h"

namespace bake {
namespace {

// The whole key must be a number that fits an `int`, so `12a` fails. `012` and `12` are the same
// id and clash within a folder.
int ReadId(const Value& text) {
    int id = 0;
    const char* end = text.key.data() + text.key.size();
    const auto read = std::from_chars(text.key.data(), end, id);
    if (read.ec != std::errc{} || read.ptr != end) text.Fail("'" + text.key + "' is not a text id");
    return id;
}

std::map<int, Value> ReadTexts(const Path& folder) {
    std::map<int, Value> texts;
    for (const Path& file : ListFiles(folder, ".yaml")) {
        const Value source = ReadYaml(file);
        for (const Value& text : source.AsMap()) {
            const auto [first, isNew] = texts.emplace(ReadId(text), text);
            if (!isNew) text.Fail("the text " + text.key + " is already defined at " + first->second.where.ToString());
        }
    }
    return texts;
}

}  // namespace

Value ReadTextTable(const std::vector<Path>& folders) {
    std::map<int, Value> texts;
    for (const Path& folder : folders) texts.merge(ReadTexts(folder));

    Value table = Value::List();
    for (const auto& [id, text] : texts) {
        // Other keys are refused, and `At` below asks for both languages.
        text.AllowOnly("en ko");
        Value& row = table.items.emplace_back(Value::Map());
        row.Set("INDEX", Value::Number(id));
        Value& script = row.Set("SCRIPT", Value::Map());
        script.Set("KOREAN", Value::Text(text.At("ko").AsText()));
        script.Set("ENGLISH", Value::Text(text.At("en").AsText()));
    }
    return table;
}

}  // namespace bake
