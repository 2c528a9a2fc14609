/*
 * Expands written recipes into named variants, and a variant into the layer tree to draw. Variants
 * merges each recipe with its ancestors through Inherit, then makes one entry for each family
 * member and frame. ToLayer later fills in the parameters, spells out the short forms and applies
 * the changes, in that order. Variants of one recipe share its merged tree, so ToLayer works on a
 * copy.
 */
#include "bake/art/recipes.h"

#include <sstream>

#include "bake/source/reuse.h"

namespace bake {
namespace {

// Recipes that extend each other in a circle would recurse without end, so a chain deeper than
// this counts as one.
constexpr int kMAX_ANCESTORS = 32;

/// Spells the short forms out: a name is a layer that uses it, and a list is a group of layers.
void SpellOut(Value& layer) {
    // `body` becomes `{use: body}` and `[a, b]` becomes `{layers: [a, b]}`. The wrapper takes over
    // the key, since the name of a sprite is read from there. The step below then reaches the
    // items of a list that was just wrapped.
    if (layer.IsScalar() || layer.IsList()) {
        Value whole = Value::Map(layer.where);
        whole.key = layer.key;
        whole.Set(layer.IsList() ? "layers" : "use", layer);
        layer = std::move(whole);
    }
    if (Value* layers = layer.Find("layers")) {
        for (Value& inner : layers->items) SpellOut(inner);
    }
}

// The form of the change decides what it does: a list sets `move`, a word sets `use`, an empty
// value hides the layer, and a map is merged into it.
void ChangeLayer(Value& layer, const Value& change) {
    if (change.IsList()) {
        layer.Set("move", change);
    } else if (change.IsScalar()) {
        layer.Set("use", change);
    } else if (change.IsNull()) {
        layer.Set("hide", Value::Text("true"));
    } else {
        Merge(layer, change);
    }
}

// Goes down through nested groups and changes every layer with that name, but does not look inside
// a layer that matched.
bool ChangeLayersCalled(const std::string& id, Value& group, const Value& change) {
    Value* layers = group.Find("layers");
    if (!layers) return false;
    bool found = false;
    for (Value& layer : layers->items) {
        // An `id` comes before `use`, so a layer with its own id no longer answers to the name of
        // the recipe it uses.
        const Value* name = layer.Find("id") ? layer.Find("id") : layer.Find("use");
        if (name && name->text == id) {
            layer.Set("id", *name);  // It keeps its name when it is told to use something else.
            ChangeLayer(layer, change);
            found = true;
        } else {
            // The call stands on the right of |=, so it runs even when a match was found earlier.
            found |= ChangeLayersCalled(id, layer, change);
        }
    }
    return found;
}

// One key may name several layers: `hat cape` gives both the same change. `all` means the sprite
// itself, and `with` is passed over because ToLayer has already read it as parameters.
void ApplyChanges(Value& sprite, const Value& changes) {
    for (const Value& change : changes.AsMap()) {
        std::istringstream ids(change.key);
        for (std::string id; ids >> id;) {
            if (id == "all") {
                ChangeLayer(sprite, change);
            } else if (id != "with" && !ChangeLayersCalled(id, sprite, change)) {
                change.Fail("there is no layer '" + id + "' in '" + sprite.key + "'");
            }
        }
    }
    // A change may have brought in new short forms. They are spelled out here so that the next set
    // of changes can find those layers by name.
    SpellOut(sprite);
}

/// The arguments of each member of a family: every combination of one choice from each entry of `each`.
std::vector<Value> Family(const Value* each) {
    // It starts with one member without arguments, so a recipe without `each` still gives one
    // variant. Axes of 2 and 3 choices give 6 members, and an empty axis gives none.
    std::vector<Value> family{Value::Map()};
    if (!each) return family;
    for (const Value& axis : each->AsMap()) {
        if (axis.IsScalar()) axis.Fail("expected a list of values, or names with their parameters");
        std::vector<Value> larger;
        for (const Value& member : family) {
            for (const Value& choice : axis.items) {
                Value& arguments = larger.emplace_back(member);
                // In a map the name of the choice is the value, and what stands below it adds more
                // parameters: `metal: {iron: {shade: 3}}` sets `metal` to `iron` and `shade` to 3.
                arguments.Set(axis.key, axis.IsMap() ? Value::Text(choice.key, choice.where) : choice);
                if (axis.IsMap()) Overwrite(arguments, &choice);
            }
        }
        family = std::move(larger);
    }
    return family;
}

}  // namespace

Value Variant::ToLayer(const Value* moreArguments) const {
    Value layer = *recipe;
    layer.key = name;
    Value parameters = layer.Take("params").value_or(Value::Map());
    // From weakest to strongest: the defaults in `params`, the recipe's `with`, the family's
    // arguments, the frame's `with` and the caller's arguments.
    Overwrite(parameters, layer.Find("with"));
    Overwrite(parameters, &arguments);
    Overwrite(parameters, frame.Find("with"));
    Overwrite(parameters, moreArguments);
    for (const char* key : {"each", "frames"}) layer.Take(key);
    // Without a `use`, `with` has done its work once it is among the parameters.
    if (!layer.Find("use")) layer.Take("with");

    // One parameter may be written in terms of the others.
    Substitute(parameters, Value(parameters));
    Value pose = frame;
    Substitute(pose, parameters);
    Substitute(layer, parameters);
    SpellOut(layer);
    // Changes come after the parameters are filled in, so they can name layers by their final
    // names. The frame's changes come last and so have the final say over the recipe's.
    if (const auto changes = layer.Take("change")) {
        for (const Value& change : changes->items) ApplyChanges(layer, change);
    }
    ApplyChanges(layer, pose);
    return layer;
}

// Returns the recipe laid over its base, which is itself resolved first. `extends`, `add` and
// `change` are taken out beforehand, so that the merge does not treat them as plain entries.
Value RecipeBook::Inherit(const std::string& folder, const Value& recipe, int depth) {
    Value own = recipe;
    SpellOut(own);
    const std::optional<Value> baseName = own.Take("extends"), added = own.Take("add"), change = own.Take("change");

    Value merged = Value::Map();
    if (baseName) {
        if (depth > kMAX_ANCESTORS) baseName->Fail("'" + baseName->text + "' extends itself");
        bool found = false;
        for (const auto& [collection, name] : m_Library.Candidates(folder, baseName->AsText())) {
            const Value* base = collection->recipes.Find(name);
            // The first candidate that has the recipe wins, and the rest are passed over.
            if (found || !base) continue;
            // The base looks up its own `extends` from the folder where it was found, not from the
            // folder of the recipe that extends it.
            merged = Inherit(collection->name, *base, depth + 1);
            found = true;
        }
        if (!found) baseName->Fail("there is no recipe '" + baseName->text + "' to extend");
    }
    Merge(merged, own);
    merged.where = recipe.where;

    const auto append = [&](const char* key, const Value& item) {
        Value* list = merged.Find(key);
        (list ? *list : merged.Set(key, Value::List())).items.push_back(item);
    };
    // Changes gather in a list with the oldest ancestor's first, and ToLayer applies them in that
    // order.
    if (change) append("change", *change);
    if (added) {
        for (const Value& layer : added->AsList()) append("layers", layer);
    }
    return merged;
}

// The result is kept for each folder. The returned reference stays valid when other folders are
// added, as std::map does not move its entries.
const std::map<std::string, Variant>& RecipeBook::Variants(const std::string& folder) {
    if (const auto known = m_Variants.find(folder); known != m_Variants.end()) return known->second;

    std::map<std::string, Variant> variants;
    for (const Value& written : m_Library.Open(folder).recipes.items) {
        const auto recipe = std::make_shared<const Value>(Inherit(folder, written, 0));
        const auto add = [&](const std::string& name, const Value& arguments, const Value& frame) {
            if (!variants.emplace(name, Variant{name, folder, written.key, recipe, arguments, frame}).second) {
                written.Fail("there is already a sprite '" + name + "' in " + folder);
            }
        };
        // A base's family and frames are for the recipes that extend it.
        const bool isBase = written.key.starts_with('_') && written.key.find('$') == std::string::npos;
        // A base goes in once under its written name. The check for '$' above leaves out names
        // that are still to be filled in by a family.
        if (isBase) add(written.key, Value::Map(), {});
        if (isBase && recipe->Find("each")) continue;

        for (const Value& arguments : Family(recipe->Find("each"))) {
            Value name = Value::Text(written.key, written.where);
            Substitute(name, arguments);
            if (const Value* frames = recipe->Find("frames")) {
                for (const Value& frame : frames->AsMap()) {
                    // A frame with an empty key takes the plain name of the sprite; a frame `walk`
                    // adds `_walk` to it.
                    add(frame.key.empty() ? name.AsText() : name.AsText() + "_" + frame.key, arguments, frame);
                }
            } else if (!isBase) {
                add(name.AsText(), arguments, {});
            }
        }
    }
    // Stored only when the whole folder is done, so a mistake on the way leaves no half-filled
    // entry behind.
    return m_Variants[folder] = std::move(variants);
}

}  // namespace bake
