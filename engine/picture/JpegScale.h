// The scale a JPEG is decoded at before it is resized. ImageMagick's decoder shrinks by 1/2,
// 1/4 and 1/8; TurboJPEG by any M/8. Either rule keeps 1.3 times the target, which stays above
// 40 dB against a full decode followed by the same resize (about 50 dB on photographs).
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

// TurboJPEG decodes at any M/8. The smallest M of 1 to 8 whose M/8 decode keeps at least 1.3
// times `target` on both sides of `stored`: 3/8, 5/8, 3/4 and 7/8 take the scaled inverse DCT,
// slower per decoded pixel than the full one but with far fewer pixels left to resample (a
// 12 MP photo to 1900 wide: 5/8 costs 0.64 of a full decode and resize).
int JpegDecodeEighths(Size stored, Size target);

// The size TurboJPEG decodes `stored` to at `eighths`/8: each side rounded up.
Size JpegDecodedSize(Size stored, int eighths);

}  // namespace scalindo
