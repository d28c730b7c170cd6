// Options of a conversion that the options record does not hold. The record is a file format
// with a fixed layout, so these travel beside it; the defaults convert as before they existed,
// except that pictures come out upright.
#pragma once

#include <string>

namespace scalindo {

struct ConvertOptions {
    // 1-100 for JPEG, WebP, AVIF, HEIC, JPEG XL and JPEG 2000; 0 is "Automatic"
    // (AutomaticQuality.h).
    int quality = 0;
    // Removes EXIF (with its thumbnail and GPS position), XMP, IPTC and comments; the colour
    // profile stays.
    bool strip = false;
    // Laid under transparency when the output format cannot keep it; any ImageMagick colour.
    std::string background = "white";
    // Every output in sRGB, also where the format could carry the input's colours.
    bool toSrgb = false;
    // Turns the pixels upright by the EXIF orientation.
    bool autoOrient = true;
};

// The quality range of ConvertOptions::quality, 0 aside.
constexpr int kMinQuality = 1;
constexpr int kMaxQuality = 100;

// True when ImageMagick knows the colour (a name such as "white", "#rrggbb", "rgb(...)").
bool IsKnownColor(const std::string& text);

}  // namespace scalindo
