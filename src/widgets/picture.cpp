/*
 * Stretches a whole texture over the widget's area.
 */
#include "widgets/picture.h"

#include "engine/draw/canvas.h"
#include "engine/scene/register.h"

namespace widgets {

REGISTER_COMPONENT(Picture);

Vec2 Picture::Size() const {
    // Only a size of [0, 0] follows the texture; with one side set, `size` stands as it is.
    return texture && size == Vec2{0} ? texture->Size() : size;
}

void Picture::MakePixelPerfect() {
    if (texture) size = texture->Size();
}

void Picture::Draw(Canvas& canvas) const {
    if (texture && texture->Size().x > 0) canvas.Draw({*texture, {{0, 0}, texture->Size()}}, Area(), color);
}

}  // namespace widgets
