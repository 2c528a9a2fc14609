/*
 * Paints polygons in list order, each over what is already there. For every polygon, Fill fits two
 * linear functions that turn a pixel into a texel, finds the covered span of each pixel row, and
 * steps through the texels in fixed point. Blend then tints the texel and mixes it into the
 * target, which is left opaque.
 */
#include "engine/draw/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/draw/draw_list.h"
#include "engine/draw/pages.h"

namespace engine {
namespace {

constexpr int kFRACTION_BITS = 24;
constexpr Pixel kUNTINTED{255, 255, 255, 255};

/// One texel coordinate as a linear function of the pixel.
struct Gradient {
    double origin = 0, perX = 0, perY = 0;

    int64_t At(double x, double y) const { return Fixed(origin + perX * x + perY * y); }
    static int64_t Fixed(double value) {
        // The clamp keeps the conversion within 64 bits: a million texels is about 1.7e13 units,
        // which leaves ample room for adding steps along a row.
        return static_cast<int64_t>(std::clamp(value, -1e6, 1e6) * (1 << kFRACTION_BITS));
    }
};

double DoubleArea(const Vertex& a, const Vertex& b, const Vertex& c) {
    return double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y);
}

// Solves for the plane through the three corners. The coordinates are fractions of the page, so
// `side` turns them into texels. The triangle must have an area, since it is the divisor; Fill
// makes sure of that.
Gradient Fit(const Vertex& a, const Vertex& b, const Vertex& c, float Vertex::*coordinate, int side) {
    const double toB = (b.*coordinate - a.*coordinate) * side / DoubleArea(a, b, c);
    const double toC = (c.*coordinate - a.*coordinate) * side / DoubleArea(a, b, c);
    const double perX = toB * (c.y - a.y) - toC * (b.y - a.y);
    const double perY = toC * (b.x - a.x) - toB * (c.x - a.x);
    return {a.*coordinate * side - perX * a.x - perY * a.y, perX, perY};
}

/// The first pixel whose centre lies at or after `edge`.
int FirstPixel(float edge, int limit) {
    // An edge at 2.5 gives pixel 2 and one at 2.6 gives pixel 3. The same rule gives the exclusive
    // end, so polygons that meet at an edge neither share a pixel nor leave a gap.
    return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), 0.f, float(limit)));
}

// Takes everything between the outermost crossings, which is right only for convex polygons. Where
// no edge crosses, left stays above right and the row comes out empty.
std::pair<float, float> SpanAt(std::span<const Vertex> corners, float y) {
    float left = std::numeric_limits<float>::max(), right = -left;
    const Vertex* previous = &corners.back();
    for (const Vertex& corner : corners) {
        // Always from the upper end, so that two polygons agree on an edge which they share.
        const Vertex& upper = corner.y < previous->y ? corner : *previous;
        const Vertex& lower = corner.y < previous->y ? *previous : corner;
        // Leaving out the lower end counts a shared corner once, and skips level edges, which
        // would divide by zero below.
        if (upper.y <= y && y < lower.y) {
            const float x = upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        previous = &corner;
    }
    return {left, right};
}

uint8_t Over255(unsigned value) {
    // Divides by 255 with rounding, for products up to 255 * 255: 65025 gives 255.
    return static_cast<uint8_t>((value + 128) * 257 >> 16);
}

void Blend(Pixel texel, Pixel tint, Pixel& out) {
    if (texel.a == 0) return;
    if (tint != kUNTINTED) {
        texel = {Over255(texel.r * tint.r), Over255(texel.g * tint.g), Over255(texel.b * tint.b),
                 Over255(texel.a * tint.a)};
    }
    if (texel.a == 255) {
        out = texel;
        return;
    }
    // Texel 200 over 100 with alpha 128 gives 38300 / 255, rounded to 150.
    const auto mix = [&](uint8_t over, uint8_t under) { return Over255(over * texel.a + under * (255 - texel.a)); };
    out = {mix(texel.r, out.r), mix(texel.g, out.g), mix(texel.b, out.b), 255};
}

// Needs at least three corners. The first corner's colour tints the whole polygon.
void Fill(std::span<const Vertex> corners, const Pages::Page& page, Image& target) {
    // Clipping can leave corners almost on top of each other: the largest triangle tells the mapping best.
    const auto areaAt = [&](size_t i) { return std::abs(DoubleArea(corners[0], corners[i], corners[i + 1])); };
    size_t best = 1;
    for (size_t i = 2; i + 1 < corners.size(); ++i) {
        if (areaAt(i) > areaAt(best)) best = i;
    }
    if (areaAt(best) < 1e-4) return;
    const Gradient u = Fit(corners[0], corners[best], corners[best + 1], &Vertex::u, page.side);
    const Gradient v = Fit(corners[0], corners[best], corners[best + 1], &Vertex::v, page.side);
    const int64_t stepU = Gradient::Fixed(u.perX), stepV = Gradient::Fixed(v.perX);

    const Pixel tint = corners[0].color;
    const Pixel* texels = page.image.Row(0);
    const uint64_t width = page.image.Width(), height = page.image.Height();
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vertex::y);
    for (int y = FirstPixel(top.y, target.Height()), end = FirstPixel(bottom.y, target.Height()); y < end; ++y) {
        const auto [left, right] = SpanAt(corners, y + 0.5f);
        const int first = FirstPixel(left, target.Width()), last = FirstPixel(right, target.Width());
        int64_t atU = u.At(first + 0.5, y + 0.5), atV = v.At(first + 0.5, y + 0.5);
        Pixel* row = target.Row(y);
        for (int x = first; x < last; ++x, atU += stepU, atV += stepV) {
            // A negative coordinate turns into a huge unsigned number, so one comparison rejects
            // both sides. The height has to be checked too, because the page's image may have
            // fewer rows than the side by which v was scaled.
            const uint64_t column = atU >> kFRACTION_BITS, line = atV >> kFRACTION_BITS;
            if (column < width && line < height) Blend(texels[line * width + column], tint, row[x]);
        }
    }
}

}  // namespace

void Rasterize(const DrawList& list, const Pages& pages, Image& target) {
    for (const DrawList::Polygon& polygon : list.polygons) Fill(list.Corners(polygon), pages[polygon.page], target);
}

}  // namespace engine
