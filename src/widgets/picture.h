#pragma once

#include <memory>

#include "engine/draw/texture.h"
#include "widgets/widget.h"

namespace widgets {

/// Shows a whole texture, such as a backdrop or a video. Without one it shows nothing.
class Picture final : public Widget {
public:
    Vec2 Size() const override;
    void MakePixelPerfect() override;
    void Draw(Canvas& canvas) const override;

    std::shared_ptr<Texture> texture;

    BOOST_DESCRIBE_CLASS(Picture, (Widget), (texture), (), ())
};

}  // namespace widgets
