#include "engine/record/Geometry.h"

#include <algorithm>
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

namespace {

constexpr int64_t kLargestSide = std::numeric_limits<int32_t>::max();

// `value * numerator / denominator` rounded to the nearest pixel, between 1 and the largest
// side; every factor is a positive 32-bit side, so the product fits 64 bits.
int32_t ScaledSide(int64_t value, int64_t numerator, int64_t denominator) {
    int64_t scaled = (value * numerator + denominator / 2) / denominator;
    return static_cast<int32_t>(std::clamp<int64_t>(scaled, 1, kLargestSide));
}

bool Positive(Size size) {
    return size.cx > 0 && size.cy > 0;
}

TargetSize Unchanged(Size size) {
    return {size, false};
}

TargetSize Resized(Size original, Size target) {
    return {target, target != original};
}

RuleSize EdgeRule(Size upright, int32_t side, bool longer, bool noEnlarge) {
    int32_t current = longer ? std::max(upright.cx, upright.cy) : std::min(upright.cx, upright.cy);
    if (side < 1 || !Positive(upright) || (noEnlarge && side >= current)) {
        return {Unchanged(upright), {}};
    }
    return {Resized(upright, EdgeSize(upright, side, longer)), {}};
}

RuleSize FillRule(Size upright, Size box, bool noEnlarge) {
    if (!Positive(box) || !Positive(upright)) {
        return {Unchanged(upright), {}};
    }
    bool mustEnlarge = upright.cx < box.cx || upright.cy < box.cy;
    if (noEnlarge && mustEnlarge) {
        Size cut = CropToAspect(upright, box);
        return {Unchanged(upright), cut == upright ? Size{} : cut};
    }
    Size covering = CoverSize(upright, box);
    return {Resized(upright, covering), covering == box ? Size{} : box};
}

}  // namespace

Size CoverSize(Size original, Size box) {
    if (!Positive(original) || !Positive(box)) {
        return original;
    }
    // The side whose ratio to the box is larger decides; the other is then at least the box's.
    if (int64_t{box.cx} * original.cy >= int64_t{box.cy} * original.cx) {
        return {box.cx, ScaledSide(original.cy, box.cx, original.cx)};
    }
    return {ScaledSide(original.cx, box.cy, original.cy), box.cy};
}

Size CropToAspect(Size size, Size aspect) {
    if (!Positive(size) || !Positive(aspect)) {
        return size;
    }
    if (int64_t{size.cx} * aspect.cy > int64_t{size.cy} * aspect.cx) {
        // Wider than the aspect: the full height, the width cut.
        return {std::min(size.cx, ScaledSide(size.cy, aspect.cx, aspect.cy)), size.cy};
    }
    return {size.cx, std::min(size.cy, ScaledSide(size.cx, aspect.cy, aspect.cx))};
}

Size EdgeSize(Size original, int32_t side, bool longer) {
    if (!Positive(original) || side < 1) {
        return original;
    }
    bool widthIsIt = longer ? original.cx >= original.cy : original.cx <= original.cy;
    if (widthIsIt) {
        return {side, ScaledSide(original.cy, side, original.cx)};
    }
    return {ScaledSide(original.cx, side, original.cy), side};
}

RuleSize ComputeRuleSize(Size upright, const SizeRule& rule, const ProjectConfig& config) {
    const bool noEnlarge = config.bNoEnlarge != 0;
    switch (rule.kind) {
        case SizeRuleKind::Record:
            break;
        case SizeRuleKind::LongEdge:
            return EdgeRule(upright, rule.width, true, noEnlarge);
        case SizeRuleKind::ShortEdge:
            return EdgeRule(upright, rule.width, false, noEnlarge);
        case SizeRuleKind::Fill:
            return FillRule(upright, {rule.width, rule.height}, noEnlarge);
    }
    return {ComputeTargetSize(upright, config), {}};
}

namespace {

// ImageMagick's offset of a centred cut: each half rounded down on its own.
int32_t CentredOffset(int32_t side, int32_t cut) {
    return side / 2 - cut / 2;
}

}  // namespace

Box GravityWindow(Size size, Size crop, Gravity gravity) {
    int32_t cutWidth = std::clamp(crop.cx, 0, std::max(size.cx, 0));
    int32_t cutHeight = std::clamp(crop.cy, 0, std::max(size.cy, 0));
    int32_t left = CentredOffset(size.cx, cutWidth);
    int32_t top = CentredOffset(size.cy, cutHeight);
    switch (gravity) {
        case Gravity::NorthWest:
        case Gravity::West:
        case Gravity::SouthWest:
            left = 0;
            break;
        case Gravity::NorthEast:
        case Gravity::East:
        case Gravity::SouthEast:
            left = size.cx - cutWidth;
            break;
        default:
            break;
    }
    switch (gravity) {
        case Gravity::NorthWest:
        case Gravity::North:
        case Gravity::NorthEast:
            top = 0;
            break;
        case Gravity::SouthWest:
        case Gravity::South:
        case Gravity::SouthEast:
            top = size.cy - cutHeight;
            break;
        default:
            break;
    }
    return {left, top, left + cutWidth, top + cutHeight};
}

}  // namespace scalindo
