/*
 * Refuses targets that are too large, at two points: CheckTargetSize judges one picture by its
 * original and target sizes, ResizeBeyondLimitsText judges the resize settings alone. Both word
 * their refusals from the constants they compare with, so a changed limit changes the message too.
 */
#include "engine/picture/TargetLimits.h"

#include <algorithm>
#include <cstdio>

namespace scalindo {
namespace {

std::string Times(int64_t width, int64_t height) {
    return std::to_string(width) + " \xC3\x97 " + std::to_string(height);
}

// Rounds down to whole megapixels: 1,999,999 pixels read as 1.
std::string Megapixels(uint64_t area) {
    return std::to_string(area / 1'000'000) + " megapixels";
}

std::string SideLimitText() {
    return std::to_string(kMaxPictureSide) + " pixels a side";
}

}  // namespace

Status CheckTargetSize(Size original, Size target) {
    // A negative side becomes a huge unsigned number here and so fails the side limit.
    const uint64_t width = static_cast<uint64_t>(target.cx);
    const uint64_t height = static_cast<uint64_t>(target.cy);
    const uint64_t area = width * height;
    const std::string shown = "the target " + Times(target.cx, target.cy);
    if (width > kMaxPictureSide || height > kMaxPictureSide || area > kMaxPictureArea) {
        return Status::Error(shown + " is larger than the limit of " + SideLimitText() + " and " +
                             Megapixels(kMaxPictureArea));
    }
    // Enlarging means more pixels in all, not a longer side: 20,000 x 20,000 made 30,000 x 10,000
    // falls from 400 to 300 million, so the second limit does not apply.
    const uint64_t before = uint64_t(std::max(original.cx, 0)) * uint64_t(std::max(original.cy, 0));
    if (area > before && area > kMaxEnlargedArea) {
        return Status::Error(shown + " (" + Megapixels(area) + ") is larger than the " +
                             Megapixels(kMaxEnlargedArea) + " a picture may be enlarged to");
    }
    return Status::Ok();
}

std::string ResizeBeyondLimitsText(const ProjectConfig& config) {
    if (!config.bResize) {
        return {};
    }
    if (config.nResizeMode == kResizePercent) {
        if (config.fScale > kMaxScaleFactor) {
            char factor[32];
            std::snprintf(factor, sizeof factor, "%g", static_cast<double>(config.fScale));
            return "the factor " + std::string(factor) + " makes every picture larger than " +
                   Megapixels(kMaxEnlargedArea) + "; the largest factor is " +
                   std::to_string(int64_t(kMaxScaleFactor));
        }
        return {};
    }
    if (config.nResizeMode != kResizePixels) {
        return {};
    }
    // Stretched, a picture that does not fit takes the box's size; keeping the aspect and
    // enlarging, every picture reaches at least one of its sides.
    const int64_t width = config.nWidth, height = config.nHeight;
    const int64_t side = static_cast<int64_t>(kMaxPictureSide);
    // With the aspect kept, the smaller box side decides, as a picture may stop there; with
    // bNoEnlarge too, small pictures keep their size, so no box rules out every picture.
    const bool beyond = config.bKeepAspect ? !config.bNoEnlarge && std::min(width, height) > side
                                           : std::max(width, height) > side;
    if (beyond) {
        return "the target " + Times(width, height) + " is larger than the limit of " +
               SideLimitText();
    }
    return {};
}

}  // namespace scalindo
