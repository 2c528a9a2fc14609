/*
 * Reads folders of YAML documents and flattens the concrete ones into plain trees. The constructor
 * files each document under an id; after that the documents are only read, and `ResolveAll` works
 * on copies. `Instantiate` fills in a document's parameters and hands it to `Resolve`, which lays
 * it over its base and calls `Instantiate` again for each `extends` it meets, in the node itself
 * or in its children. `m_InProgress` is the stack of ids between those two and is what ends a
 * circle.
 */
#include "bake/data/template_set.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "bake/source/arithmetic.h"
#include "bake/source/reuse.h"
#include "bake/source/yaml.h"

namespace bake {
namespace {

// The cast matters, as `isupper` is undefined for a negative `char`. An empty name counts as not
// capitalised, since `name[0]` is then the terminating zero.
bool IsCapitalised(const std::string& name) {
    return std::isupper(static_cast<unsigned char>(name[0]));
}

/// Unlike `Find`, this counts a null member: a parameter whose default is "leave the key out".
bool Has(const Value& map, const std::string& key) {
    return std::ranges::count(map.items, key, &Value::key) > 0;
}

// Only members of maps are dropped; a null that is an entry of a list stays.
void DropNulls(Value& value) {
    if (value.IsMap()) std::erase_if(value.items, [](const Value& member) { return member.IsNull(); });
    for (Value& item : value.items) DropNulls(item);
}

/// Replaces each unquoted sum, such as `200 / 2 - 8`, by its value. The spaces tell it from a name.
void WorkOutSums(Value& value) {
    // Inner values come first. Quoted text is not `Plain`, so it keeps its spaces and signs, and
    // plain text that `Evaluate` gives no number for is left as it is.
    for (Value& item : value.items) WorkOutSums(item);
    if (value.kind != Value::kKIND::Plain || value.text.find(' ') == std::string::npos) return;
    if (const auto number = Evaluate(value.text)) value.text = fmt::format("{:.7g}", *number);
}

/// Turns a component that is written as several sets of fields into one, in which the later sets win.
void MergeFieldSets(Value& component) {
    Value fields = Value::Map();
    for (const Value& set : component.items) {
        if (!set.IsMap()) set.Fail("a set of fields is keys with values");
        Merge(fields, set);
    }
    // The new map has no key yet, so the key must be copied before the move replaces the
    // component, or it would lose its name within the node.
    fields.key = component.key;
    component = std::move(fields);
}

}  // namespace

TemplateSet::TemplateSet(const std::vector<Path>& folders) {
    // The first folder is told by its address and not by its path.
    for (const Path& folder : folders) ReadFolder(folder, &folder == &folders.front());
}

// The id is the path below the folder with the file's name replaced. In `ui/buttons.yaml` a
// document named `Ok` becomes `ui/Ok`, while `ui/Button.yaml` with a single document is
// `ui/Button` whatever its `name` says.
void TemplateSet::ReadFolder(const Path& folder, bool isOwn) {
    std::map<std::string, Value> documents;
    for (const Path& file : ListFiles(folder, ".yaml")) {
        std::vector<Value> written = ReadYamlDocuments(file);
        const bool isFamily = written.size() > 1 || !IsCapitalised(file.stem());
        for (Value& document : written) {
            if (!document.IsMap()) document.Fail("expected keys with values");
            if (written.size() == 1 && !document.Find("name")) document.Set("name", Value::Text(file.stem()));
            const std::string name = isFamily ? document.At("name").AsText() : file.stem().string();
            const std::string id = file.lexically_relative(folder).replace_filename(name);

            // The flag is read before it is taken out, and it is taken out before the document is
            // stored, so it never reaches a resolved tree.
            if (isOwn && !document.Flag("abstract")) m_Concrete.push_back(id);
            document.Take("abstract");
            const auto [first, isNew] = documents.emplace(id, document);
            if (!isNew) document.Fail("'" + id + "' is already defined at " + first->second.where.ToString());
        }
    }
    // `merge` keeps entries that are already there, so a document of an earlier folder hides one
    // with the same id in a later folder. Duplicates are an error only within one folder.
    m_Documents.merge(documents);
}

const Value& TemplateSet::Document(const Value& id) const {
    const auto document = m_Documents.find(id.AsText());
    if (document == m_Documents.end()) id.Fail("there is no template '" + id.text + "' to extend");
    return document->second;
}

/// The parameters of a document and of all that it extends.
Value TemplateSet::Defaults(const Value& document, size_t depth) const {
    // Later layers win: first the base's defaults, then the values this document gives its base in
    // `with`, then its own `params`.
    Value defaults = Value::Map();
    if (const Value* base = document.Find("extends")) {
        // A chain without repeats cannot be longer than the number of documents, so a greater
        // depth proves a circle. Without this the recursion would not end.
        if (depth > m_Documents.size()) base->Fail("'" + base->text + "' extends itself");
        defaults = Defaults(Document(*base), depth + 1);
        Overwrite(defaults, document.Find("with"));
    }
    Overwrite(defaults, document.Find("params"));
    return defaults;
}

// Makes the tree of one template for one set of arguments. Its own parameters are settled first,
// then written into a copy of the document, and only then is the base's share of them added to
// `with`.
Value TemplateSet::Instantiate(const Value& id, const Value& arguments) {
    if (std::ranges::count(m_InProgress, id.text) > 0) id.Fail("'" + id.text + "' contains itself");
    Value document = Document(id);

    Value parameters = Defaults(document);
    for (const Value& argument : arguments.AsMap()) {
        if (!Has(parameters, argument.key)) argument.Fail("'" + id.text + "' has no parameter '" + argument.key + "'");
    }
    Overwrite(parameters, &arguments);
    // A default may be written in terms of the other parameters; an argument has been filled in by its giver.
    for (const Value given = parameters; Value & parameter : parameters.items) {
        if (!Has(arguments, parameter.key)) Substitute(parameter, given);
    }
    WorkOutSums(parameters);
    // The declarations leave the document before substitution, but are kept to tell its own
    // parameters from inherited ones.
    const Value declared = document.Take("params").value_or(Value::Map());
    Substitute(document, parameters);
    WorkOutSums(document);

    // Values for the base's parameters pass through to it, unless this template uses the name for one of its own.
    if (const Value* base = document.Find("extends")) {
        const Value accepted = Defaults(Document(*base));
        Value passed = document.Take("with").value_or(Value::Map());
        for (const Value& parameter : parameters.items) {
            const bool isOwn = Has(declared, parameter.key);
            // Say `with` sets `size: 3`. If this template declares `size` itself, the 3 stands; if
            // `size` is only inherited, an argument for it replaces the 3. An inherited parameter
            // without an argument is not passed, as the base finds its value through `with` or its
            // own defaults.
            const bool passes = isOwn ? !Has(passed, parameter.key) : Has(arguments, parameter.key);
            // The base rejects arguments it has no parameter for, so the others must be held back
            // here.
            if (passes && Has(accepted, parameter.key)) passed.Set(parameter.key, parameter);
        }
        document.Set("with", std::move(passed));
    }

    m_InProgress.push_back(id.text);
    Value tree = Resolve(std::move(document), Value::Map());
    m_InProgress.pop_back();
    return tree;
}

// Lays `node` over `inherited` and returns the result. When the node extends a template, that
// template's tree goes between the two, so the order from weakest to strongest is `inherited`,
// base, node.
Value TemplateSet::Resolve(Value node, Value inherited) {
    if (!node.IsMap()) node.Fail("a node is keys with values");
    const std::optional<Value> base = node.Take("extends"), arguments = node.Take("with");
    const Value children = node.Take("children").value_or(Value::List());
    if (arguments && !base) arguments->Fail("'with' needs an 'extends' beside it");
    if (base) inherited = Resolve(Instantiate(*base, arguments.value_or(Value::Map())), std::move(inherited));

    for (Value& member : node.items) {
        // The sets are joined first so that `Merge` below sees one map of fields for the
        // component.
        if (member.IsList() && IsCapitalised(member.key)) MergeFieldSets(member);
        if (member.IsNull() && IsCapitalised(member.key) && !inherited.Find(member.key)) {
            member.Fail("there is no '" + member.key + "' to remove; a component without fields is written {}");
        }
    }
    // Both lists of children are out of their maps before the merge, because children are matched
    // by name further down and not by key.
    std::vector<Value> merged = inherited.Take("children").value_or(Value::List()).items;
    Merge(inherited, node);

    std::vector<Value> added;
    for (Value child : children.AsList()) {
        const std::string name = child.TextOr("name", "");
        // A child without a name matches nothing and is always added. A match is changed where it
        // stands, so it keeps its place among its siblings; removing a name that is not there does
        // nothing.
        const auto old = std::ranges::find_if(
            merged, [&](const Value& other) { return !name.empty() && other.TextOr("name", "") == name; });
        if (const auto remove = child.Take("remove"); remove && remove->AsBool()) {
            if (old != merged.end()) merged.erase(old);
        } else if (old != merged.end()) {
            *old = Resolve(std::move(child), *old);
        } else {
            // New children wait in their own list, so the siblings after them are matched against
            // inherited children only, and they end up behind those.
            added.push_back(Resolve(std::move(child), Value::Map()));
        }
    }
    std::ranges::move(added, std::back_inserter(merged));
    if (!merged.empty()) inherited.Set("children", Value::List(std::move(merged)));
    // A null has to survive until after the merge, where it stands against the inherited member it
    // removes.
    DropNulls(inherited);
    return inherited;
}

// No arguments are given here, so each tree is built from its defaults alone.
std::map<std::string, Value> TemplateSet::ResolveAll() {
    std::map<std::string, Value> trees;
    for (const std::string& id : m_Concrete) trees[id] = Instantiate(Value::Text(id), Value::Map());
    return trees;
}

}  // namespace bake
