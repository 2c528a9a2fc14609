#pragma once

#include "bake/pipeline/step.h"

namespace bake {

/// sound/effects/*.yaml become the .wav files of the effect bundle, and each sound/music/NAME.yaml an .ogg.
void AddSoundSteps(const Content& content, Steps& steps);

}  // namespace bake
