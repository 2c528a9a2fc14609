#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/pages.h"

namespace engine {

class Font;
class Texture;

/// One character for Canvas::DrawGlyph, in local units.
struct Glyph {
    char32_t code = 0;
    Vec2 pen{};  // on the baseline
    float size = 0;
    float spread = 0;  // how far the shape is grown, for an outline or for bold
    bool italic = false;
};

/// A whole sprite or picture: what goes onto a page in one piece, however little of it is drawn.
struct Source {
    const Texture& texture;
    Rect texels;
};

/// What drawables draw on. It turns their rectangles into a draw list: placed, snapped to whole pixels and clipped here
/// rather than by the graphics card, so that neither a scroll view nor a change of atlas costs a draw call.
///
/// Areas are in local units with y up. Texels count from the top left of their texture.
class Canvas {
public:
    /// Draws in another place, given in the present units, for as long as it lives.
    class Moved {
    public:
        Moved(Canvas& canvas, const Affine& place) : m_Canvas(canvas), m_Before(canvas.m_ToPixels) {
            canvas.m_ToPixels = m_Before * place;
        }
        ~Moved() { m_Canvas.m_ToPixels = m_Before; }

    private:
        Canvas& m_Canvas;
        Affine m_Before;
    };

    /// Starts a new picture.
    void Begin();
    /// Applies to what is drawn next. `clip` is in pixels; `alpha` multiplies every colour's.
    void Place(const Affine& localToPixels, const Rect& clip, float alpha);

    void Draw(const Source& source, const Rect& area, Color color) { Draw(source, source.texels, area, color); }
    /// Draws only those of the source's texels.
    void Draw(const Source& source, const Rect& texels, const Rect& area, Color color);
    /// Draws only the part of the area inside a convex outline.
    void DrawPart(const Source& source, const Rect& area, Color color, std::span<const Vec2> outline);
    void Fill(const Rect& area, Color color);
    /// The glyph is made for the size that it has on the target, so text is sharp at any scale. A canvas keeps
    /// the glyphs of one font only.
    void DrawGlyph(const Font& font, const Glyph& glyph, Color color);

    const DrawList& List() const { return m_List; }
    Pages& GetPages() { return m_Pages; }

private:
    struct SourceKey {
        bool operator==(const SourceKey&) const = default;

        uint64_t texture;
        int left, top, right, bottom;
    };
    struct SourceHash {
        size_t operator()(const SourceKey& key) const { return key.texture << 26 ^ key.left << 13 ^ key.top; }
    };
    struct PlacedSource {
        Placement placement;
        Vec2 corner{0};  // the texel of the texture that lies at the placement's top left
        uint64_t revision = 0;
    };
    struct PlacedGlyph {
        Placement placement;
        int left = 0, top = 0;
    };

    const PlacedSource& PlacementOf(const Source& source);
    const PlacedGlyph& PlacementOf(const Font& font, char32_t code, int pixelSize, float spread, bool italic);
    Rect OnPage(const Placement& placement, const Rect& texels) const;
    Pixel Tint(Color color) const;
    bool IsUpright() const;

    void AddQuad(int page, const Rect& uv, const Rect& area, Pixel tint);
    void AddUpright(int page, Vertex from, Vertex to);
    void AddPolygon(int page, const Rect& uv, const Rect& area, Pixel tint, std::span<const Vec2> outline);

    Affine m_ToPixels;
    Rect m_Clip;
    float m_Alpha = 1;

    DrawList m_List;
    std::vector<Vertex> m_Polygon, m_Scratch;

    Pages m_Pages;
    int m_PageLimit = 0;
    Placement m_White;
    std::unordered_map<SourceKey, PlacedSource, SourceHash> m_Sources;
    std::unordered_map<uint64_t, PlacedGlyph> m_Glyphs;
};

}  // namespace engine
