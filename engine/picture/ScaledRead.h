// The reads that decode a picture made smaller straight to a small one, without ImageMagick's
// 16-bit pixels of the large picture: JPEG through TurboJPEG at a scale (ScaledJpegRead), WebP
// through libwebp's scaling decoder (ScaledWebpRead), PNG row by row through libpng
// (StreamedPngRead), TIFF strips row by row through libtiff (StreamedTiffRead), HEIF and AVIF
// through libheif, shrunk row by row from its decoded plane (ScaledHeifRead). Each puts its 8-bit
// pixels into the pinged picture, which carries every profile, property and setting ImageMagick's
// own read gives, and leaves anything it is not sure of to ImageMagick's read.
#pragma once

#include <optional>
#include <vector>

#include "engine/picture/InputFile.h"
#include "engine/picture/Lanczos3.h"
#include "engine/picture/Magick.h"
#include "engine/picture/PictureSteps.h"
#include "engine/record/Geometry.h"

namespace scalindo {

// The picture at the stored target size of `steps` through the read its content calls for,
// or none when no such read takes it (ImageMagick reads it then).
ImagePtr ReadScaled(const InputFile& input, const PictureSteps& steps);

// A single frame of `coder` content, samples of up to `deepest` bits, made smaller with
// ImageMagick's Lanczos: its ping and the stored-orientation sizes before and after.
struct ScaledReadStart {
    ImagePtr pinged;
    Size stored;
    Size target;
};
std::optional<ScaledReadStart> StartScaledRead(const InputFile& input, const PictureSteps& steps,
                                               const char* coder, size_t deepest = 8);

// The whole file, or nothing when it cannot be read.
std::vector<unsigned char> ReadWholeFile(const InputFile& input);

// `shrunk`, the stored picture shrunk by whole `factor` x `factor` boxes (BoxShrink), resized
// to the start's target in a copy of its pinged picture; none on failure.
ImagePtr ShrunkIntoPinged(const ScaledReadStart& start, const Pixels8& shrunk, int factor);
ImagePtr ShrunkIntoPinged(const ScaledReadStart& start, const Pixels16& shrunk, int factor);

// `small` (grey or RGB) in a copy of the pinged picture at its size; none on failure.
ImagePtr IntoPinged(Image* pinged, const Pixels8& small);
ImagePtr IntoPinged(Image* pinged, const Pixels16& small);

}  // namespace scalindo
