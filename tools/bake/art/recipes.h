#pragma once

#include <memory>

#include "bake/art/library.h"

namespace bake {

/// One picture that a recipe stands for: a member of its family, in one of its frames.
struct Variant {
    std::string name;
    std::string folder;
    std::string recipeName;
    std::shared_ptr<const Value> recipe;  // merged with what it extends
    Value arguments;
    Value frame;

    /// A part is only there to be used by other recipes.
    bool IsPart() const { return name.starts_with('_'); }

    /// The layer to draw, with its parameters filled in and its changes made.
    Value ToLayer(const Value* moreArguments = nullptr) const;
};

/// Turns the recipes as they were written into the pictures that they stand for.
class RecipeBook {
public:
    explicit RecipeBook(ArtLibrary& library) : m_Library(library) {}

    const std::map<std::string, Variant>& Variants(const std::string& folder);

private:
    Value Inherit(const std::string& folder, const Value& recipe, int depth);

    ArtLibrary& m_Library;
    std::map<std::string, std::map<std::string, Variant>> m_Variants;
};

}  // namespace bake
