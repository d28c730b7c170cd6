// What "remove metadata" removes: everything a picture tells about where, when, by whom and
// with what it was made (EXIF with its GPS position and thumbnail, XMP, IPTC, comments,
// PNG text and time chunks, TIFF's description and page name), in every output format. The
// colour profile stays: without it the colours would change.
#pragma once

#include <magick/api.h>

#include <string>
#include <vector>

namespace scalindo {

// Removes every profile but the colour profile and every property but the decoder's own
// notes on how the pixels were stored, and tells the PNG writer to leave out its text chunks.
void StripMetadata(Image* frame);

// The same as convert command words, for the command the dry run prints.
std::vector<std::string> StripMetadataWords();

}  // namespace scalindo
