#include "engine/record/Geometry.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace scalindo {

std::string SizeText(Size size, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format, size.cx, size.cy);
    return text;
}

namespace {

// Box extents in 64 bits: right - left of any two 32-bit values fits there.
int64_t BoxWidth(Box box) {
    return int64_t{box.right} - box.left;
}
int64_t BoxHeight(Box box) {
    return int64_t{box.bottom} - box.top;
}

// The larger of the two side ratios. The height ratio is rounded to single precision, and it
// wins ties and unordered comparisons: these rules decide results at the last pixel.
double CommonRatio(Size size, Box box) {
    double rx = static_cast<double>(size.cx) / static_cast<double>(BoxWidth(box));
    double ry =
        static_cast<float>(static_cast<double>(size.cy) / static_cast<double>(BoxHeight(box)));
    return rx > ry ? rx : ry;
}

// Sizes or boxes without a positive extent cannot be fitted (no division by zero).
bool CanFit(Size size, Box box) {
    return size.cx > 0 && size.cy > 0 && BoxWidth(box) > 0 && BoxHeight(box) > 0;
}

// A computed side as a pixel count: the fraction dropped, at least 1 pixel, at most what the
// type holds. Converting a value outside int32_t (or not a number) would be undefined, so
// every computed side passes here; `ifNotANumber` is used for a value that is not a number.
int32_t ToSide(double value, int32_t ifNotANumber) {
    if (std::isnan(value)) {
        return ifNotANumber;
    }
    constexpr double kLargest = std::numeric_limits<int32_t>::max();
    if (value >= kLargest) {
        return std::numeric_limits<int32_t>::max();
    }
    return value < 1 ? 1 : static_cast<int32_t>(std::trunc(value));
}

int32_t ScaleSide(int32_t side, double scale) {
    return ToSide(side * scale + 0.5, side);
}

Size ScaleBy(Size size, double scale) {
    return {ScaleSide(size.cx, scale), ScaleSide(size.cy, scale)};
}

}  // namespace

FitResult ShrinkToFit(Size size, Box box) {
    if (!CanFit(size, box)) {
        return {size, false};
    }
    double ratio = CommonRatio(size, box);
    if (ratio > 1) {
        return {ScaleBy(size, 1 / ratio), true};
    }
    return {size, false};
}

FitResult ScaleToFit(Size size, Box box) {
    if (BoxWidth(box) == size.cx && BoxHeight(box) == size.cy) {
        return {size, false};
    }
    if (!CanFit(size, box)) {
        return {size, false};
    }
    return {ScaleBy(size, 1 / CommonRatio(size, box)), true};
}

Box CenterInBox(Size size, Box box) {
    // In 64 bits; every result lies between the box's own edges, so it fits 32 bits again.
    Box placed = box;
    if (size.cx < BoxWidth(box)) {
        placed.left = static_cast<int32_t>(box.left + (BoxWidth(box) - size.cx) / 2);
        placed.right = static_cast<int32_t>(int64_t{placed.left} + size.cx);
    }
    if (size.cy < BoxHeight(box)) {
        placed.top = static_cast<int32_t>(box.top + (BoxHeight(box) - size.cy) / 2);
        placed.bottom = static_cast<int32_t>(int64_t{placed.top} + size.cy);
    }
    return placed;
}

namespace {

Size PixelTarget(Size original, const ProjectConfig& config) {
    Size size = original;
    int32_t bw = config.nWidth;
    int32_t bh = config.nHeight;
    bool fits = size.cx <= bw && size.cy <= bh;
    if (fits) {
        if (config.bNoEnlarge) {
            return original;
        }
        size = ScaleToFit(size, {0, 0, bw, bh}).size;
    }
    // Enlarging happened against the unswapped box; the swap below never enlarges further.
    bool portraitInLandscape = size.cx < size.cy && bw > bh;
    bool landscapeInPortrait = size.cx > size.cy && bw < bh;
    if (config.bMatchLongSides && (portraitInLandscape || landscapeInPortrait)) {
        std::swap(bw, bh);
    }
    if (config.bKeepAspect) {
        return ShrinkToFit(size, {0, 0, bw, bh}).size;
    }
    // The checks before a batch refuse sizes below 1; anything else asking still gets a pixel.
    return {bw < 1 ? 1 : bw, bh < 1 ? 1 : bh};
}

// The fraction is dropped, not rounded. A factor that is not a number leaves the size as it
// is; an infinite or huge one gives the largest size the type holds.
Size PercentTarget(Size original, float factor) {
    double scale = static_cast<double>(factor);
    return {ToSide(original.cx * scale, original.cx), ToSide(original.cy * scale, original.cy)};
}

}  // namespace

TargetSize ComputeTargetSize(Size original, const ProjectConfig& config) {
    Size target = original;
    if (config.bResize) {
        if (config.nResizeMode == kResizePixels) {
            target = PixelTarget(original, config);
        } else if (config.nResizeMode == kResizePercent) {
            target = PercentTarget(original, config.fScale);
        }
    }
    return {target, target != original};
}

}  // namespace scalindo
