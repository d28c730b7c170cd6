// How large a picture the program makes. A target within what it reads (kMaxPictureSide a side,
// kMaxPictureArea in all) may be written; an enlargement makes up every pixel it adds, and
// past kMaxEnlargedArea it only fills memory and then the disk cache, at a crawl.
#pragma once

#include <cstdint>
#include <string>

#include "engine/picture/PictureLimits.h"
#include "engine/record/Geometry.h"
#include "engine/record/ProjectConfig.h"
#include "platform/Status.h"

namespace scalindo {

// 256 megapixels (2 GB of ImageMagick's 16-bit pixels): a 20,000 x 12,800 picture.
constexpr uint64_t kMaxEnlargedArea = 256'000'000;
// The largest factor a one-pixel picture survives: 16,000 x 16,000 is kMaxEnlargedArea.
constexpr double kMaxScaleFactor = 16000;

// Why the picture of `original` size may not be made `target` size; Ok when it may.
Status CheckTargetSize(Size original, Size target);

// Why no picture at all can be resized under the record's rule (a factor above
// kMaxScaleFactor, a box every picture it reaches would exceed): "" when some can.
std::string ResizeBeyondLimitsText(const ProjectConfig& config);

}  // namespace scalindo
