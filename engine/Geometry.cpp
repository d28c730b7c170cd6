#include "engine/Geometry.h"

#include <cmath>
#include <utility>

namespace scalindo {
namespace {

// The larger of the two side ratios. The height ratio is rounded to single precision, and it
// wins ties and unordered comparisons: these rules decide results at the last pixel.
double CommonRatio(Size size, Box box) {
    double rx = static_cast<double>(size.cx) / static_cast<double>(box.Width());
    double ry =
        static_cast<float>(static_cast<double>(size.cy) / static_cast<double>(box.Height()));
    return rx > ry ? rx : ry;
}

// Sizes or boxes without a positive extent cannot be fitted (no division by zero).
bool CanFit(Size size, Box box) {
    return size.cx > 0 && size.cy > 0 && box.Width() > 0 && box.Height() > 0;
}

int32_t ScaleSide(int32_t side, double scale) {
    return static_cast<int32_t>(std::trunc(side * scale + 0.5));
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
    if (box.Width() == size.cx && box.Height() == size.cy) {
        return {size, false};
    }
    if (!CanFit(size, box)) {
        return {size, false};
    }
    return {ScaleBy(size, 1 / CommonRatio(size, box)), true};
}

Box CenterInBox(Size size, Box box) {
    Box placed = box;
    if (size.cx < box.Width()) {
        placed.left = box.left + (box.Width() - size.cx) / 2;
        placed.right = placed.left + size.cx;
    }
    if (size.cy < box.Height()) {
        placed.top = box.top + (box.Height() - size.cy) / 2;
        placed.bottom = placed.top + size.cy;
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
    return {bw, bh};
}

Size PercentTarget(Size original, float factor) {
    double scale = static_cast<double>(factor);
    return {static_cast<int32_t>(std::trunc(original.cx * scale)),
            static_cast<int32_t>(std::trunc(original.cy * scale))};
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
