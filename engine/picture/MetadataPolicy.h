// What a picture's metadata becomes on its way from input to output: EXIF (camera, time,
// GPS position), XMP, IPTC and the colour profile go into every output format that has a
// place for them, each once, and say the truth about the written picture (upright, its
// size, no stale thumbnail). The table below is the policy the manual page shows.
#pragma once

#include <magick/api.h>

#include <string>
#include <vector>

#include "platform/Status.h"

namespace scalindo {

// One output format's row: where each kind of metadata goes, or why it cannot.
struct MetadataCarriage {
    const char* formats;
    const char* exif;
    const char* xmp;
    const char* iptc;
    const char* icc;
};
const std::vector<MetadataCarriage>& MetadataPolicyTable();
// What the table's notes (a), (b), (c) say.
const char* MetadataNotesText();
// Where the program finds metadata in the formats it reads.
const char* MetadataSourcesText();

// After the frame was sized and turned: its EXIF and XMP give its orientation (1 once it is
// upright) and its pixel size, and a thumbnail of the picture as stored is dropped.
void SettleFrameMetadata(Image* frame);

// Before `writer` (ImageMagick's format name) encodes `images`: every block in the one place
// the format has for it, none repeated as text.
void PrepareMetadataFor(const std::string& writer, Image* images);
// The encoded bytes with what the writer leaves out added; empty when nothing is added.
std::string AddAfterEncoding(const std::string& writer, const Image* frame,
                             const unsigned char* bytes, size_t length);
// Same for a written file (TIFF's EXIF directories are written by libtiff).
Status AddAfterWriting(const std::string& writer, const Image* frame, const std::string& path);

}  // namespace scalindo
