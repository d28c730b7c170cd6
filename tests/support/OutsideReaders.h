// Reading outputs with programs other than this one's ImageMagick: libvips renders them in
// sRGB with its own colour management, ImageMagick's identify lists their frames, exiftool
// reads their metadata. Each reads many files in one start.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/ColourDifference.h"

namespace scalindo::test {

// exiftool's tags of a file: "[Group] Tag" -> value, each as often as the file holds it.
using Tags = std::multimap<std::string, std::string>;

// The tags that tell a file's metadata and colour (Make, DateTimeOriginal, GPSLatitude, XMP
// dc:Creator, IPTC By-line, the ICC profile's description and colour space, Orientation, and
// a PNG's EXIF copied into text chunks as ExifMake) of every named file in `folder`, by the
// name as given.
std::map<std::string, Tags> ReadAllTags(const std::string& folder,
                                        const std::vector<std::string>& files);
// How many times the tag appears in a group whose name starts with `group` ("[IPTC" finds
// "[IPTC2] By-line" too).
size_t TagCount(const Tags& tags, const std::string& group, const std::string& tag);

// libvips' rendering of each named file's first frame, written as "name.v" beside it: in sRGB
// through the embedded profile (as stored when it has none), at its own size, as stored.
// `tags` (ReadAllTags of the same files) tells which files carry a profile.
void RenderWithVips(const std::string& folder, const std::vector<std::string>& files,
                    const std::map<std::string, Tags>& tags);

// A picture as libvips rendered it, 8 bits a sample, with the metadata fields it saw.
struct VipsPicture {
    int width = 0, height = 0, bands = 0;
    std::string pixels;
    std::map<std::string, std::string> fields;  // "n-pages", "delay", "loop", ...

    bool hasAlpha() const { return bands == 2 || bands == 4; }
    // The mean of the 5x5 block around (x, y), and its mean alpha (255 without alpha).
    Rgb8 At(int x, int y, double* alpha) const;
};

// Reads a rendering RenderWithVips wrote; false with the reason when there is none.
bool ReadVipsFile(const std::string& path, VipsPicture* picture, std::string* why);

// One frame as ImageMagick's identify read it.
struct MagickFrame {
    int width = 0, height = 0;              // the frame's own pixels
    int canvasWidth = 0, canvasHeight = 0;  // the page it is placed on
};

// Every frame of every named file in `folder` that ImageMagick can read, by the name as given.
std::map<std::string, std::vector<MagickFrame>> IdentifyAll(const std::string& folder,
                                                            const std::vector<std::string>& files);

}  // namespace scalindo::test
