/*
 * Works out where the copies of a layer go, which point of its picture lands there and how it
 * blends. ReadSpots builds a list of spots in stages: a source makes them, `repeat` multiplies
 * them, and offsets and jitter shift them last. Random positions come from Chance with the layer's
 * seed, so the order of the spots and the numbers passed to it are part of the result.
 */
#include "bake/art/placement.h"

#include <algorithm>
#include <cmath>

#include "bake/art/pattern.h"

namespace bake {
namespace {

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, so the rounding does not
// change direction at the origin.
int Round(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

/// Sorted from top to bottom, so that nearer things cover farther ones.
std::vector<Spot> Scatter(const Value& layer, Box canvas) {
    constexpr int kTRIES_PER_SPOT = 30;
    const int count = layer.At("scatter").AsInt(), seed = layer.IntOr("seed", 0), spacing = layer.IntOr("spacing", 0);
    const Box area = layer.Find("area") ? ReadBox(layer.At("area")) : canvas;
    if (area.Empty()) layer.Fail("a scatter needs an 'area', or a canvas with a 'size'");

    std::vector<Spot> spots;
    // The number of tries is limited, so an area too small for the spacing ends with fewer spots
    // instead of looping for ever.
    for (int i = 0; i < count * kTRIES_PER_SPOT && std::ssize(spots) < count; ++i) {
        // Chance stays below 1, so a point never lands on the far edge of the area. The last
        // arguments 1 and 2 keep x and y apart, and ReadSpots uses 3 and 4 for its jitter.
        const Point at{area.x + int(Chance(seed, i, 1) * area.width), area.y + int(Chance(seed, i, 2) * area.height)};
        // With a spacing of 0 no distance is smaller, so every try is accepted.
        const auto crowds = [&](const Spot& spot) { return std::hypot(spot.at.x - at.x, spot.at.y - at.y) < spacing; };
        if (std::ranges::none_of(spots, crowds)) spots.push_back({at});
    }
    std::ranges::stable_sort(spots, {}, [](const Spot& spot) { return spot.at.y; });
    return spots;
}

std::vector<Spot> Around(const Value& layer) {
    const std::vector<double> ring = layer.At("around").AsNumbers(2);
    std::vector<Spot> spots;
    // A count of 0 skips the loop, and with it the division. `[4, 10]` gives (0, -10), (10, 0),
    // (0, 10) and (-10, 0): it starts at the top and goes clockwise, as y grows downwards.
    for (int i = 0; i < ring[0]; ++i) {
        const double angle = layer.NumberOr("turn", 0) + 360 * i / ring[0];
        spots.push_back({{Round(ring[1] * std::sin(angle * kDEGREE)), Round(-ring[1] * std::cos(angle * kDEGREE))},
                         layer.Flag("spin") ? angle : 0});
    }
    return spots;
}

// The product is rounded rather than the step, so errors do not add up: a step of 2.5 lands on 0,
// 3, 5 and 8.
std::vector<Spot> Repeat(const std::vector<Spot>& spots, const Value& repeat) {
    const std::vector<double> steps = repeat.AsNumbers(3);
    std::vector<Spot> copies;
    for (const Spot& spot : spots) {
        for (int i = 0; i < steps[0]; ++i) {
            copies.push_back({{spot.at.x + Round(i * steps[1]), spot.at.y + Round(i * steps[2])}, spot.turn});
        }
    }
    return copies;
}

}  // namespace

// A later source replaces an earlier one: `around` wins over `scatter`, and that over `stamp`.
// Without a source there is one spot at the origin, while an empty `stamp` list gives none.
std::vector<Spot> ReadSpots(const Value& layer, Box canvas) {
    std::vector<Spot> spots(1);
    if (const Value* stamp = layer.Find("stamp")) {
        spots.clear();
        for (const Value& point : stamp->AsList()) spots.push_back({ReadPoint(point)});
    }
    if (layer.Find("scatter")) spots = Scatter(layer, canvas);
    if (layer.Find("around")) spots = Around(layer);
    if (const Value* repeat = layer.Find("repeat")) spots = Repeat(spots, *repeat);

    const auto read = [&](const char* key) { return layer.Find(key) ? ReadPoint(layer.At(key)) : Point{}; };
    const Point at = read("at"), move = read("move"), jitter = read("jitter");
    const int seed = layer.IntOr("seed", 0);
    // Each spot draws its own jitter by its index. A jitter of 3 shifts it by -3 to 3 texels.
    for (int i = 0; Spot & spot : spots) {
        spot.at.x += at.x + move.x + Round((2 * Chance(seed, i, 3) - 1) * jitter.x);
        spot.at.y += at.y + move.y + Round((2 * Chance(seed, i, 4) - 1) * jitter.y);
        ++i;
    }
    return spots;
}

// Without an anchor the picture's own origin goes on the spot. The halves are whole-number
// divisions, so a picture 5 wide that starts at 0 has its center at x = 2.
Point ReadAnchor(const Value& layer, Box picture) {
    const Value* anchor = layer.Find("anchor");
    if (!anchor) return {};
    if (anchor->IsList()) return ReadPoint(*anchor);
    if (anchor->text == "center") return {picture.x + picture.width / 2, picture.y + picture.height / 2};
    if (anchor->text == "bottom") return {picture.x + picture.width / 2, picture.Bottom()};
    if (anchor->text == "top") return {picture.x + picture.width / 2, picture.y};
    anchor->Fail("an anchor is center, bottom, top or [x, y]");
}

kBLEND ReadBlend(const Value& layer) {
    const std::string blend = layer.TextOr("blend", "over");
    if (blend == "over") return kBLEND::Over;
    if (blend == "behind") return kBLEND::Behind;
    if (blend == "inside") return kBLEND::Inside;
    if (blend == "erase") return kBLEND::Erase;
    if (blend == "keep") return kBLEND::Keep;
    // At finds the key here, since a layer without a `blend` has already returned Over.
    layer.At("blend").Fail("a blend is over, behind, inside, erase or keep");
}

}  // namespace bake
