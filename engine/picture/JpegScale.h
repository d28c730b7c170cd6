// The scale a JPEG is decoded at before it is resized. The decoder can shrink by 1/2, 1/4
// and 1/8 at almost no cost; the rule keeps 1.3 times the target, which stays above 40 dB
// against a full decode followed by the same resize.
#pragma once

#include "engine/record/Geometry.h"

namespace scalindo {

// The largest N of 1, 2, 4 and 8 whose 1/N decode keeps at least 1.3 times `target` on both
// sides of `stored` (both in the stored orientation).
int JpegShrinkFactor(Size stored, Size target);

// The size hint for ImageMagick's JPEG decoder that asks for exactly that 1/N decode, or
// {0, 0} when the full size is needed. The decoder divides by the whole ratio of the source to
// the hint, so the hint is source / N rounded down: never a ratio just under N.
Size JpegSizeHint(Size stored, Size target);

}  // namespace scalindo
