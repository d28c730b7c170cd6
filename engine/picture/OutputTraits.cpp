#include "engine/picture/OutputTraits.h"

#include <cctype>
#include <map>
#include "platform/AsciiText.h"

namespace scalindo {
namespace {

OutputTraits Traits(bool alpha, bool profile, bool cmyk, bool animation, bool quality,
                    int maxSide = 0) {
    return {alpha, profile, cmyk, animation, quality, maxSide};
}

// TIFF: RGB(A) or CMYK pixels, never the input's JPEG or YCbCr coding, Deflate by default.
OutputTraits TiffTraits() {
    OutputTraits traits = Traits(true, true, true, false, false);
    traits.deflate = true;
    return traits;
}

}  // namespace

OutputTraits TraitsOfExtension(const std::string& extension) {
    // GIF, BMP and JPEG 2000 files can hold a profile, but viewers ignore it there: such
    // outputs get sRGB pixels instead. Most viewers show a BMP's transparency as black: its
    // pixels are laid over the background and written 24-bit.
    static const std::map<std::string, OutputTraits> table = {
        {"jpg", Traits(false, true, true, false, true)},
        {"jpeg", Traits(false, true, true, false, true)},
        {"jpe", Traits(false, true, true, false, true)},
        {"jfif", Traits(false, true, true, false, true)},
        {"bmp", Traits(false, false, false, false, false)},
        {"gif", Traits(true, false, false, true, false)},
        {"jp2", Traits(true, false, false, false, true)},
        {"j2k", Traits(true, false, false, false, true)},
        {"j2c", Traits(true, false, false, false, true)},
        {"jpc", Traits(true, false, false, false, true)},
        {"tif", TiffTraits()},
        {"tiff", TiffTraits()},
        {"png", Traits(true, true, false, false, false)},
        {"ico", Traits(true, false, false, false, false, 256)},
        {"cur", Traits(true, false, false, false, false, 256)},
        {"webp", Traits(true, true, false, true, true)},
        {"avif", Traits(true, true, false, false, true)},
        {"heic", Traits(true, true, false, false, true)},
        {"heif", Traits(true, true, false, false, true)},
        {"jxl", Traits(true, false, false, true, true)},
        {"pnm", Traits(false, false, false, false, false)},
        {"ppm", Traits(false, false, false, false, false)},
        {"pgm", Traits(false, false, false, false, false)},
        {"pbm", Traits(false, false, false, false, false)},
        {"wbmp", Traits(false, false, false, false, false)},
    };
    auto found = table.find(AsciiLower(extension));
    return found != table.end() ? found->second : OutputTraits{};
}

bool IsJpegExtension(const std::string& extension) {
    const std::string lower = AsciiLower(extension);
    return lower == "jpg" || lower == "jpeg" || lower == "jpe" || lower == "jfif";
}

}  // namespace scalindo
