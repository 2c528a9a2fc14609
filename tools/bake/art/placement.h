#pragma once

#include "bake/art/image.h"
#include "bake/source/value.h"

namespace bake {

/// Where one copy of a layer goes, and how far it is turned, in degrees.
struct Spot {
    Point at;
    double turn = 0;
};

/// The spots of a layer: one, unless it says `stamp`, `repeat`, `scatter` or `around`.
std::vector<Spot> ReadSpots(const Value& layer, Box canvas);

/// The point of a layer's picture that is put on its spot.
Point ReadAnchor(const Value& layer, Box picture);

kBLEND ReadBlend(const Value& layer);

}  // namespace bake
