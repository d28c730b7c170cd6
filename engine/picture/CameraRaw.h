// Camera RAW pictures, decoded in the program by LibRaw: ImageMagick's own RAW coders hand
// the file to an outside program, which the policy refuses.
#pragma once

#include <string>

#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "platform/Status.h"

namespace scalindo {

// LibRaw identifies the open file as a camera RAW: a sensor mosaic or a DNG. A plain TIFF
// (even one that names a camera maker) is none.
bool IsCameraRaw(const InputFile& file);

// The picture as the camera saw it: the camera's white balance, sRGB colours in 16-bit samples,
// turned upright by the RAW's own orientation. For a ping, only its upright size. None when
// it cannot be read, and then `why` (when given) says why. LibRaw's words on damaged data
// ("unexpected end of file") never reach the standard error: they go to `damage` (when given)
// for a picture decoded in spite of them, or into `why`.
ImagePtr OpenCameraRaw(const InputFile& file, bool pingOnly, Status* why = nullptr,
                       std::string* damage = nullptr);

}  // namespace scalindo
