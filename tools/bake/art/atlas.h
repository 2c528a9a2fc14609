#pragma once

#include "bake/art/painter.h"

namespace bake {

struct Atlas {
    Image texture;
    Value sprites;  // for each name its rect, scale and border
};

/// Packs sprites into one texture. Equal pictures share a place, and each has its edge texels repeated once around it,
/// so that a renderer that samples just outside never sees a neighbour.
Atlas PackAtlas(const std::vector<Sprite>& sprites);

}  // namespace bake
