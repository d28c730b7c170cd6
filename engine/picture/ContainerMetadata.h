// EXIF and XMP blocks that ImageMagick 6's readers leave in the container: PNG's eXIf and
// iTXt chunks, WebP's EXIF and XMP chunks, HEIF's XMP, a TIFF's or DNG's EXIF directories. They are
// read from the open input and given to every frame as its "exif" and "xmp" profiles, and the
// frame's orientation is taken from EXIF where the container has no field of its own.
#pragma once

#include <magick/api.h>

#include <string>

#include "engine/picture/InputFile.h"

namespace scalindo {

struct ContainerBlocks {
    std::string exif;  // with the "Exif\0\0" header
    std::string xmp;
};

// A frame's profile `name` as bytes (empty when it has none), and set from bytes.
std::string ProfileBytes(const Image* frame, const char* name);
void SetProfileBytes(Image* frame, const char* name, const std::string& bytes);

// The blocks a PNG or WebP file holds in its chunks; empty for other files.
ContainerBlocks ReadPngBlocks(const InputFile& file);
ContainerBlocks ReadWebpBlocks(const InputFile& file);
// The XMP packet of a HEIC or AVIF file's primary picture (its EXIF ImageMagick reads).
ContainerBlocks ReadHeifBlocks(const InputFile& file);

// Gives `frames` (read or pinged by `coder`, or made by LibRaw when `coder` is "RAW") the
// container's blocks the decoder left out, and the EXIF orientation where the decoder found
// none. HEIF pictures come turned by their own transformations, so their EXIF orientation
// is history, never applied again. A ping (`pinged`) needs the orientation only.
void AddContainerMetadata(const InputFile& file, const std::string& coder, Image* frames,
                          bool pinged = false);

// `png` with the XMP packet as the standard iTXt chunk ("XML:com.adobe.xmp") before its
// first IDAT chunk.
std::string WithPngXmp(const std::string& png, const std::string& xmp);

}  // namespace scalindo
