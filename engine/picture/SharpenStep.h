// A light unsharp mask after a downscale, which softens edges. The same numbers make the real
// run and the dry run's "-unsharp" argument, so the two sharpen alike.
#pragma once

#include <string>

#include "engine/picture/Magick.h"
#include "platform/Status.h"

namespace scalindo {

// A radius of 0 lets ImageMagick choose it from the sigma.
constexpr double kSharpenRadius = 0;
constexpr double kSharpenSigma = 0.5;
// Differences below 2% of the range stay as they are, so flat areas gain no noise.
constexpr double kSharpenThreshold = 0.02;

// Sharpens `frame` by `amount` (1: the full difference added back once).
Status SharpenFrame(ImagePtr& frame, double amount);

// convert's "-unsharp" geometry for `amount`: "0x0.5+A+0.02".
std::string UnsharpArgument(double amount);

}  // namespace scalindo
