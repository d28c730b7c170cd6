// EXIF in TIFF files, where it is no block of its own but directories of the file: read from
// a TIFF or DNG input into an EXIF block, and written from an EXIF block into a TIFF output.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Status.h"

namespace scalindo {

// The camera's entries of the TIFF file open as `descriptor` (IFD0's words on camera, time
// and author; the EXIF and GPS directories whole) as an EXIF block; empty when it has none.
std::string ExifOfTiffFile(int descriptor, uint64_t fileSize);

// Writes the EXIF and GPS directories of `exif` into the TIFF file at `path` and points its
// first directory at them, with IFD0's words on camera, time and author.
Status AddExifToTiffFile(const std::string& path, const std::string& exif);

}  // namespace scalindo
