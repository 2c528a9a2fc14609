#pragma once

#include <functional>

#include "bake/art/image.h"
#include "bake/source/value.h"

namespace bake {

/// An area to paint: a texel belongs to it when its centre does.
struct Shape {
    Box bounds;
    std::function<bool(double x, double y)> contains;
};

/// The shape that a layer names, or all of `canvas` when it names none.
Shape ReadShape(const Value& layer, Box canvas);

}  // namespace bake
