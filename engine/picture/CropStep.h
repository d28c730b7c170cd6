// The cut of a fill: the covering picture cut to the box, placed by a gravity or on the
// picture's subject. The subject is found without faces: edges, strong colour and skin tones
// weigh each pixel, and the window along the cut side with the most weight wins.
#pragma once

#include "engine/picture/Magick.h"
#include "engine/record/ConvertOptions.h"
#include "engine/record/Geometry.h"
#include "platform/Status.h"

namespace scalindo {

// The window of `size` (at most the frame's own) on the subject of `frame`; a picture
// without one (flat, or the same all along the cut side) keeps the centred window.
Box AttentionWindow(const Image* frame, Size size);
// The window of `size` in `frame`, placed by `gravity`.
Box CropWindow(const Image* frame, Size size, Gravity gravity);
// Cuts `frame` to `window`; the result is a picture of its own (its page at 0,0, its size).
Status CropToWindow(ImagePtr& frame, Box window);
// CropWindow and CropToWindow.
Status CropFrame(ImagePtr& frame, Size size, Gravity gravity);

}  // namespace scalindo
