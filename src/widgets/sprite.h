#pragma once

#include <memory>
#include <string>

#include "engine/draw/atlas.h"
#include "widgets/widget.h"

namespace widgets {

/// Shows one sprite of an atlas. Its fields may be changed at any time.
class Sprite final : public Widget {
public:
    /// How the picture comes to the widget's size. Sliced and Tiled leave its border, if it has one, as it is.
    enum class kTYPE { Sliced, Tiled, Simple };
    BOOST_DESCRIBE_NESTED_ENUM(kTYPE, Sliced, Tiled, Simple)

    /// Which way it grows as `fill` rises. The round ones start at the top.
    enum class kFILL { Right, Left, Up, Down, Clockwise, CounterClockwise };
    BOOST_DESCRIBE_NESTED_ENUM(kFILL, Right, Left, Up, Down, Clockwise, CounterClockwise)

    /// Whether the present atlas has a sprite of that name.
    bool HasSprite(std::string_view name) const { return atlas && atlas->Has(name); }
    /// Null when the atlas lacks `sprite`.
    const AtlasSprite* Shown() const;

    Vec2 Size() const override;
    /// A frame and a tiled sprite are made to take any size, and keep theirs.
    void MakePixelPerfect() override;

    void Draw(Canvas& canvas) const override;
    void Audit() const override;

    std::shared_ptr<Atlas> atlas;
    std::string sprite;
    kTYPE type = kTYPE::Sliced;
    /// The share that shows, from 0 to 1.
    float fill = 1;
    kFILL fillDirection = kFILL::Right;
    bool flipX = false;
    bool flipY = false;

private:
    void OnBind(Binder& binder) override;

    void DrawPieces(Canvas& canvas, const AtlasSprite& shown, const Rect& area) const;
    void DrawSector(Canvas& canvas, const AtlasSprite& shown, const Rect& area) const;

    // The last look-up.
    mutable std::shared_ptr<Atlas> m_ShownAtlas;
    mutable std::string m_ShownName;
    mutable const AtlasSprite* m_Shown = nullptr;

    BOOST_DESCRIBE_CLASS(Sprite, (Widget), (atlas, sprite, type, fill, fillDirection, flipX, flipY), (), ())
};

}  // namespace widgets
