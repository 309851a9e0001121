#pragma once

#include <string>

#include "tools/sound/score.h"

namespace vesk {

/// The whole sound, as loud as the score's peak. What rings past the end of a loop sounds at its start, so it has no
/// seam.
Samples Perform(const Score& score);

/// The bytes of a 16-bit mono WAV file.
std::string ToWav(const Samples& samples);

}  // namespace vesk
