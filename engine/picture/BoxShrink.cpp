/*
 * Sums source rows into one accumulator per output sample and writes an averaged row whenever a
 * box is full or the picture ends. Only one row of sums is kept besides the shrunk picture.
 * Callers pick a factor, add the rows from top to bottom and then take the result.
 */
#include "engine/picture/BoxShrink.h"

#include <algorithm>

namespace scalindo {

// For 6000 x 4000 stored, a target of 800 x 800 and margin 2, the sides allow 3 and 2, so the
// factor is 2.
int BoxShrinkFactor(Size stored, Size target, int margin) {
    if (target.cx <= 0 || target.cy <= 0) {
        return 1;
    }
    const int across = stored.cx / (target.cx * margin);
    const int down = stored.cy / (target.cy * margin);
    return std::max(1, std::min(across, down));
}

template <typename Sample>
BoxShrink<Sample>::BoxShrink(int width, int height, int channels, int factor)
    : width_(width), height_(height), channels_(channels), factor_(factor) {
    // Rounded up, so a leftover strip gets its own box: width 10 with factor 4 gives 3 columns.
    shrunk_.width = (width + factor - 1) / factor;
    shrunk_.height = (height + factor - 1) / factor;
    shrunk_.channels = channels;
    const size_t row = static_cast<size_t>(shrunk_.width) * channels;
    shrunk_.bytes.resize(row * static_cast<size_t>(shrunk_.height));
    sums_.assign(row, 0);
}

template <typename Sample>
void BoxShrink<Sample>::AddRow(const Sample* row) {
    if (rowsSeen_ >= height_) {
        return;
    }
    uint64_t* sum = sums_.data();
    for (int x = 0; x < width_; x += factor_, sum += channels_) {
        const int span = std::min(factor_, width_ - x) * channels_;
        const Sample* pixel = row + static_cast<size_t>(x) * channels_;
        for (int n = 0; n < span; n += channels_) {
            for (int c = 0; c < channels_; ++c) {
                sum[c] += pixel[n + c];
            }
        }
    }
    ++rowsSeen_;
    if (++rowsInBox_ == factor_ || rowsSeen_ == height_) {
        EmitRow();
    }
}

template <typename Sample>
void BoxShrink<Sample>::EmitRow() {
    Sample* target = &shrunk_.bytes[static_cast<size_t>(rowsOut_) * shrunk_.width * channels_];
    const uint64_t* sum = sums_.data();
    for (int box = 0; box < shrunk_.width; ++box) {
        // Edge boxes are divided by the pixels they really hold: at width 10 and factor 4 the last
        // is 2 wide. Adding half the count rounds to nearest.
        const uint64_t count =
            static_cast<uint64_t>(std::min(factor_, width_ - box * factor_) * rowsInBox_);
        for (int c = 0; c < channels_; ++c) {
            *target++ = static_cast<Sample>((*sum++ + count / 2) / count);
        }
    }
    std::fill(sums_.begin(), sums_.end(), 0);
    rowsInBox_ = 0;
    ++rowsOut_;
}

template <typename Sample>
PixelsOf<Sample> BoxShrink<Sample>::Take() {
    // Moves the picture out, so it can be taken only once.
    return std::move(shrunk_);
}

template class BoxShrink<uint8_t>;
template class BoxShrink<uint16_t>;

}  // namespace scalindo
