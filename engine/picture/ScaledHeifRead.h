// HEIF and AVIF pictures made smaller straight from libheif's decoded plane: each row goes into
// boxes that keep twice the target, then the engine's Lanczos3. ImageMagick's road would copy
// the whole decoded picture twice (to samples, then to its 16-bit pixels) before resizing it.
#pragma once

#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "engine/picture/PictureSteps.h"

namespace scalindo {

// The picture at the stored target size of `steps`, or none when the read does not take it
// (transparency, deep samples, anything libheif cannot decode): ImageMagick's road reads it then.
ImagePtr ReadScaledHeif(const InputFile& input, const PictureSteps& steps);

}  // namespace scalindo
