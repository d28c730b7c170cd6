// The common TIFF read for a smaller output: libtiff decodes its strips row by row and each
// row is shrunk as it arrives (BoxShrink, by the whole factor that keeps twice the target),
// then the engine's Lanczos3 makes it the stored target size, 16-bit samples kept 16 bits
// (a 16-bit PNG output stays 16 bits), so the large picture is never held. Only one page of
// 8- or 16-bit grey or RGB in strips, samples interleaved, without transparency; tiles,
// palettes, CMYK, YCbCr, floating point, pages, any libtiff warning or error, enlarging and a
// limit refused are left to ImageMagick's read.
#pragma once

#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "engine/picture/PictureSteps.h"

namespace scalindo {

// The picture at the stored target size of `steps`, or none when this read does not take it.
ImagePtr ReadStreamedTiff(const InputFile& input, const PictureSteps& steps);

}  // namespace scalindo
