// The common PNG read for a smaller output: libpng decodes it row by row and each row is
// shrunk as it arrives (BoxShrink, by the whole factor that keeps twice the target), then the
// engine's Lanczos3 makes it the stored target size; the large picture is never held.
// Only 8-bit grey and RGB without transparency, not interlaced, with nothing after the pixels
// that ImageMagick's read would add (text, times); palettes, transparency, 16 bits,
// animations, any libpng warning or error, enlarging and a limit refused are left to
// ImageMagick's read.
#pragma once

#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "engine/picture/PictureSteps.h"

namespace scalindo {

// The picture at the stored target size of `steps`, or none when this read does not take it.
ImagePtr ReadStreamedPng(const InputFile& input, const PictureSteps& steps);

}  // namespace scalindo
