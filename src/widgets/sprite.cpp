/*
 * Draws one atlas sprite, either as a grid of pieces or as a sector of triangles. For pieces, one
 * slicer per axis cuts the length into border, middle and border, trims that to the filled share,
 * and each row is crossed with each column. A round fill below 1 takes the sector way, which
 * ignores borders and tiling. Sizing, audit and drawing share the look-up in Shown, which is
 * repeated when the atlas or the name has changed.
 */
#include "widgets/sprite.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/draw/canvas.h"
#include "engine/scene/register.h"

namespace widgets {
namespace {

constexpr int kMOST_TILES = 1000;  // along one side

/// A stretch of the widget along one axis, from its left or its top, and the texels that it shows.
struct Stretch {
    float from, to;
    float texelFrom, texelTo;
};

/// Cuts one axis of a sprite into borders and middle, and keeps what lies between `keepFrom` and `keepTo`.
class AxisSlicer {
public:
    AxisSlicer(const AtlasSprite& sprite, int axis, Sprite::kTYPE type, float length, float keepFrom, float keepTo)
        : m_Sprite(sprite), m_Axis(axis), m_Type(type), m_Length(length), m_KeepFrom(keepFrom), m_KeepTo(keepTo) {}

    template <class Visit>
    void ForEach(Visit visit) const {
        // For Simple the middle is the whole sprite, which leaves both borders empty.
        const Rect& inner = m_Type == Sprite::kTYPE::Simple ? m_Sprite.texels : m_Sprite.inner;
        const float first = m_Sprite.texels.min[m_Axis], innerFirst = inner.min[m_Axis];
        const float last = m_Sprite.texels.max[m_Axis], innerLast = inner.max[m_Axis];

        // The borders give way when there is no room for both.
        const float borders = (innerFirst - first) + (last - innerLast);
        // Borders of 10 and 10 texels at scale 2 need 40; in a length of 30 the scale drops to 1.5
        // and the middle vanishes.
        const float scale = borders * m_Sprite.scale > m_Length ? m_Length / borders : m_Sprite.scale;
        const float middleFrom = (innerFirst - first) * scale, middleTo = m_Length - (last - innerLast) * scale;

        Keep({0, middleFrom, first, innerFirst}, m_KeepTo, visit);
        if (m_Type == Sprite::kTYPE::Tiled) {
            const float tile = (innerLast - innerFirst) * m_Sprite.scale;
            // The last tile is cut rather than squeezed: tiles of 10 in a middle of 25 make two
            // and a half. The cap also ends the loop when a tile has no length.
            for (int i = 0; i < kMOST_TILES && middleFrom + i * tile < middleTo; ++i) {
                Keep({middleFrom + i * tile, middleFrom + (i + 1) * tile, innerFirst, innerLast},
                     std::min(middleTo, m_KeepTo), visit);
            }
        } else {
            Keep({middleFrom, middleTo, innerFirst, innerLast}, m_KeepTo, visit);
        }
        Keep({middleTo, m_Length, innerLast, last}, m_KeepTo, visit);
    }

private:
    template <class Visit>
    void Keep(const Stretch& whole, float limit, Visit& visit) const {
        const float from = std::max(whole.from, m_KeepFrom), to = std::min(whole.to, limit);
        // Past this point the stretch has a length, so the division below is never by zero.
        if (!(from < to)) return;
        const auto texelAt = [&](float place) {
            return Lerp(whole.texelFrom, whole.texelTo, (place - whole.from) / (whole.to - whole.from));
        };
        visit(Stretch{from, to, texelAt(from), texelAt(to)});
    }

    const AtlasSprite& m_Sprite;
    int m_Axis;
    Sprite::kTYPE m_Type;
    float m_Length, m_KeepFrom, m_KeepTo;
};

}  // namespace

REGISTER_COMPONENT(Sprite);

const AtlasSprite* Sprite::Shown() const {
    // A failed look-up is kept as well, as null. Holding the atlas here keeps it alive as long as
    // the pointer found in it.
    if (m_ShownAtlas != atlas || m_ShownName != sprite) {
        m_ShownAtlas = atlas;
        m_ShownName = sprite;
        m_Shown = atlas ? atlas->Find(sprite) : nullptr;
    }
    return m_Shown;
}

Vec2 Sprite::Size() const {
    return size == Vec2{0} && Shown() ? Shown()->PixelSize() : size;
}

void Sprite::MakePixelPerfect() {
    const AtlasSprite* shown = Shown();
    // Sliced without a border is a plain picture, and does take its pixel size.
    if (!shown || type == kTYPE::Tiled || (type == kTYPE::Sliced && shown->HasBorder())) return;
    size = shown->PixelSize();
}

void Sprite::OnBind(Binder& binder) {
    if (!sprite.empty()) RequireSprite(binder, atlas.get(), sprite);
    // Makes a size of [0, 0] definite. Flipbook multiplies this field, and zero would stay zero.
    size = Size();
}

void Sprite::Audit() const {
    if (Shown() || color.a <= 0) return;
    Warn(fmt::format("sprite without a picture: \"{}\" of atlas {} at {}", sprite, atlas ? atlas->Name() : "none",
                     GetNode().Path()));
}

void Sprite::Draw(Canvas& canvas) const {
    const AtlasSprite* shown = Shown();
    if (!shown) return;

    const Rect area = Area();
    const Vec2 mirror{flipX ? -1 : 1, flipY ? -1 : 1};
    // Mirrors about the centre, x to 2 * centre - x: with the centre at 50, 30 goes to 70. The
    // fill is mirrored too.
    const Canvas::Moved moved(canvas, {{mirror.x, 0}, {0, mirror.y}, area.Center() * (1.f - mirror)});
    const bool isRound = fillDirection == kFILL::Clockwise || fillDirection == kFILL::CounterClockwise;
    isRound&& fill < 1 ? DrawSector(canvas, *shown, area) : DrawPieces(canvas, *shown, area);
}

void Sprite::DrawPieces(Canvas& canvas, const AtlasSprite& shown, const Rect& area) const {
    const Vec2 extent = area.Size();
    // Other directions give 1 and trim nothing. With a fill of 0.25 over 100, Right keeps 0 to 25
    // and Left keeps 75 to 100.
    const auto share = [&](kFILL direction) { return fillDirection == direction ? Clamp01(fill) : 1; };
    const AxisSlicer columns(shown, 0, type, extent.x, extent.x * (1 - share(kFILL::Left)),
                             extent.x * share(kFILL::Right));
    const AxisSlicer rows(shown, 1, type, extent.y, extent.y * (1 - share(kFILL::Up)), extent.y * share(kFILL::Down));

    rows.ForEach([&](const Stretch& row) {
        columns.ForEach([&](const Stretch& column) {
            // Rows are measured from the top while y points up, hence the subtraction from max.y.
            canvas.Draw(
                {atlas->GetTexture(), shown.texels}, {{column.texelFrom, row.texelFrom}, {column.texelTo, row.texelTo}},
                {{area.min.x + column.from, area.max.y - row.to}, {area.min.x + column.to, area.max.y - row.from}},
                color);
        });
    });
}

void Sprite::DrawSector(Canvas& canvas, const AtlasSprite& shown, const Rect& area) const {
    // The point of the rim after so many eighths of a turn. Within one eighth the rim is straight.
    const auto rim = [&](float eighths) {
        const float angle = eighths * kPI / 4;
        const Vec2 heading{fillDirection == kFILL::Clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle)};
        // Dividing by the larger part moves the heading from a circle to a square, which is then
        // scaled to the area. One eighth gives (1, 1), a corner.
        return area.Center() + heading / std::max(std::abs(heading.x), std::abs(heading.y)) * area.Size() / 2.f;
    };
    const float end = Clamp01(fill) * 8;
    // Corners fall on whole eighths, so no triangle has to bend around one. A fill of 0.3 ends at
    // 2.4: two full eighths and 0.4 of a third.
    for (float eighth = 0; eighth < end; ++eighth) {
        const Vec2 triangle[] = {area.Center(), rim(eighth), rim(std::min(eighth + 1, end))};
        canvas.DrawPart({atlas->GetTexture(), shown.texels}, area, color, triangle);
    }
}

}  // namespace widgets
