// A still WebP pinged by the program: ImageMagick 6's WebP reader decodes every pixel even to
// ping (a 12-megapixel photograph costs as much to ping as to read), which the scaled read
// and every other ping of it would pay. Gives what ImageMagick's ping gives: the size, the
// transparency, 8 bits of sRGB, the ICC, EXIF and XMP chunks as profiles, the file's times.
#pragma once

#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"

namespace scalindo {

// The pinged picture, or none for an animation, a file whose chunks or header it cannot walk
// whole, or a chunk too large (ImageMagick pings those and says what is wrong).
ImagePtr PingStillWebp(const InputFile& file);

}  // namespace scalindo
