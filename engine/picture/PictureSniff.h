// Which decoder may read a file, decided from its first bytes alone: a name or an extension
// never chooses one. Only the picture types the program claims are recognised; anything else
// (scripts, text, vector drawings, documents) is no picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace scalindo {

// How many leading bytes the recognisers look at.
constexpr size_t kSniffBytes = 128;

struct SniffResult {
    // ImageMagick's coder name ("JPEG", "PNG", ...), "RAW" for a camera RAW that LibRaw
    // decodes, or "JXL" for a JPEG XL picture that libjxl decodes; empty when the content is no
    // picture type the program reads.
    std::string coder;
    // A TIFF container: either a plain TIFF or a camera RAW built on TIFF (DNG, NEF, CR2, ...);
    // LibRaw's identification tells them apart.
    bool tiffContainer = false;
};

// `head` holds the file's first min(kSniffBytes, fileSize) bytes; `fileSize` is its length,
// which the formats without a signature (WBMP, TGA) are checked against.
SniffResult SniffPicture(const unsigned char* head, size_t headSize, uint64_t fileSize);

}  // namespace scalindo
