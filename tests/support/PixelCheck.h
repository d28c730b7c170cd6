// Reading an output's pixels with a decoder other than the program's: libvips decodes the file
// (ImageMagick 6 would give YCbCr numbers for HEIF and AVIF) into a PNG that ImageMagick reads;
// ImageMagick's own decoding of the outputs; the CIEDE2000 difference of two sRGB colours
// (Little CMS).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace scalindo::test {

using Rgba = std::array<int, 4>;  // 8-bit sRGB samples and alpha (255: opaque)

struct PixelGrid {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // row by row
    Rgba At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// The first frame of `path` as libvips decodes it, RGBA, grey made RGB, an absent alpha
// opaque. Empty (and a failure recorded) when libvips cannot decode it.
PixelGrid ReadPixels(const std::string& path);
// The same after libvips turned the pixels into sRGB through the file's own ICC profile
// (a file without one is taken as sRGB).
PixelGrid ReadAsSrgb(const std::string& path);
// ImageMagick's convert decodes every file (warnings count as failures); else its words.
bool MagickDecodes(const std::string& folder, const std::vector<std::string>& paths,
                   std::string* why);

// CIEDE2000 between two sRGB colours (alpha ignored).
double DeltaE2000(const Rgba& a, const Rgba& b);

}  // namespace scalindo::test
