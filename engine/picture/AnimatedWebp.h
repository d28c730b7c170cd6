// Animated WebP files made by libwebp's animation encoder: ImageMagick 6's writer appends a
// second RIFF block, moves every duration one frame on and drops the loop count.
#pragma once

#include <string>

#include "engine/picture/Magick.h"
#include "platform/Status.h"

namespace scalindo {

// Encodes the whole frames of `frames` (all of the first frame's size, as after coalescing)
// as one animated WebP: each frame's delay, the first frame's loop count, and the colour
// profile, EXIF and XMP the first frame still carries. `quality` 1-100, 0: libwebp's own.
Status EncodeAnimatedWebp(const Image* frames, int quality, std::string& bytes);

}  // namespace scalindo
