#include "engine/picture/BoxShrink.h"

#include <algorithm>

namespace scalindo {

int BoxShrinkFactor(Size stored, Size target, int margin) {
    if (target.cx <= 0 || target.cy <= 0) {
        return 1;
    }
    const int across = stored.cx / (target.cx * margin);
    const int down = stored.cy / (target.cy * margin);
    return std::max(1, std::min(across, down));
}

BoxShrink::BoxShrink(int width, int height, int channels, int factor)
    : width_(width), height_(height), channels_(channels), factor_(factor) {
    shrunk_.width = (width + factor - 1) / factor;
    shrunk_.height = (height + factor - 1) / factor;
    shrunk_.channels = channels;
    const size_t row = static_cast<size_t>(shrunk_.width) * channels;
    shrunk_.bytes.resize(row * static_cast<size_t>(shrunk_.height));
    sums_.assign(row, 0);
}

void BoxShrink::AddRow(const uint8_t* row) {
    if (rowsSeen_ >= height_) {
        return;
    }
    uint32_t* sum = sums_.data();
    for (int x = 0; x < width_; x += factor_, sum += channels_) {
        const int span = std::min(factor_, width_ - x) * channels_;
        const uint8_t* pixel = row + static_cast<size_t>(x) * channels_;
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

void BoxShrink::EmitRow() {
    uint8_t* target = &shrunk_.bytes[static_cast<size_t>(rowsOut_) * shrunk_.width * channels_];
    const uint32_t* sum = sums_.data();
    for (int box = 0; box < shrunk_.width; ++box) {
        const uint32_t count =
            static_cast<uint32_t>(std::min(factor_, width_ - box * factor_) * rowsInBox_);
        for (int c = 0; c < channels_; ++c) {
            *target++ = static_cast<uint8_t>((*sum++ + count / 2) / count);
        }
    }
    std::fill(sums_.begin(), sums_.end(), 0);
    rowsInBox_ = 0;
    ++rowsOut_;
}

Pixels8 BoxShrink::Take() {
    return std::move(shrunk_);
}

}  // namespace scalindo
