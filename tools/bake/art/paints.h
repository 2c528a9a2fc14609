#pragma once

#include <functional>

#include "bake/art/palette.h"

namespace bake {

/// What a shape is filled with.
using Paint = std::function<Color(int x, int y)>;

/// The plain colour, gradient, checker or noise that a layer names, laid out over `bounds`.
Paint ReadPaint(const Value& layer, Box bounds, const Palette& palette);

/// Repeats `tile` from the top left of `bounds`, each row `stagger` texels further along, like bricks.
Paint Tiled(Image tile, Box bounds, int stagger);

}  // namespace bake
