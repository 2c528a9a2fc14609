#pragma once

#include <span>
#include <vector>

#include "engine/draw/image.h"

namespace engine {

/// A corner in pixels of the target (y down), with the point of the page that shows there (0 to 1).
struct Vertex {
    float x = 0, y = 0;
    Pixel color;
    float u = 0, v = 0;
};

/// One finished picture: convex polygons, already clipped, from back to front. Each has one colour, and shows a piece
/// of a page without perspective.
struct DrawList {
    struct Polygon {
        int page = 0;
        int first = 0, count = 0;
    };

    std::span<const Vertex> Corners(const Polygon& polygon) const {
        return std::span(vertices).subspan(polygon.first, polygon.count);
    }

    std::vector<Vertex> vertices;
    std::vector<Polygon> polygons;
};

}  // namespace engine
