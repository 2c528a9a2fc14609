/*
 * Turns the paint of a layer into a function that gives the colour of a texel. Gradients and noise
 * first become a Field, which Banded maps onto the colours of a ramp; checkers, plain colours and
 * tiles need no field. The functions capture by value, so they can outlive the layer they were
 * read from.
 */
#include "bake/art/paints.h"

#include <algorithm>
#include <cmath>

#include "bake/art/pattern.h"

namespace bake {
namespace {

/// A number from 0 to 1 for every texel.
using Field = std::function<double(int x, int y)>;

Field Slope(const Value& layer, Box bounds) {
    const std::string direction = layer.TextOr("direction", "down");
    // Measured at the texel's middle: across a width of 4 the values are 0.125, 0.375, 0.625 and
    // 0.875.
    const auto across = [=](int x) { return (x + 0.5 - bounds.x) / bounds.width; };
    const auto down = [=](int y) { return (y + 0.5 - bounds.y) / bounds.height; };
    if (direction == "down") return [=](int, int y) { return down(y); };
    if (direction == "right") return [=](int x, int) { return across(x); };
    if (direction == "diagonal") return [=](int x, int y) { return (across(x) + down(y)) / 2; };
    // Reaches 1 at the middle of each side and about 1.41 in the corners; Banded clamps what goes
    // beyond 1.
    if (direction == "out") return [=](int x, int y) { return 2 * std::hypot(across(x) - 0.5, down(y) - 0.5); };
    layer.At("direction").Fail("a direction is down, right, diagonal or out");
}

/// Smooth random hills, about a cell wide.
Field Hills(Point cell, int seed) {
    return [=](int x, int y) {
        const auto ease = [](double t) { return t * t * (3 - 2 * t); };
        // Coordinates can be negative, and plain division would put -1 and 1 in the same column.
        // With cells 4 wide, x = 5 is a quarter into column 1, which eases to about 0.16 of the
        // way to the next corner's value.
        const int column = FloorDivide(x, cell.x), row = FloorDivide(y, cell.y);
        const double across = ease(double(Wrap(x, cell.x)) / cell.x), down = ease(double(Wrap(y, cell.y)) / cell.y);
        const auto along = [&](int r) {
            return std::lerp(Chance(seed, column, r), Chance(seed, column + 1, r), across);
        };
        return std::lerp(along(row), along(row + 1), down);
    };
}

/// Colours a field in equal bands, whose meeting edges are dithered, or blends them when the layer says `smooth`.
Paint Banded(Field field, std::vector<Color> colors, const Value& layer, double usualDither) {
    const int last = static_cast<int>(colors.size()) - 1;
    if (layer.Flag("smooth")) {
        return [=](int x, int y) {
            // Three colours and a field of 0.75 give place 1.5, halfway between the second and the
            // third. At 1 the band is already the last, hence the min below.
            const double place = std::clamp(field(x, y), 0.0, 1.0) * last;
            const int band = static_cast<int>(place);
            return Mix(colors[band], colors[std::min(band + 1, last)], place - band);
        };
    }
    const double dither = layer.NumberOr("dither", usualDither);
    return [=](int x, int y) {
        // With four colours, a field of 0.5 and a dither of 0.5, a Dither value of 0.2 gives 1.85
        // and so the second colour, while 0.8 gives 2.15 and the third.
        const double place = field(x, y) * (last + 1) + (Dither(x, y) - 0.5) * dither;
        return colors[std::clamp(static_cast<int>(place), 0, last)];
    };
}

}  // namespace

Paint ReadPaint(const Value& layer, Box bounds, const Palette& palette) {
    const Point cell = layer.Find("cell") ? ReadSize(layer.At("cell")) : Point{1, 1};
    if (const Value* gradient = layer.Find("gradient")) {
        return Banded(Slope(layer, bounds), palette.ReadRamp(*gradient), layer, 0.5);
    }
    if (const Value* noise = layer.Find("noise")) {
        return Banded(Hills(cell, layer.IntOr("seed", 0)), palette.ReadRamp(*noise), layer, 0);
    }
    if (const Value* checker = layer.Find("checker")) {
        return [=, colors = palette.ReadRamp(*checker)](int x, int y) {
            // Cells count from the corner of the bounds, and x and y must not lie before it, as
            // the remainder is taken without a sign.
            return colors[((x - bounds.x) / cell.x + (y - bounds.y) / cell.y) % colors.size()];
        };
    }
    if (!layer.Find("color"))
        layer.Fail("this layer draws nothing: it needs use, grid, layers or a paint such as color");
    return [color = palette.Read(layer.At("color"))](int, int) { return color; };
}

Paint Tiled(Image tile, Box bounds, int stagger) {
    return [=, tile = std::move(tile)](int x, int y) {
        const Box& box = tile.Bounds();
        // An empty tile has no height to divide by, so it paints clear.
        if (box.Empty()) return Color{};
        // Each row starts `stagger` texels further right than the one above: with a tile 8 wide
        // and a stagger of 4, row 1 begins with the tile's column 4.
        const int row = (y - bounds.y) / box.height;
        return tile.At(box.x + Wrap(x - bounds.x - row * stagger, box.width), box.y + (y - bounds.y) % box.height);
    };
}

}  // namespace bake
