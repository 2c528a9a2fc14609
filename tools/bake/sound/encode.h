/*
 * Turns mono samples into a 16-bit WAV file and interleaved stereo into Ogg Vorbis.
 */
#pragma once

#include <string>

#include "bake/sound/voice.h"

namespace bake {

std::string EncodeWave(const Samples& mono);
std::string EncodeVorbis(const Samples& stereo);

}  // namespace bake
