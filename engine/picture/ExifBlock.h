// EXIF blocks as the picture's "exif" profile holds them: "Exif\0\0" and then a TIFF
// structure (IFD0 with the camera, the EXIF and GPS directories, IFD1 with the thumbnail).
// Read, changed and written again by libexif, so the entries the program does not touch
// keep their bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scalindo {

// The directories of an EXIF block that the program carries.
enum class ExifIfd { Main, Exif, Gps };

// One entry with its value's bytes in the block's byte order.
struct ExifRawEntry {
    ExifIfd ifd = ExifIfd::Main;
    uint16_t tag = 0;
    uint16_t format = 0;  // the TIFF type (1 BYTE, 2 ASCII, 3 SHORT, 4 LONG, 5 RATIONAL, ...)
    uint32_t count = 0;
    std::string data;
};

struct ExifEntries {
    bool bigEndian = false;
    std::vector<ExifRawEntry> entries;
};

// `bytes` with the "Exif\0\0" header in front (added to a bare TIFF structure, as HEIF,
// WebP and PNG containers store it); empty when they are neither.
std::string WithExifHeader(const std::string& bytes);

// IFD0's orientation tag (1 to 8), or 0 when the block has none.
int ExifOrientation(const std::string& exif);

// What the written picture is: its pixels' orientation now and its size.
struct ExifSettling {
    int orientation = 1;
    uint32_t width = 0;
    uint32_t height = 0;
    bool dropThumbnail = false;  // the thumbnail shows the picture as it was stored
};

// The block told the truth about the written picture: orientation, pixel dimensions (where
// it gives them) and, on request, no thumbnail. Empty when the block cannot be read.
std::string SettleExif(const std::string& exif, const ExifSettling& settling);

// A block made of these entries; empty when there are none.
std::string ExifFromEntries(const ExifEntries& entries);
// The entries of IFD0, the EXIF and the GPS directories (sub-directory pointers left out).
ExifEntries EntriesOfExif(const std::string& exif);

}  // namespace scalindo
