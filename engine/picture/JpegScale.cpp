#include "engine/picture/JpegScale.h"

namespace scalindo {

namespace {

// 1.3 as a fraction, so the rule holds in integers: side / N >= 1.3 * target.
constexpr int64_t kKeepTenths = 13;

bool Keeps(int32_t side, int factor, int32_t target) {
    return int64_t{side / factor} * 10 >= int64_t{target} * kKeepTenths;
}

}  // namespace

int JpegShrinkFactor(Size stored, Size target) {
    if (target.cx <= 0 || target.cy <= 0) {
        return 1;
    }
    for (int factor : {8, 4, 2}) {
        if (Keeps(stored.cx, factor, target.cx) && Keeps(stored.cy, factor, target.cy)) {
            return factor;
        }
    }
    return 1;
}

Size JpegSizeHint(Size stored, Size target) {
    const int factor = JpegShrinkFactor(stored, target);
    if (factor == 1) {
        return {};
    }
    return {stored.cx / factor, stored.cy / factor};
}

}  // namespace scalindo
