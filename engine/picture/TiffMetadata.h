// Metadata in TIFF files. EXIF is no block of its own there but directories of the file: read
// from a TIFF or DNG input into an EXIF block, and written from an EXIF block into a TIFF
// output. The other blocks are tags of the first directory, written by libtiff with the EXIF
// directories in one rewrite of that directory (ImageMagick 6 writes the IPTC tag cut short).
#pragma once

#include <cstdint>
#include <string>

#include "platform/Status.h"

namespace scalindo {

// The camera's entries of the TIFF file open as `descriptor` (IFD0's words on camera, time
// and author; the EXIF and GPS directories whole) as an EXIF block; empty when it has none.
std::string ExifOfTiffFile(int descriptor, uint64_t fileSize);

// The blocks of a TIFF file's first directory.
struct TiffBlocks {
    std::string exif;  // an EXIF block, "Exif\0\0" and its TIFF structure
    std::string icc;
    std::string xmp;
    std::string iptc;       // IPTC records
    std::string photoshop;  // Photoshop's resource block
    bool empty() const {
        return exif.empty() && icc.empty() && xmp.empty() && iptc.empty() && photoshop.empty();
    }
};

// Writes `blocks` into the first directory of the TIFF file at `path`: the EXIF and GPS
// directories, IFD0's words on camera, time and author, and the other blocks as its tags.
Status AddBlocksToTiffFile(const std::string& path, const TiffBlocks& blocks);

}  // namespace scalindo
