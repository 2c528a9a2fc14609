/*
 * Turns drawing calls into clipped, coloured polygons that show pieces of shared pages. Begin must
 * come first in each picture, as it empties the list and provides the white texel that Fill needs;
 * Place then sets the transform, clip and alpha for the calls after it. Sources and glyphs are
 * copied to a page at first use and found again through two maps. Upright quads are snapped to
 * whole pixels, while turned ones and outlines go through a polygon clipper without snapping.
 */
#include "engine/draw/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/font.h"
#include "engine/draw/texture.h"

namespace engine {
namespace {

constexpr float kPADDING = 1;          // texels; an atlas repeats the rim of each sprite there
constexpr float kLARGEST_GLYPH = 200;  // pixels; a larger one is stretched from this size
constexpr float kLARGEST_SPREAD = 24;
constexpr float kSPREAD_STEPS = 4;  // to a pixel
constexpr float kTHINNEST_LINE = 0.3f;

// Halves are common, and two neighbours must round their shared edge alike although their sums differ a little.
float Snap(float pixel) {
    return std::floor(pixel + 0.51f);
}

/// Orders, snaps and clips one axis of an upright quad. Returns whether anything is left of it.
bool FitAxis(float& from, float& to, float& texelFrom, float& texelTo, float clipFrom, float clipTo) {
    // A mirrored quad arrives with its ends reversed. The texels are swapped along with them, so
    // the picture stays mirrored.
    if (from > to) {
        std::swap(from, to);
        std::swap(texelFrom, texelTo);
    }
    // Written as a negated >= so that NaN is refused too.
    if (!(to - from >= kTHINNEST_LINE) || !std::isfinite(to - from)) return false;
    from = Snap(from);
    // Whatever passes the test above covers at least one pixel: 10.0 to 10.35 would snap to 10 and
    // 10, and becomes 10 to 11.
    to = std::max(Snap(to), from + 1);
    if (from >= clipTo || to <= clipFrom) return false;

    // Clipping must move the texels in step with the pixels, or the picture would be squeezed.
    // With pixels 10 to 20, texels 0 to 1 and a clip from 15, the texels start at 0.5.
    const float perPixel = (texelTo - texelFrom) / (to - from);
    texelFrom += std::max(clipFrom - from, 0.f) * perPixel;
    texelTo -= std::max(to - clipTo, 0.f) * perPixel;
    from = std::max(from, clipFrom);
    to = std::min(to, clipTo);
    return from < to;
}

/// Keeps the part of a convex polygon where `side` × (coordinate − `edge`) is not negative.
void Cut(const std::vector<Vertex>& polygon, float Vertex::*coordinate, float edge, float side,
         std::vector<Vertex>& kept) {
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float insideA = side * (a.*coordinate - edge), insideB = side * (b.*coordinate - edge);
        if (insideA >= 0) kept.push_back(a);
        // Strictly below 0, so a corner exactly on the edge is kept once and adds no second point.
        // With distances of 3 and -1, t is 0.75.
        if (insideA * insideB < 0) {
            const float t = insideA / (insideA - insideB);
            kept.push_back({std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), a.color, std::lerp(a.u, b.u, t),
                            std::lerp(a.v, b.v, t)});
        }
    }
}

// NaN fails the comparison and gives 0. Rounds to the nearest: 0.5 becomes 128.
uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

}  // namespace

void Canvas::Begin() {
    m_List.vertices.clear();
    m_List.polygons.clear();

    // Nothing is ever taken off a page. When there are more than the first picture needed, all go, and what is still
    // in use comes back at once.
    if (m_Pages.Count() > 0 && m_PageLimit == 0) m_PageLimit = m_Pages.Count();
    // The limit is the page count that the first picture after a clearing needed, taken at the
    // following Begin. Both maps must be emptied with the pages, since their placements point into
    // them.
    if (m_Pages.Count() == 0 || m_Pages.Count() > m_PageLimit) {
        m_Pages.Clear();
        m_Sources.clear();
        m_Glyphs.clear();
        m_PageLimit = 0;
        m_White = m_Pages.Add(Image(1, 1, {255, 255, 255, 255}));
    }
}

void Canvas::Place(const Affine& localToPixels, const Rect& clip, float alpha) {
    m_ToPixels = localToPixels;
    // Rounded by the same Snap as the quads, so a clip and a quad with a common edge end on the
    // same pixel.
    m_Clip = {{Snap(clip.min.x), Snap(clip.min.y)}, {Snap(clip.max.x), Snap(clip.max.y)}};
    m_Alpha = alpha;
}

void Canvas::Draw(const Source& source, const Rect& texels, const Rect& area, Color color) {
    const auto& [placement, corner, _] = PlacementOf(source);
    AddQuad(placement.page, OnPage(placement, {texels.min - corner, texels.max - corner}), area, Tint(color));
}

void Canvas::DrawPart(const Source& source, const Rect& area, Color color, std::span<const Vec2> outline) {
    const auto& [placement, corner, _] = PlacementOf(source);
    const Rect uv = OnPage(placement, {source.texels.min - corner, source.texels.max - corner});
    AddPolygon(placement.page, uv, area, Tint(color), outline);
}

void Canvas::Fill(const Rect& area, Color color) {
    AddQuad(m_White.page, OnPage(m_White, {{0, 0}, {1, 1}}), area, Tint(color));
}

void Canvas::DrawGlyph(const Font& font, const Glyph& glyph, Color color) {
    const float scaleX = std::hypot(m_ToPixels.x.x, m_ToPixels.x.y),
                scaleY = std::hypot(m_ToPixels.y.x, m_ToPixels.y.y);
    const float exactSize = glyph.size * std::max(scaleX, scaleY);
    // Skips glyphs smaller than a pixel, and sizes that are NaN.
    if (!(exactSize >= 1)) return;
    const float pixelSize = std::round(std::min(exactSize, kLARGEST_GLYPH));
    // Turns the spread into pixels of the rendered glyph, and its measures back into local units.
    // Size 32 at scale 2 renders at 64 pixels, so a unit is 2 pixels and a spread of 1 becomes 2.
    const float unitsPerPixel = glyph.size / pixelSize;
    const auto& [placement, left, top] =
        PlacementOf(font, glyph.code, static_cast<int>(pixelSize), glyph.spread / unitsPerPixel, glyph.italic);
    if (placement.width == 0) return;

    const Vec2 size(placement.width, placement.height);
    const Rect uv = OnPage(placement, {{0, 0}, size});
    // Texel for pixel works only if the glyph is neither turned nor mirrored, was not capped in
    // size, and its two scales differ by less than half a pixel over its size. Otherwise the
    // picture is stretched as a quad.
    const bool isPlain = IsUpright() && m_ToPixels.x.x > 0 && m_ToPixels.y.y < 0 && exactSize <= kLARGEST_GLYPH &&
                         std::abs(scaleX - scaleY) * glyph.size < 0.5f;
    if (isPlain) {
        // Texel for pixel. The pen is rounded apart from the origin, so the letters of a moving text keep their gaps.
        const float x = Snap(m_ToPixels.origin.x) + Snap(glyph.pen.x * scaleX) + left;
        const float y = Snap(m_ToPixels.origin.y) - Snap(glyph.pen.y * scaleY) - top;
        const Pixel tint = Tint(color);
        AddUpright(placement.page, {x, y, tint, uv.min.x, uv.min.y},
                   {x + size.x, y + size.y, tint, uv.max.x, uv.max.y});
    } else {
        const Vec2 corner = glyph.pen + Vec2(left, top - placement.height) * unitsPerPixel;
        AddQuad(placement.page, uv, {corner, corner + size * unitsPerPixel}, Tint(color));
    }
}

const Canvas::PlacedSource& Canvas::PlacementOf(const Source& source) {
    const auto& [texture, texels] = source;
    // The padding stops at the texture's border, so the corner may be the sprite's own. This is
    // why callers subtract `corner` rather than a fixed padding.
    const Rect padded = Rect{texels.min - kPADDING, texels.max + kPADDING}.Intersection({{0, 0}, texture.Size()});
    const SourceKey key{texture.Id(), ToInt(padded.min.x), ToInt(padded.min.y), ToInt(padded.max.x),
                        ToInt(padded.max.y)};
    const auto [entry, isNew] = m_Sources.try_emplace(key);
    PlacedSource& placed = entry->second;
    // The returned reference survives later insertions, as an unordered_map does not move its
    // elements, but not the clearing in Begin.
    if (!isNew && placed.revision == texture.Revision()) return placed;

    const Image image =
        texture.Pixels().Crop(key.left, key.top, std::max(key.right - key.left, 0), std::max(key.bottom - key.top, 0));
    if (isNew) {
        placed.placement = m_Pages.Add(image);
    } else {
        // The key holds the rectangle, so the new image has the size of the old one and fits in
        // its place. Polygons using this placement need no new coordinates.
        m_Pages.Overwrite(placed.placement, image);
    }
    placed.corner = Vec2(key.left, key.top);
    placed.revision = texture.Revision();
    return placed;
}

const Canvas::PlacedGlyph& Canvas::PlacementOf(const Font& font, char32_t code, int pixelSize, float spread,
                                               bool italic) {
    // Quarter pixels keep the number of variants small: a spread of 1.3 becomes 5 steps and is
    // rendered as 1.25.
    const auto steps =
        static_cast<uint64_t>(spread > 0 ? std::round(std::min(spread, kLARGEST_SPREAD) * kSPREAD_STEPS) : 0);
    // The fields cannot overlap: the size is at most 200, and the steps at most 96, so shifted by
    // one with the italic bit they stay below 256.
    const uint64_t key = uint64_t{code} << 32 | uint64_t(pixelSize) << 16 | steps << 1 | italic;
    const auto [entry, isNew] = m_Glyphs.try_emplace(key);
    if (isNew) {
        const GlyphImage glyph = font.Render(code, pixelSize, steps / kSPREAD_STEPS, italic);
        // An empty glyph keeps its entry too, so it is rendered only once; DrawGlyph leaves it out
        // by its width of 0.
        if (glyph.image.Width() > 0) entry->second = {m_Pages.Add(glyph.image), glyph.left, glyph.top};
    }
    return entry->second;
}

Rect Canvas::OnPage(const Placement& placement, const Rect& texels) const {
    const Vec2 corner(placement.x, placement.y);
    const float perTexel = 1.f / m_Pages[placement.page].side;
    return {(corner + texels.min) * perTexel, (corner + texels.max) * perTexel};
}

Pixel Canvas::Tint(Color color) const {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * m_Alpha)};
}

bool Canvas::IsUpright() const {
    constexpr float kTOLERANCE = 1e-4f;  // the sine of a half turn is not quite 0
    // Compared with the axis's own length, so the scale does not matter. A half turn or a
    // mirroring passes as well, and FitAxis then sorts the ends.
    return std::abs(m_ToPixels.x.y) <= kTOLERANCE * std::abs(m_ToPixels.x.x) &&
           std::abs(m_ToPixels.y.x) <= kTOLERANCE * std::abs(m_ToPixels.y.y);
}

void Canvas::AddQuad(int page, const Rect& uv, const Rect& area, Pixel tint) {
    // Clockwise from the top left, with y up. Corners 0 and 2 are opposite and match uv.min and
    // uv.max, as v runs downwards.
    const Vec2 corners[] = {{area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}, area.min};
    if (!IsUpright()) return AddPolygon(page, uv, area, tint, corners);
    const Vec2 from = m_ToPixels.Point(corners[0]), to = m_ToPixels.Point(corners[2]);
    AddUpright(page, {from.x, from.y, tint, uv.min.x, uv.min.y}, {to.x, to.y, tint, uv.max.x, uv.max.y});
}

void Canvas::AddUpright(int page, Vertex from, Vertex to) {
    if (from.color.a == 0 || !FitAxis(from.x, to.x, from.u, to.u, m_Clip.min.x, m_Clip.max.x) ||
        !FitAxis(from.y, to.y, from.v, to.v, m_Clip.min.y, m_Clip.max.y)) {
        return;
    }
    // `first` is the vertex count before the insertion, so the polygon must be added before its
    // vertices.
    m_List.polygons.push_back({page, static_cast<int>(m_List.vertices.size()), 4});
    m_List.vertices.insert(
        m_List.vertices.end(),
        {from, {to.x, from.y, from.color, to.u, from.v}, to, {from.x, to.y, from.color, from.u, to.v}});
}

void Canvas::AddPolygon(int page, const Rect& uv, const Rect& area, Pixel tint, std::span<const Vec2> outline) {
    if (tint.a == 0) return;
    m_Polygon.clear();
    for (const Vec2 corner : outline) {
        const Vec2 pixel = m_ToPixels.Point(corner);
        const Vec2 share = (corner - area.min) / (area.max - area.min);
        // An area without width or height divides by zero above, and is dropped here.
        if (!std::isfinite(pixel.x + pixel.y + share.x + share.y)) return;
        // The v ends are exchanged because the area's y runs up: a share of 0, the bottom, gets
        // uv.max.y.
        m_Polygon.push_back(
            {pixel.x, pixel.y, tint, std::lerp(uv.min.x, uv.max.x, share.x), std::lerp(uv.max.y, uv.min.y, share.y)});
    }
    // Each cut reads one buffer and writes the other. Four cuts bring the result back to
    // m_Polygon.
    Cut(m_Polygon, &Vertex::x, m_Clip.min.x, 1, m_Scratch);
    Cut(m_Scratch, &Vertex::x, m_Clip.max.x, -1, m_Polygon);
    Cut(m_Polygon, &Vertex::y, m_Clip.min.y, 1, m_Scratch);
    Cut(m_Scratch, &Vertex::y, m_Clip.max.y, -1, m_Polygon);
    if (m_Polygon.size() < 3) return;
    m_List.polygons.push_back({page, static_cast<int>(m_List.vertices.size()), static_cast<int>(m_Polygon.size())});
    m_List.vertices.insert(m_List.vertices.end(), m_Polygon.begin(), m_Polygon.end());
}

}  // namespace engine
