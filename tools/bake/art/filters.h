#pragma once

#include "bake/art/palette.h"

namespace bake {

/// Applies the filters that a layer names. They run in one fixed order, whatever the order of the keys: first those
/// that change the form, then the edges, then the colours, and last the opacity.
void ApplyFilters(Image& image, const Value& layer, const Palette& palette);

/// Scales about the origin without blending.
Image Zoomed(const Image& image, double byX, double byY);

}  // namespace bake
