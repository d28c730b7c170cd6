#include "engine/picture/Lanczos3.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace scalindo {
namespace {

constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr double kSupport = 3.0;

double Sinc(double x) {
    if (x == 0.0) {
        return 1.0;
    }
    const double angle = M_PI * x;
    return std::sin(angle) / angle;
}

double Lanczos3Weight(double x) {
    return std::fabs(x) >= kSupport ? 0.0 : Sinc(x) * Sinc(x / kSupport);
}

// For each output sample along one axis: the first source sample it reads and its weights,
// summing to exactly kWeightOne.
struct AxisTaps {
    std::vector<int> first;
    int count = 0;                // taps per output sample (short ones padded with zeros)
    std::vector<int32_t> weight;  // count per output sample
};

// `extent`: how many source samples the target spans (at most sourceLength; less where the
// last source sample stands for a part of a sample only).
AxisTaps MakeTaps(int sourceLength, double extent, int targetLength) {
    const double scale = extent / targetLength;
    const double filterScale = std::max(scale, 1.0);
    const double support = kSupport * filterScale;
    AxisTaps taps;
    taps.count = std::min(sourceLength, static_cast<int>(std::ceil(support)) * 2 + 1);
    taps.first.resize(static_cast<size_t>(targetLength));
    taps.weight.assign(static_cast<size_t>(targetLength) * static_cast<size_t>(taps.count), 0);
    std::vector<double> real(static_cast<size_t>(taps.count));
    for (int out = 0; out < targetLength; ++out) {
        const double centre = (out + 0.5) * scale;
        int start = std::max(0, static_cast<int>(std::floor(centre - support + 0.5)));
        start = std::min(start, sourceLength - taps.count);
        double sum = 0.0;
        for (int k = 0; k < taps.count; ++k) {
            real[k] = Lanczos3Weight((start + k + 0.5 - centre) / filterScale);
            sum += real[k];
        }
        int32_t* weights = &taps.weight[static_cast<size_t>(out) * taps.count];
        int32_t total = 0;
        int heaviest = 0;
        for (int k = 0; k < taps.count; ++k) {
            weights[k] = static_cast<int32_t>(std::lround(real[k] / sum * kWeightOne));
            total += weights[k];
            heaviest = weights[k] > weights[heaviest] ? k : heaviest;
        }
        weights[heaviest] += kWeightOne - total;  // rounding must not brighten or darken
        taps.first[out] = start;
    }
    return taps;
}

// The sums of 8-bit samples fit 32 bits; those of 16-bit samples need 64.
template <typename Sample>
using SumOf = std::conditional_t<sizeof(Sample) == 1, int32_t, int64_t>;

template <typename Sample>
Sample ToSample(SumOf<Sample> fixed) {
    const SumOf<Sample> value = fixed >> kWeightBits;
    return static_cast<Sample>(
        std::clamp<SumOf<Sample>>(value, 0, std::numeric_limits<Sample>::max()));
}

template <typename Sample, int Channels>
void ResampleRow(const Sample* source, const AxisTaps& taps, int width, Sample* target) {
    for (int out = 0; out < width; ++out) {
        const Sample* pixel = source + static_cast<size_t>(taps.first[out]) * Channels;
        const int32_t* weights = &taps.weight[static_cast<size_t>(out) * taps.count];
        SumOf<Sample> sums[Channels] = {};
        for (int k = 0; k < taps.count; ++k, pixel += Channels) {
            for (int c = 0; c < Channels; ++c) {
                sums[c] += SumOf<Sample>{weights[k]} * pixel[c];
            }
        }
        for (int c = 0; c < Channels; ++c) {
            target[out * Channels + c] = ToSample<Sample>(sums[c] + kWeightOne / 2);
        }
    }
}

template <typename Sample>
void ResampleRowAnyChannels(const Sample* source, const AxisTaps& taps, int width, int channels,
                            Sample* target) {
    switch (channels) {
        case 1:
            return ResampleRow<Sample, 1>(source, taps, width, target);
        case 2:
            return ResampleRow<Sample, 2>(source, taps, width, target);
        case 3:
            return ResampleRow<Sample, 3>(source, taps, width, target);
        default:
            return ResampleRow<Sample, 4>(source, taps, width, target);
    }
}

// Rows resampled across: every source row to `width` pixels.
template <typename Sample>
PixelsOf<Sample> ResampleAcross(const PixelsOf<Sample>& source, double extent, int width) {
    PixelsOf<Sample> result{width, source.height, source.channels, {}};
    const size_t sourceRow = static_cast<size_t>(source.width) * source.channels;
    const size_t targetRow = static_cast<size_t>(width) * source.channels;
    result.bytes.resize(targetRow * static_cast<size_t>(source.height));
    const AxisTaps taps = MakeTaps(source.width, extent, width);
    for (int y = 0; y < source.height; ++y) {
        ResampleRowAnyChannels(&source.bytes[y * sourceRow], taps, width, source.channels,
                               &result.bytes[y * targetRow]);
    }
    return result;
}

// Columns resampled down: each output row is a weighted sum of whole source rows, which
// the compiler turns into vector code.
template <typename Sample>
PixelsOf<Sample> ResampleDown(const PixelsOf<Sample>& source, double extent, int height) {
    PixelsOf<Sample> result{source.width, height, source.channels, {}};
    const size_t row = static_cast<size_t>(source.width) * source.channels;
    result.bytes.resize(row * static_cast<size_t>(height));
    const AxisTaps taps = MakeTaps(source.height, extent, height);
    std::vector<SumOf<Sample>> sums(row);
    for (int out = 0; out < height; ++out) {
        std::fill(sums.begin(), sums.end(), kWeightOne / 2);
        const int32_t* weights = &taps.weight[static_cast<size_t>(out) * taps.count];
        for (int k = 0; k < taps.count; ++k) {
            const Sample* line = &source.bytes[(taps.first[out] + k) * row];
            if constexpr (sizeof(Sample) == 1) {
                // Weights and 8-bit samples both fit 16 bits: the widening 16-bit multiply
                // every x86-64 has, where a 32-bit one takes SSE4.1.
                const int16_t weight = static_cast<int16_t>(weights[k]);
                for (size_t i = 0; i < row; ++i) {
                    sums[i] += int32_t{weight} * int16_t{line[i]};
                }
            } else {
                const SumOf<Sample> weight = weights[k];
                for (size_t i = 0; i < row; ++i) {
                    sums[i] += weight * line[i];
                }
            }
        }
        Sample* target = &result.bytes[out * row];
        for (size_t i = 0; i < row; ++i) {
            target[i] = ToSample<Sample>(sums[i]);
        }
    }
    return result;
}

// Whether the columns go first: the pass across rows sums one pixel at a time and costs about
// four times the pass down (whole rows at once, in vector code) per tap, so it should run on
// as few rows as it can, which is usually after the rows were made fewer.
bool DownFirst(int sourceWidth, int sourceHeight, int width, int height) {
    const double across = 4.0 * width * kSupport * std::max(1.0, double(sourceWidth) / width);
    const double down = kSupport * std::max(1.0, double(sourceHeight) / height);
    const double acrossFirst = across * sourceHeight + down * width * height;
    const double downFirst = down * sourceWidth * height + across * height;
    return downFirst < acrossFirst;
}

template <typename Sample>
PixelsOf<Sample> Resample(const PixelsOf<Sample>& source, int width, int height, double extentX,
                          double extentY) {
    const bool sameWidth = width == source.width && extentX == source.width;
    const bool sameHeight = height == source.height && extentY == source.height;
    if (sameWidth || sameHeight) {
        return sameWidth ? (sameHeight ? source : ResampleDown(source, extentY, height))
                         : ResampleAcross(source, extentX, width);
    }
    if (DownFirst(source.width, source.height, width, height)) {
        return ResampleAcross(ResampleDown(source, extentY, height), extentX, width);
    }
    return ResampleDown(ResampleAcross(source, extentX, width), extentY, height);
}

}  // namespace

Pixels8 ResampleLanczos3(const Pixels8& source, int width, int height) {
    return ResampleLanczos3(source, width, height, source.width, source.height);
}

Pixels8 ResampleLanczos3(const Pixels8& source, int width, int height, double extentX,
                         double extentY) {
    return Resample(source, width, height, extentX, extentY);
}

Pixels16 ResampleLanczos3(const Pixels16& source, int width, int height, double extentX,
                          double extentY) {
    return Resample(source, width, height, extentX, extentY);
}

}  // namespace scalindo
