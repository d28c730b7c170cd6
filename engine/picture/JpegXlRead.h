// JPEG XL pictures, decoded in the program by libjxl: ImageMagick 6 has no coder for them.
#pragma once

#include <string>

#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "platform/Status.h"

namespace scalindo {

// The frames of the open JPEG XL file as ImageMagick images: 16-bit samples (depth 8 or 16 as
// stored), alpha, the stored orientation (the pipeline turns the pixels), the colour profile
// unless the pixels are plain sRGB, EXIF and XMP, and an animation's durations and loop count.
// For a ping, only the frames' sizes, orientation and profile. None when it cannot be read,
// and then `why` (when given) says why. A file cut short or damaged after its first frame
// began gives what could be decoded, and `damage` (when given) says what was wrong.
ImagePtr OpenJpegXl(const InputFile& file, bool pingOnly, Status* why = nullptr,
                    std::string* damage = nullptr);

}  // namespace scalindo
