/*
 * Works out the region that a panel clips to, or none without a clip size.
 */
#include "widgets/panel.h"

#include "engine/scene/register.h"

namespace widgets {

REGISTER_COMPONENT(Panel);

std::optional<Rect> Panel::ClipArea() const {
    if (!IsClipping()) return std::nullopt;
    return Rect::Around(clipCenter + clipOffset, clip);
}

}  // namespace widgets
