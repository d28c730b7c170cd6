// A separable Lanczos3 resampler on 8- or 16-bit interleaved pixels (grey, RGB or RGBA), in
// plain C++ with 14-bit fixed-point weights. Shrinking widens the filter by the shrink factor, as
// ImageMagick's Lanczos does, so the two agree within rounding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace scalindo {

// Leaves new elements uninitialized: the pixels are written before they are read, and
// clearing megabytes first costs as much as the resize of them.
template <typename T>
struct UninitializedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <typename U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
    template <typename U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

template <typename Sample>
using SampleVector = std::vector<Sample, UninitializedAllocator<Sample>>;
using PixelBytes = SampleVector<uint8_t>;

template <typename Sample>
struct PixelsOf {
    int width = 0;
    int height = 0;
    int channels = 0;            // samples per pixel, interleaved
    SampleVector<Sample> bytes;  // rows top to bottom, no padding
};
using Pixels8 = PixelsOf<uint8_t>;
using Pixels16 = PixelsOf<uint16_t>;  // 16-bit samples, as deep pictures hold them

// `source` resampled to width x height (both at least 1).
Pixels8 ResampleLanczos3(const Pixels8& source, int width, int height);
// The same where the target spans `extentX` x `extentY` source pixels from the top left (at
// most the source's sides): a source whose last column or row stands for a part of one, as a
// box shrink by a factor that does not divide the side leaves it.
Pixels8 ResampleLanczos3(const Pixels8& source, int width, int height, double extentX,
                         double extentY);
Pixels16 ResampleLanczos3(const Pixels16& source, int width, int height, double extentX,
                          double extentY);

}  // namespace scalindo
