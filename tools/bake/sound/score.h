#pragma once

#include "bake/sound/voice.h"

namespace bake {

/// Plays a written score into interleaved stereo. What rings on past the last bar is heard over the first, so the
/// piece loops without a joint.
Samples RenderScore(const Value& score, const Value& instruments);

}  // namespace bake
