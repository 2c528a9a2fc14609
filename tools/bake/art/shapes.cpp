/*
 * Turns the shape that a layer names into a bounding box and a test for single points. ReadShape
 * picks the builder, which reads its numbers once and captures them by value, so the test no
 * longer needs the layer. Tests take texel centres, such as 2.5, while boxes have whole
 * coordinates; much of the arithmetic with halves comes from that. Angles start at the top and run
 * clockwise.
 */
#include "bake/art/shapes.h"

#include <algorithm>
#include <cmath>

#include "bake/art/pattern.h"

namespace bake {
namespace {

struct Vertex {
    double x, y;
};

// Rounds outwards, so that no part is cut off: x from 1.5 to 4.2 gives a box at 1 with a width of
// 4. There must be at least one vertex.
Box BoxAround(const std::vector<Vertex>& vertices) {
    const auto [left, right] = std::ranges::minmax(vertices, {}, &Vertex::x);
    const auto [top, bottom] = std::ranges::minmax(vertices, {}, &Vertex::y);
    const int x = static_cast<int>(std::floor(left.x)), y = static_cast<int>(std::floor(top.y));
    return {x, y, static_cast<int>(std::ceil(right.x)) - x, static_cast<int>(std::ceil(bottom.y)) - y};
}

std::vector<Vertex> ReadVertices(const Value& value) {
    const std::vector<double> numbers = value.AsNumbers();
    if (numbers.size() < 4 || numbers.size() % 2 != 0) value.Fail("expected x, y, x, y, ...");
    std::vector<Vertex> vertices;
    for (size_t i = 0; i < numbers.size(); i += 2) vertices.push_back({numbers[i], numbers[i + 1]});
    return vertices;
}

// inX and inY are the distances to the nearest sides, negative outside. Only points closer than
// the radius to two sides are measured against the corner's circle. A radius of 3 takes three
// texels off each corner.
bool InRoundedBox(Box box, double radius, double x, double y) {
    const double inX = std::min(x - box.x, box.Right() - x), inY = std::min(y - box.y, box.Bottom() - y);
    if (inX < 0 || inY < 0) return false;
    // The half texel makes a radius of 1 take off exactly the corner.
    return inX >= radius || inY >= radius || std::hypot(radius + 0.5 - inX, radius + 0.5 - inY) <= radius + 0.35;
}

// A thickness leaves a frame by cutting out a smaller box. Its radius shrinks by the same amount
// to keep the corners even, and a negative one simply gives square corners. A thickness of 0 fills
// the box.
Shape Rectangle(Box box, const Value& layer) {
    const int radius = layer.IntOr("radius", 0), thickness = layer.IntOr("thickness", 0);
    return {box, [=](double x, double y) {
                return InRoundedBox(box, radius, x, y) &&
                       !(thickness > 0 && InRoundedBox(box.Grown(-thickness), radius - thickness, x, y));
            }};
}

Shape Ellipse(Vertex center, Vertex radius, const Value& layer) {
    const double thickness = layer.NumberOr("thickness", 0);
    const std::vector<double> arc = layer.Find("arc") ? layer.At("arc").AsNumbers(2) : std::vector{0.0, 360.0};
    const bool taper = layer.Flag("taper");
    return {BoxAround({{center.x - radius.x, center.y - radius.y}, {center.x + radius.x, center.y + radius.y}}),
            [=](double x, double y) {
                const double dx = x - center.x, dy = y - center.y;
                // Written as a negation so that the NaN from a radius of 0 counts as outside.
                if (!(std::hypot(dx / radius.x, dy / radius.y) <= 1)) return false;
                const double angle = std::atan2(dx / radius.x, -dy / radius.y) / kDEGREE;
                // The share of the arc that lies before this point; above 1 is past its end.
                // Adding 3600 keeps fmod from a negative result. For an arc from 300 to 420, the
                // top gives 60 / 120 = 0.5, so an arc may run across the top.
                const double along = std::fmod(angle - arc[0] + 3600, 360) / (arc[1] - arc[0]);
                if (along > 1) return false;
                if (thickness <= 0) return true;
                // The sine is 0 at both ends of the arc and 1 in its middle, which gives a
                // crescent.
                const double band = taper ? thickness * std::sin(along * 180 * kDEGREE) : thickness;
                // A band as wide as the smaller radius leaves no hole. Checking that first also
                // keeps the divisors below above zero.
                return band >= std::min(radius.x, radius.y) ||
                       std::hypot(dx / (radius.x - band), dy / (radius.y - band)) > 1;
            }};
}

// Counts the edges to the right of the point: an odd number means inside, so areas that the
// outline covers twice are holes. Starting from the last vertex closes the outline.
Shape Polygon(const std::vector<Vertex>& vertices) {
    return {BoxAround(vertices), [=](double x, double y) {
                bool inside = false;
                Vertex a = vertices.back();
                for (const Vertex b : vertices) {
                    // Exactly one end must lie below the point. This skips level edges, which
                    // would divide by zero, and counts a corner shared by two edges only once.
                    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
                    a = b;
                }
                return inside;
            }};
}

Shape Star(const Value& layer) {
    const std::vector<double> star = layer.At("star").AsNumbers(4);
    const int corners = 2 * std::max(2, layer.IntOr("points", 5)), seed = layer.IntOr("seed", 0);
    const double turn = layer.NumberOr("turn", 0), ragged = layer.NumberOr("ragged", 0);
    std::vector<Vertex> vertices;
    for (int i = 0; i < corners; ++i) {
        const double angle = (turn + 360.0 * i / corners) * kDEGREE;
        // Odd corners lie on the inner radius, even ones on the outer. `ragged` pulls the outer
        // ones inwards at random: with radii 8 and 4, 0.5 and a chance of 0.5 give 7.
        const double reach = i % 2 ? star[3] : std::lerp(star[2], star[3], ragged * Chance(seed, i, 0));
        vertices.push_back({star[0] + reach * std::sin(angle), star[1] - reach * std::cos(angle)});
    }
    return Polygon(vertices);
}

/// A thin line has one texel to each step along its longer axis, as one drawn by hand does.
bool OnSegment(Vertex a, Vertex b, double width, double x, double y) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    x -= a.x;
    y -= a.y;
    // A segment without length is a dot, and both ways below would divide by zero.
    if (dx == 0 && dy == 0) return std::hypot(x, y) <= width / 2;
    if (width <= 1) {
        // Steps along the longer axis, then keeps the texel only if the line rounds to it. From
        // (0.5, 0.5) to (4.5, 2.5), the column at 1.5 keeps the texel at y = 1.5 and not the one
        // at 0.5.
        const double along = std::clamp(std::abs(dx) > std::abs(dy) ? x / dx : y / dy, 0.0, 1.0);
        return std::floor(along * dx - x + 0.5) == 0 && std::floor(along * dy - y + 0.5) == 0;
    }
    const double along = std::clamp((x * dx + y * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - along * dx - 0.01, y - along * dy - 0.01) <= width / 2;
}

Shape Line(const Value& layer) {
    std::vector<Vertex> vertices = ReadVertices(layer.At("line"));
    // Whole coordinates name a texel, so the line is moved to run through its centre.
    for (Vertex& vertex : vertices) vertex = {vertex.x + 0.5, vertex.y + 0.5};
    const double width = layer.NumberOr("thickness", 1);
    return {BoxAround(vertices).Grown(static_cast<int>(width / 2)), [=](double x, double y) {
                for (size_t i = 1; i < vertices.size(); ++i) {
                    if (OnSegment(vertices[i - 1], vertices[i], width, x, y)) return true;
                }
                return false;
            }};
}

}  // namespace

// The first key found in this order wins when a layer names several shapes. Without one, the
// canvas is a rectangle that still takes `radius` and `thickness`.
Shape ReadShape(const Value& layer, Box canvas) {
    if (const Value* rect = layer.Find("rect")) return Rectangle(ReadBox(*rect), layer);
    if (const Value* ellipse = layer.Find("ellipse")) {
        const std::vector<double> box = ellipse->AsNumbers(4);
        // An ellipse is given by its box, a circle by its centre: `[2, 2, 8, 4]` has its centre at
        // (6, 4) and radii of 4 and 2.
        return Ellipse({box[0] + box[2] / 2, box[1] + box[3] / 2}, {box[2] / 2, box[3] / 2}, layer);
    }
    if (const Value* circle = layer.Find("circle")) {
        const std::vector<double> numbers = circle->AsNumbers(3);
        return Ellipse({numbers[0], numbers[1]}, {numbers[2], numbers[2]}, layer);
    }
    if (const Value* polygon = layer.Find("polygon")) return Polygon(ReadVertices(*polygon));
    if (layer.Find("star")) return Star(layer);
    if (layer.Find("line")) return Line(layer);
    if (canvas.Empty()) layer.Fail("a paint needs a shape, or a canvas with a 'size' to cover");
    return Rectangle(canvas, layer);
}

}  // namespace bake
