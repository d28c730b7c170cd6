// The common JPEG read for a smaller output: TurboJPEG decodes it straight to 8-bit RGB at
// the smallest M/8 that keeps 1.3 times the target (JpegScale), the engine's Lanczos3 makes
// it the stored target size, and the pixels go into the pinged picture, which carries every
// profile, property and setting ImageMagick's own read gives. ImageMagick's 16-bit pixels of
// the large picture are never made. Anything else (CMYK, grey, 12 bits, frames, damage,
// enlarging, a limit refused) is left to ImageMagick's read.
#pragma once

#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "engine/picture/PictureSteps.h"

namespace scalindo {

// The picture at the stored target size of `steps`, or none when this read does not take it.
ImagePtr ReadScaledJpeg(const InputFile& input, const PictureSteps& steps);

}  // namespace scalindo
