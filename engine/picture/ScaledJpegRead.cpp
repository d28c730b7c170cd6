#include "engine/picture/ScaledJpegRead.h"

#include <turbojpeg.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/picture/JpegScale.h"
#include "engine/picture/Lanczos3.h"
#include "engine/picture/PictureLimits.h"
#include "engine/picture/PixelRoad.h"
#include "engine/picture/ScaledRead.h"

namespace scalindo {
namespace {

struct TurboJpegDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TurboJpegPtr = std::unique_ptr<void, TurboJpegDeleter>;

// The 8-bit RGB pixels at eighths/8, or none on any error or warning (ImageMagick then reads
// the file and reports the damage in its words).
std::optional<Pixels8> DecodeAtScale(const std::vector<unsigned char>& jpeg, int eighths) {
    TurboJpegPtr decoder(tjInitDecompress());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (!decoder || tjDecompressHeader3(decoder.get(), jpeg.data(), jpeg.size(), &width, &height,
                                        &subsampling, &colourspace) != 0) {
        return std::nullopt;
    }
    if (colourspace != TJCS_YCbCr && colourspace != TJCS_RGB) {
        return std::nullopt;
    }
    const tjscalingfactor scale{eighths, 8};
    Pixels8 pixels{TJSCALED(width, scale), TJSCALED(height, scale), 3, {}};
    pixels.bytes.resize(static_cast<size_t>(pixels.width) * pixels.height * 3);
    if (tjDecompress2(decoder.get(), jpeg.data(), jpeg.size(), pixels.bytes.data(), pixels.width, 0,
                      pixels.height, TJPF_RGB, 0) != 0) {
        return std::nullopt;
    }
    return pixels;
}

}  // namespace

ImagePtr ReadScaledJpeg(const InputFile& input, const PictureSteps& steps) {
    std::optional<ScaledReadStart> start = StartScaledRead(input, steps, "JPEG");
    if (!start) {
        return nullptr;
    }
    // TurboJPEG reads colour JPEGs alone: a grey one is ImageMagick's to decode.
    if (!TakesScaledJpegRead(start->pinged.get(), steps)) {
        return nullptr;
    }
    const int eighths = JpegDecodeEighths(start->stored, start->target);
    const Size decodedSize = JpegDecodedSize(start->stored, eighths);
    if (!CheckMemoryNeed(start->pinged.get(), "JPEG", false, static_cast<uint64_t>(decodedSize.cx),
                         static_cast<uint64_t>(decodedSize.cy))
             .ok()) {
        return nullptr;
    }
    std::optional<Pixels8> decoded = DecodeAtScale(ReadWholeFile(input), eighths);
    if (!decoded) {
        return nullptr;
    }
    // A side that does not divide by 8 ends in a part of a block: its last decoded pixel
    // stands for less than a whole one, and the resize must know how much.
    Pixels8 small =
        ResampleLanczos3(*decoded, start->target.cx, start->target.cy,
                         start->stored.cx * eighths / 8.0, start->stored.cy * eighths / 8.0);
    decoded.reset();
    return IntoPinged(start->pinged.get(), small);
}

}  // namespace scalindo
