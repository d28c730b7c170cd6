// The fixed-point, two-pass resampler against a plain double-precision Lanczos3 of the same
// taps: every channel count and sample depth, shrinks that take either pass first, one pass
// alone, and targets spanning a part of the last source pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/picture/Lanczos3.h"

namespace scalindo {
namespace {

double Sinc(double x) {
    return x == 0 ? 1.0 : std::sin(M_PI * x) / (M_PI * x);
}

// For each target sample, every source sample within reach and its normalized weight.
std::vector<std::vector<std::pair<int, double>>> Weights(int length, double extent, int target) {
    const double scale = extent / target;
    const double widen = std::max(scale, 1.0);
    std::vector<std::vector<std::pair<int, double>>> all(static_cast<size_t>(target));
    for (int out = 0; out < target; ++out) {
        const double centre = (out + 0.5) * scale;
        double sum = 0;
        for (int j = 0; j < length; ++j) {
            const double x = (j + 0.5 - centre) / widen;
            if (std::fabs(x) < 3.0) {
                const double weight = Sinc(x) * Sinc(x / 3.0);
                all[out].push_back({j, weight});
                sum += weight;
            }
        }
        for (auto& tap : all[out]) {
            tap.second /= sum;
        }
    }
    return all;
}

template <typename Sample>
PixelsOf<Sample> Reference(const PixelsOf<Sample>& source, int width, int height, double extentX,
                           double extentY) {
    const auto across = Weights(source.width, extentX, width);
    const auto down = Weights(source.height, extentY, height);
    const int channels = source.channels;
    PixelsOf<Sample> result{width, height, channels, {}};
    result.bytes.resize(size_t(width) * height * channels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                double value = 0;
                for (const auto& [row, wy] : down[y]) {
                    for (const auto& [column, wx] : across[x]) {
                        value += wy * wx *
                                 source.bytes[(size_t(row) * source.width + column) * channels + c];
                    }
                }
                const double most = std::numeric_limits<Sample>::max();
                result.bytes[(size_t(y) * width + x) * channels + c] =
                    static_cast<Sample>(std::clamp(std::round(value), 0.0, most));
            }
        }
    }
    return result;
}

// Noise in the middle half of the samples' range: Lanczos3's lobes never reach past the ends,
// so neither pass clips and the order of the passes does not matter.
template <typename Sample>
PixelsOf<Sample> Noise(int width, int height, int channels, unsigned seed) {
    std::mt19937 random(seed);
    const int most = std::numeric_limits<Sample>::max();
    std::uniform_int_distribution<int> sample(most / 4, most - most / 4);
    PixelsOf<Sample> pixels{width, height, channels, {}};
    pixels.bytes.resize(size_t(width) * height * channels);
    for (auto& value : pixels.bytes) {
        value = static_cast<Sample>(sample(random));
    }
    return pixels;
}

template <typename Sample>
int LargestDifference(const PixelsOf<Sample>& a, const PixelsOf<Sample>& b) {
    int largest = 0;
    for (size_t i = 0; i < a.bytes.size(); ++i) {
        largest = std::max(largest, std::abs(int(a.bytes[i]) - int(b.bytes[i])));
    }
    return largest;
}

struct ResampleCase {
    const char* name;
    int width, height, channels;
    int targetWidth, targetHeight;
    double extentX, extentY;  // 0: the source's side
};

const ResampleCase kCases[] = {
    {"RGB, down first", 200, 150, 3, 144, 108, 0, 0},
    {"RGB, across first (a tall strip made narrow)", 300, 40, 3, 30, 38, 0, 0},
    {"grey, both sides", 97, 61, 1, 23, 17, 0, 0},
    {"grey and alpha", 64, 48, 2, 20, 15, 0, 0},
    {"RGBA, rows only", 120, 80, 4, 120, 33, 0, 0},
    {"RGB, columns only, odd", 121, 9, 3, 37, 9, 0, 0},
    {"RGB, a part of the last pixel", 51, 39, 3, 40, 30, 50.5, 38.25},
    {"RGB, one pixel across", 40, 30, 3, 1, 12, 0, 0},
};

// Every case of kCases resized from noise of `Sample`s, within `steps` of the plain Lanczos3.
template <typename Sample>
void ExpectEveryCaseWithin(int steps, unsigned seed) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const PixelsOf<Sample> source = Noise<Sample>(c.width, c.height, c.channels, seed);
        const double x = c.extentX > 0 ? c.extentX : c.width;
        const double y = c.extentY > 0 ? c.extentY : c.height;
        const PixelsOf<Sample> resized =
            ResampleLanczos3(source, c.targetWidth, c.targetHeight, x, y);
        ASSERT_EQ(resized.width, c.targetWidth);
        ASSERT_EQ(resized.height, c.targetHeight);
        ASSERT_EQ(resized.channels, c.channels);
        EXPECT_LE(
            LargestDifference(resized, Reference(source, c.targetWidth, c.targetHeight, x, y)),
            steps);
    }
}

// Two passes in fixed point round twice and weigh with 14 bits: one step of an 8-bit sample
// at most; for 16-bit samples the weights' rounding shows, a few steps in 65,535.
TEST(Lanczos3Test, EightBitSamplesMatchAPlainLanczos3) {
    ExpectEveryCaseWithin<uint8_t>(1, 3);
}

TEST(Lanczos3Test, SixteenBitSamplesMatchAPlainLanczos3) {
    ExpectEveryCaseWithin<uint16_t>(16, 5);
}

}  // namespace
}  // namespace scalindo
