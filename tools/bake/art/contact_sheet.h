#pragma once

#include "bake/art/painter.h"

namespace bake {

struct SheetOptions {
    int zoom = 4;
    int width = 1500;
    Color background;
    Path font;
};

/// The sprites side by side, enlarged, each above its name.
Image DrawContactSheet(const std::vector<Sprite>& sprites, const SheetOptions& options);

}  // namespace bake
