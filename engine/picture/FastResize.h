// The resize of the common picture, 8 bits a sample, opaque, grey or RGB, made smaller: the
// samples leave ImageMagick as bytes, go through the engine's Lanczos3 and come back into a
// copy of the frame, so every profile, property and setting stays as ImageMagick's own resize
// leaves them. ImageMagick's 16-bit resize costs several times more for the same result
// (within rounding, above 40 dB). Any other frame is left to ImageMagick.
#pragma once

#include "engine/picture/Magick.h"
#include "engine/record/Geometry.h"
#include "platform/Status.h"

namespace scalindo {

// True when `frame` made `size` takes the fast resize: ImageMagick would use its Lanczos
// filter (made smaller, no palette, no transparency, the frame's default filter) and 8 bits
// hold every sample.
bool FastResizeApplies(const Image* frame, Size size);
// The same for samples of up to `deepest` bits (the reads that resize 16-bit samples).
bool FastShrinkApplies(const Image* frame, Size size, size_t deepest);

// Resizes `frame` to `size` when FastResizeApplies; false (frame untouched) otherwise.
// `status` says why a fast resize that applied failed.
bool FastResize(ImagePtr& frame, Size size, Status* status);

// On by default; tests turn it off to compare with ImageMagick's own read and resize (the
// scaled reads and the program's WebP ping follow it too).
void SetFastResizeEnabled(bool enabled);
bool FastResizeEnabled();

}  // namespace scalindo
