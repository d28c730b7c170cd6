// A picture made smaller by a whole factor while its rows arrive: each output pixel is the
// average of a factor x factor box, so a decoder that gives one row at a time never needs
// the large picture in memory. The last column and row of boxes take what the sides leave.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/picture/Lanczos3.h"
#include "engine/record/Geometry.h"

namespace scalindo {

// The largest whole factor that keeps `stored` at least `margin` times `target` on both
// sides; 1 when there is none.
int BoxShrinkFactor(Size stored, Size target, int margin);
// The margin of the reads that shrink rows as they arrive (PNG, TIFF): twice the target at
// least before the Lanczos3.
constexpr int kStreamedShrinkMargin = 2;

// Sample: uint8_t or uint16_t.
template <typename Sample>
class BoxShrink {
public:
    // Rows of `width` pixels of `channels` samples, `height` of them, shrunk by `factor`.
    BoxShrink(int width, int height, int channels, int factor);

    // The next source row (width x channels samples).
    void AddRow(const Sample* row);
    // The shrunk picture, once every row was added: ceil(width / factor) x ceil(height / factor).
    PixelsOf<Sample> Take();

private:
    void EmitRow();

    int width_;
    int height_;
    int channels_;
    int factor_;
    int rowsInBox_ = 0;
    int rowsSeen_ = 0;
    int rowsOut_ = 0;
    std::vector<uint64_t> sums_;  // a box of 65,500 x 65,500 samples would overflow 32 bits
    PixelsOf<Sample> shrunk_;
};

}  // namespace scalindo
