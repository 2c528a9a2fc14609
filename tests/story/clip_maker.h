#pragma once

#include <string>
#include <vector>

#include "engine/draw/image.h"

/// The bytes of an .mp4 file that shows those pictures, which are all of one size.
std::string MakeClip(const std::vector<engine::Image>& pictures, int framesPerSecond);
