// Animated PNG files, read and written by the program: Debian's libpng reads only their
// first picture, and ImageMagick 6 writes one file per frame.
#pragma once

#include <cstdint>
#include <string>

#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "platform/Status.h"

namespace scalindo {

// True when the PNG open as `descriptor` is animated: an animation control chunk (acTL)
// comes before its pixel data.
bool IsAnimatedPng(int descriptor, uint64_t fileSize);

// The animation's frames, each the size of its canvas, as OpenPicture gives them. A ping gives
// one empty frame per frame (size, depth, transparency, delay); a read, once the declared size
// and the memory it needs pass the limits, draws every frame on the canvas as the file says
// (placed, blended, then disposed of) and keeps its delay and the loop count (ReadFirstFrame:
// the first frame alone). None when nothing can be read, and then the report says why. A file
// that breaks after its first frame gives the frames before the break with a warning.
ImagePtr OpenAnimatedPng(const InputFile& file, const OpenRequest& request, OpenReport* report);

// Encodes `frames` (whole frames of one size, as after coalescing) as one animated PNG: each
// frame's delay, the first frame's loop count, and what the first frame's PNG carries besides
// its pixels (colour profile, metadata).
Status EncodeAnimatedPng(const Image* frames, std::string& bytes);

}  // namespace scalindo
