// JPEG XL outputs, encoded in the program by libjxl: ImageMagick 6 has no coder for them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/picture/Magick.h"
#include "platform/Status.h"

namespace scalindo {

// True for a file name ending in ".jxl" (letter case ignored).
bool IsJpegXlName(const std::string& path);

// The Butteraugli distance a quality of 1-100 stands for: 90 is distance 1 (visually
// lossless), 100 lossless (0); 0 (no quality chosen) is distance 1.
float JpegXlDistance(int quality);

// One file holds every frame only as an animation of frames of one size.
bool JpegXlHoldsFrames(const Image* frames);

// Encodes `frames` (the first only when `oneFrame`) at `quality` (see JpegXlDistance): 8 or
// 16 bits as the frames' depth, grey or RGB, alpha, the colour profile (sRGB without one),
// the orientation, EXIF and XMP (their orientation tags set to the frames' own, as
// ImageMagick's writers do), and an animation's durations and loop count.
Status EncodeJpegXl(Image* frames, bool oneFrame, int quality, std::vector<uint8_t>& bytes);

}  // namespace scalindo
