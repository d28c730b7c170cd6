// The common WebP read for a smaller output: libwebp's decoder scales while it decodes, to
// twice the target where the picture is larger than that, so the whole large picture is never
// held; the engine's Lanczos3 then makes it the stored target size. Animations, transparency,
// enlarging, damage and a limit refused are left to ImageMagick's read.
#pragma once

#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "engine/picture/PictureSteps.h"
#include "engine/record/Geometry.h"

namespace scalindo {

// The picture at the stored target size of `steps`, or none when this read does not take it.
ImagePtr ReadScaledWebp(const InputFile& input, const PictureSteps& steps);

// The size libwebp decodes a `stored` picture at for `target`.
Size WebpDecodeSize(Size stored, Size target);

}  // namespace scalindo
