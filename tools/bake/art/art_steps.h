#pragma once

#include "bake/pipeline/step.h"

namespace bake {

/// `art/`: the atlases, the stand-alone pictures and the window's icon.
void AddArtSteps(const Content& content, Steps& steps);

}  // namespace bake
