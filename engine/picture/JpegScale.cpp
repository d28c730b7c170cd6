#include "engine/picture/JpegScale.h"

namespace scalindo {

namespace {

// 1.3 as a fraction, so the rule holds in integers: side * M / 8 >= 1.3 * target.
constexpr int64_t kKeepTenths = 13;

// Whether a decode at `eighths`/8 keeps 1.3 times `target` on both sides of `stored`.
bool KeepsAt(Size stored, Size target, int eighths) {
    auto keeps = [eighths](int32_t side, int32_t wanted) {
        return int64_t{side} * eighths / 8 * 10 >= int64_t{wanted} * kKeepTenths;
    };
    return keeps(stored.cx, target.cx) && keeps(stored.cy, target.cy);
}

}  // namespace

int JpegShrinkFactor(Size stored, Size target) {
    if (target.cx <= 0 || target.cy <= 0) {
        return 1;
    }
    for (int factor : {8, 4, 2}) {
        if (KeepsAt(stored, target, 8 / factor)) {
            return factor;
        }
    }
    return 1;
}

int JpegDecodeEighths(Size stored, Size target) {
    if (target.cx <= 0 || target.cy <= 0) {
        return 8;
    }
    for (int eighths = 1; eighths < 8; ++eighths) {
        if (KeepsAt(stored, target, eighths)) {
            return eighths;
        }
    }
    return 8;
}

Size JpegDecodedSize(Size stored, int eighths) {
    auto side = [eighths](int32_t length) {
        return static_cast<int32_t>((int64_t{length} * eighths + 7) / 8);
    };
    return {side(stored.cx), side(stored.cy)};
}

Size JpegSizeHint(Size stored, Size target) {
    const int factor = JpegShrinkFactor(stored, target);
    if (factor == 1) {
        return {};
    }
    return {stored.cx / factor, stored.cy / factor};
}

}  // namespace scalindo
