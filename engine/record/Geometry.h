// Size arithmetic: the output size of a picture under a resize rule, and fitting a picture
// into a box. Pure functions; their rounding rules decide the last pixel, so keep them exact.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/record/ConvertOptions.h"
#include "engine/record/ProjectConfig.h"

namespace scalindo {

struct Size {
    int32_t cx = 0;
    int32_t cy = 0;
    bool operator==(const Size& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const Size& o) const { return !(*this == o); }
};

// The size written into a convert argument: `format` takes the width and then the height
// ("!%dx%d", "jpeg:size=%dx%d").
std::string SizeText(Size size, const char* format);

struct Box {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const Box& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
};

struct FitResult {
    Size size;
    bool changed = false;
};

struct TargetSize {
    Size size;
    bool resize = false;  // the target differs from the original: ask for an exact resize
};

// Shrinks to fit the box keeping the aspect ratio; never enlarges, never below 1 pixel a side.
FitResult ShrinkToFit(Size size, Box box);
// Scales up or down until the size touches the box, keeping the aspect ratio.
FitResult ScaleToFit(Size size, Box box);
// Centres the size in the box; a side larger than the box fills the box in that side.
Box CenterInBox(Size size, Box box);
// The output size of a picture of `original` size under the record's resize options. Every
// computed side is at least 1 pixel and at most INT32_MAX; a scale factor that is not a
// number leaves the size as it is.
TargetSize ComputeTargetSize(Size original, const ProjectConfig& config);

// What an output's size rule makes of a picture: the resize, then the cut to `crop`.
struct RuleSize {
    TargetSize target;
    Size crop;  // {0, 0}: nothing cut
};

// Scaled, aspect kept, until it covers `box`: one side is the box's, the other at least the
// box's (rounded to the nearest pixel).
Size CoverSize(Size original, Size box);
// The largest size in the proportions of `aspect` that fits in `size`.
Size CropToAspect(Size size, Size aspect);
// Scaled, aspect kept, so that its longer (or shorter) side becomes `side`.
Size EdgeSize(Size original, int32_t side, bool longer);
// The size of the upright picture `upright` under `rule`; the record's rule for
// SizeRuleKind::Record, and its never-enlarge setting for every rule. A fill that would have
// to enlarge keeps the picture's size and cuts the largest part in the box's proportions.
RuleSize ComputeRuleSize(Size upright, const SizeRule& rule, const ProjectConfig& config);
// Where a cut of `crop` sits in a picture of `size` placed by `gravity` (Attention counts as
// the centre here), with ImageMagick's rounding, so that "-gravity G -crop" cuts the same.
Box GravityWindow(Size size, Size crop, Gravity gravity);

inline std::ostream& operator<<(std::ostream& out, const Size& s) {
    return out << s.cx << "x" << s.cy;
}
inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << "," << b.top << "," << b.right << "," << b.bottom << ")";
}

}  // namespace scalindo
