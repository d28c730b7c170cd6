// One pixel of a decoded picture as 8-bit values, and a fuzzy comparison for lossy outputs.
#pragma once

#include <cstdlib>
#include <string>

#include "engine/picture/Magick.h"

namespace scalindo::test {

// 8-bit red, green, blue and alpha (255 = opaque) of one pixel.
struct Rgba {
    int r, g, b, a;
};

inline Rgba PixelAt(const Image* image, long x, long y) {
    ExceptionPtr exception = NewException();
    const PixelPacket* p = GetVirtualPixels(image, x, y, 1, 1, exception.get());
    if (p == nullptr) {
        return {-1, -1, -1, -1};
    }
    int alpha = image->matte ? 255 - ScaleQuantumToChar(GetPixelOpacity(p)) : 255;
    return {ScaleQuantumToChar(GetPixelRed(p)), ScaleQuantumToChar(GetPixelGreen(p)),
            ScaleQuantumToChar(GetPixelBlue(p)), alpha};
}

inline bool Near(Rgba got, Rgba want, int tolerance = 24) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance;
}

inline std::string Text(Rgba c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

}  // namespace scalindo::test
