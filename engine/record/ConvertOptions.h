// Options of a conversion that the options record does not hold. The record is a file format
// with a fixed layout, so these travel beside it; the defaults convert as before they existed,
// except that pictures come out upright.
#pragma once

#include <cstdint>
#include <string>

namespace scalindo {

// How an output's size is found. Record: the record's own rule (box or factor); the others
// replace it for this output, and never enlarge unless the record allows it.
enum class SizeRuleKind {
    Record,
    LongEdge,   // the longer side becomes `width`
    ShortEdge,  // the shorter side becomes `width`
    Fill,       // covers width x height, then cropped to exactly that
};

struct SizeRule {
    SizeRuleKind kind = SizeRuleKind::Record;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const SizeRule& o) const {
        return kind == o.kind && width == o.width && height == o.height;
    }
};

// Where a fill's crop sits: the centre, an edge or a corner, or on the picture's subject.
enum class Gravity {
    Centre,
    North,
    NorthEast,
    East,
    SouthEast,
    South,
    SouthWest,
    West,
    NorthWest,
    Attention,
};

// JPEG colour resolution: Automatic is the writer's default for the quality (4:2:0 for
// "Automatic" quality, as before).
enum class Chroma { Automatic, Half, Full };

// The resampling filter of a resize, as ImageMagick names it. Lanczos, the default, is
// ImageMagick's own choice: Lanczos where a picture is made smaller (Mitchell where it grows
// or keeps a palette or transparency); any other is used for every resize.
enum class ResizeFilter {
    Lanczos,
    Lanczos2,
    LanczosSharp,
    Robidoux,
    Catrom,
    Mitchell,
    Cubic,
    Spline,
    Hermite,
    Triangle,
    Gaussian,
    Box,
    Point,
};

// The name an output gets when no template is given: the input's own name.
inline constexpr char kDefaultNameTemplate[] = "{name}";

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

    // What only some outputs ask for; the defaults write exactly what the record alone wrote.
    std::string label;                            // what {output} stands for in names
    SizeRule size;                                // replaces the record's rule unless Record
    Gravity crop = Gravity::Centre;               // where a fill crops
    int64_t maxBytes = 0;                         // the file at most this size; 0: no target
    std::string name = kDefaultNameTemplate;      // NameTemplate.h
    double sharpen = 0;                           // unsharp amount after a downscale; 0: none
    bool progressive = false;                     // JPEG written progressive
    Chroma chroma = Chroma::Automatic;            // JPEG colour resolution
    bool neverLarger = false;                     // the input's bytes when re-encoding grows them
    ResizeFilter filter = ResizeFilter::Lanczos;  // what a resize resamples with
};

// The quality range of ConvertOptions::quality, 0 aside.
constexpr int kMinQuality = 1;
constexpr int kMaxQuality = 100;

// True when ImageMagick knows the colour (a name such as "white", "#rrggbb", "rgb(...)").
bool IsKnownColor(const std::string& text);

}  // namespace scalindo
