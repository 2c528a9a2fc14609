/*
 * Finds the art's folders among the roots and turns their text and YAML files into collections of
 * grids and recipes. Open reads a folder on the first request and keeps the result; Candidates
 * goes through Open, so looking up a name may read files. ReadGrids gathers the rows of each grid
 * first and makes the pictures at the end. Recipes written beside a grid's name join those from
 * the YAML files and must not repeat their names.
 */
#include "bake/art/library.h"

#include <algorithm>
#include <sstream>

#include "bake/source/yaml.h"

namespace bake {
namespace {

// The first root that has the name wins outright; folders of the same name are not merged. When
// none has it, the path in the first root is returned though nothing is there, so `roots` must not
// be empty.
Path FindIn(const std::vector<Path>& roots, const std::string& name) {
    const auto root = std::ranges::find_if(roots, [&](const Path& folder) { return exists(folder / name); });
    return (root == roots.end() ? roots.front() : *root) / name;
}

void AddRecipe(Collection& collection, const std::string& name, Value recipe) {
    if (const Value* first = collection.recipes.Find(name)) {
        recipe.Fail("'" + name + "' is already defined at " + first->where.ToString());
    }
    collection.recipes.Set(name, std::move(recipe));
}

/// What follows a grid's name makes it a sprite: the keys of a recipe, or just the name of the recipe to extend.
Value ReadInlineRecipe(Value written, const std::string& grid) {
    Value recipe = Value::Map(written.where);
    if (written.IsMap()) {
        recipe = std::move(written);
    } else {
        // A line `[door] stone` thus becomes a recipe that extends stone and has the grid door.
        recipe.Set("extends", std::move(written));
    }
    recipe.Set("grid", Value::Text(grid, recipe.where));
    return recipe;
}

}  // namespace

// The palette is looked up through m_Roots, as the parameter has been moved from by then, so
// m_Roots must stay declared before m_Palette.
ArtLibrary::ArtLibrary(std::vector<Path> roots)
    : m_Roots(std::move(roots)), m_Palette(FindIn(m_Roots, "palette.txt")) {}

const Collection& ArtLibrary::Open(const std::string& folder) {
    if (const auto open = m_Collections.find(folder); open != m_Collections.end()) return open->second;

    Collection collection{folder};
    for (const Path& file : ListFiles(FindIn(m_Roots, folder))) {
        if (file.extension() == ".txt") ReadGrids(file, collection);
        if (file.extension() != ".yaml") continue;
        const Value recipes = ReadYaml(file);
        for (const Value& recipe : recipes.AsMap()) AddRecipe(collection, recipe.key, recipe);
    }
    // Stored only once all files are read, so a mistake that throws leaves no half-filled
    // collection behind. Map entries stay put when others are added, which keeps the references
    // and pointers handed out valid.
    return m_Collections[folder] = std::move(collection);
}

std::vector<std::pair<const Collection*, std::string>> ArtLibrary::Candidates(const std::string& folder,
                                                                              const std::string& name) {
    if (const size_t slash = name.rfind('/'); slash != std::string::npos) {
        // A path names its folder outright, with no fallback to the shared one: 'a/b/c' is 'c' in
        // the folder 'a/b'.
        return {{&Open(name.substr(0, slash)), name.substr(slash + 1)}};
    }
    return {{&Open(folder), name}, {&Open(kSHARED), name}};
}

Image ArtLibrary::ReadGrid(const std::vector<Value>& rows) const {
    size_t width = 0;
    for (const Value& row : rows) width = std::max(width, row.AsText().size());
    return Image::Generate({0, 0, static_cast<int>(width), static_cast<int>(rows.size())}, [&](int x, int y) {
        return x < std::ssize(rows[y].text) ? m_Palette.Letter(rows[y].text[x], rows[y].where) : Color{};
    });
}

void ArtLibrary::ReadGrids(const Path& file, Collection& collection) const {
    std::vector<Value> grids;  // each the list of its rows, keyed by its name
    std::istringstream lines(ReadFile(file));
    Location where{file};
    for (std::string line; std::getline(lines, line);) {
        ++where.line;
        // On a blank line the search gives npos, and npos + 1 is 0, so the whole line is erased.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('[')) {
            const size_t close = line.find(']');
            if (close == std::string::npos) throw Mistake(where, "']' is missing");
            // `name` refers into the vector, so it holds only until the next grid is added.
            const std::string& name = grids.emplace_back(Value::List({}, where)).key = line.substr(1, close - 1);
            for (Value& recipe : ParseYaml(line.substr(close + 1), where)) {
                AddRecipe(collection, name, ReadInlineRecipe(std::move(recipe), name));
            }
        } else if (grids.empty()) {
            throw Mistake(where, "a grid starts with its [name]");
        } else {
            grids.back().items.push_back(Value::Text(line, where));
        }
    }
    for (const Value& grid : grids) {
        // Names must be unique across all text files of the folder, as these fill the same
        // collection.
        if (!collection.grids.emplace(grid.key, ReadGrid(grid.items)).second) {
            grid.Fail("there is already a grid '" + grid.key + "' in " + collection.name);
        }
    }
}

}  // namespace bake
