#pragma once

#include "bake/art/recipes.h"

namespace bake {

/// A finished picture with what the game needs to know about it.
struct Sprite {
    std::string name;
    Image image;
    int scale = 1;                           // design units to a texel
    std::vector<int> border = {0, 0, 0, 0};  // left, top, right, bottom
};

/// Draws sprites from their recipes. It keeps what it has read and drawn, so each thread needs its own.
class Painter {
public:
    explicit Painter(std::vector<Path> artFolders) : m_Library(std::move(artFolders)), m_Book(m_Library) {}

    /// The sprites of a folder whose names start with `prefix`, by name. Parts count only when the prefix asks for
    /// them.
    std::vector<Sprite> PaintAll(const std::string& folder, const std::string& prefix = {});

private:
    Image PaintVariant(const Variant& variant, const Value& layer);
    Image PaintNamed(const Value& name, const Value* arguments, bool gridOnly);
    Image PaintSource(const Value& layer, Box canvas, size_t choice);
    Image PaintLayer(const Value& layer, Box canvas, size_t choice = 0);
    void Place(Image& target, const Value& layer, Box canvas);

    ArtLibrary m_Library;
    RecipeBook m_Book;
    std::vector<const Variant*> m_InProgress;
    std::map<const Variant*, Image> m_Painted;
};

}  // namespace bake
