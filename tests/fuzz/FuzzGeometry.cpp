// The size arithmetic with any picture size, any box and any resize fields of a record.
// Input layout: the picture's width and height, the box's left, top, right and bottom (each
// a little-endian 32-bit integer), then the record's last 32 bytes, bResize to fScale (NaN and
// infinite factors included). A short input leaves the rest at the defaults. The output rules
// and cut windows take their kind, sides and gravity from the box's values.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/record/Geometry.h"

namespace {

// The next 32-bit value of the input, or `fallback` once it is used up.
int32_t Take(const uint8_t*& data, size_t& size, int32_t fallback) {
    if (size < sizeof(int32_t)) {
        return fallback;
    }
    int32_t value;
    std::memcpy(&value, data, sizeof value);
    data += sizeof value;
    size -= sizeof value;
    return value;
}

// A picture has at least one pixel a side; any count up to what the type holds is tried.
int32_t PictureSide(int32_t value) {
    return static_cast<int32_t>(1 + static_cast<uint32_t>(value) % INT32_MAX);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace scalindo;
    const Size original{PictureSide(Take(data, size, 4000)), PictureSide(Take(data, size, 3000))};
    Box box;
    box.left = Take(data, size, 0);
    box.top = Take(data, size, 0);
    box.right = Take(data, size, 96);
    box.bottom = Take(data, size, 72);

    ProjectConfig config = DefaultConfig();
    constexpr size_t kResizeFields = sizeof(ProjectConfig) - offsetof(ProjectConfig, bResize);
    if (size > 0) {
        std::memcpy(&config.bResize, data, std::min(size, kResizeFields));
    }

    ComputeTargetSize(original, config);
    const FitResult shrunk = ShrinkToFit(original, box);
    ScaleToFit(original, box);
    CenterInBox(shrunk.size, box);
    CenterInBox(original, box);

    // The output rules, their kind and sides taken from the box's values.
    const SizeRule rule{static_cast<SizeRuleKind>(static_cast<uint32_t>(box.left) % 4), box.right,
                        box.bottom};
    const RuleSize ruled = ComputeRuleSize(original, rule, config);
    if (ruled.crop.cx > 0 &&
        (ruled.crop.cx > ruled.target.size.cx || ruled.crop.cy > ruled.target.size.cy)) {
        __builtin_trap();  // a cut larger than what it cuts
    }
    const auto gravity = static_cast<Gravity>(static_cast<uint32_t>(box.top) % 10);
    const Box window = GravityWindow(original, {box.right, box.bottom}, gravity);
    if (window.left < 0 || window.top < 0 || window.right > original.cx ||
        window.bottom > original.cy || window.Width() < 0 || window.Height() < 0) {
        __builtin_trap();  // a window outside the picture
    }
    CoverSize(original, {box.right, box.bottom});
    CropToAspect(original, {box.right, box.bottom});
    EdgeSize(original, box.right, box.top > 0);
    return 0;
}
