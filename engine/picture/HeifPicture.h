// HEIF and AVIF pictures, decoded and encoded in the program by libheif: ImageMagick 6's own
// coder hands over 8-bit YCbCr without transparency and loses the colour profile and tag.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "engine/record/Geometry.h"
#include "platform/Status.h"

namespace scalindo {

// The primary picture as RGB (with its transparency, straight, not premultiplied), 8-bit
// samples or 16-bit ones for deeper pictures, turned by the file's own rotation and mirror.
// Its colours keep their ICC profile, or the profile its colour tag describes; EXIF and XMP go
// with it. For a ping, the size, transparency and profile only. None when it cannot be read,
// and then `why` (when given) says why. `damage` is for the in-program decoders' one shape:
// libheif reports no damage it decoded past.
ImagePtr OpenHeif(const InputFile& file, bool pingOnly, Status* why = nullptr,
                  std::string* damage = nullptr);

// The primary picture of an opaque 8-bit file, `expected` in size once turned, decoded to 8-bit
// RGB and handed to `row` a row at a time, top to bottom, without a copy of the whole picture.
// False when the file is anything else or cannot be decoded (OpenHeif then says why).
bool DecodeHeifRows(const InputFile& file, Size expected,
                    const std::function<void(const uint8_t* row)>& row);

// True for the extensions written through EncodeHeif ("avif", "heic", "heif"; any case).
bool IsHeifExtension(const std::string& extension);

// The first frame of `images` encoded as one HEIF file (AV1 for "avif", HEVC otherwise):
// transparency, the ICC profile, EXIF and XMP kept. `quality` 1-100, 0 for the encoder's own.
// Viewers show only a file's primary picture, so the writer makes one file per frame.
Status EncodeHeif(const Image* images, const std::string& extension, int quality,
                  std::string& bytes);

}  // namespace scalindo
