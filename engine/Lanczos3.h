// A separable Lanczos3 resampler on 8-bit interleaved pixels (grey, RGB or RGBA), in plain
// C++ with 14-bit fixed-point weights. Shrinking widens the filter by the shrink factor, as
// ImageMagick's Lanczos does, so the two agree within rounding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace scalindo {

struct Pixels8 {
    int width = 0;
    int height = 0;
    int channels = 0;            // samples per pixel, interleaved
    std::vector<uint8_t> bytes;  // rows top to bottom, no padding
};

// `source` resampled to width x height (both at least 1).
Pixels8 ResampleLanczos3(const Pixels8& source, int width, int height);

}  // namespace scalindo
