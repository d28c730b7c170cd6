#include "engine/picture/ScaledJpegRead.h"

#include <turbojpeg.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/picture/JpegScale.h"
#include "engine/picture/Lanczos3.h"
#include "engine/picture/PictureLimits.h"
#include "engine/picture/PixelRoad.h"

namespace scalindo {
namespace {

struct TurboJpegDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TurboJpegPtr = std::unique_ptr<void, TurboJpegDeleter>;

std::vector<unsigned char> ReadWhole(const InputFile& input) {
    std::vector<unsigned char> bytes(input.size());
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t got = pread(input.descriptor(), bytes.data() + done, bytes.size() - done,
                            static_cast<off_t>(done));
        if (got <= 0) {
            return {};
        }
        done += static_cast<size_t>(got);
    }
    return bytes;
}

bool StepsFit(const InputFile& input, const PictureSteps& steps) {
    return input.content().coder == "JPEG" && !steps.coalesce && steps.frames.size() == 1 &&
           steps.frames.front().target.resize && steps.filter == ResizeFilter::Lanczos;
}

// The 8-bit RGB pixels at 1/factor, or none on any error or warning (ImageMagick then reads
// the file and reports the damage in its words).
std::optional<Pixels8> DecodeAtScale(const std::vector<unsigned char>& jpeg, int factor) {
    TurboJpegPtr decoder(tjInitDecompress());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (!decoder || tjDecompressHeader3(decoder.get(), jpeg.data(), jpeg.size(), &width, &height,
                                        &subsampling, &colourspace) != 0) {
        return std::nullopt;
    }
    if (colourspace != TJCS_YCbCr && colourspace != TJCS_RGB) {
        return std::nullopt;
    }
    const tjscalingfactor scale{1, factor};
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
    if (!StepsFit(input, steps)) {
        return nullptr;
    }
    OpenReport report;
    ImagePtr pinged = OpenImage(input, OpenRequest{OpenMode::Ping, 0, 0}, &report);
    if (!pinged || !TakesScaledJpegRead(pinged.get(), steps)) {
        return nullptr;
    }
    const Size target = StoredTarget(steps.frames.front());
    const Size stored{static_cast<int32_t>(pinged->columns), static_cast<int32_t>(pinged->rows)};
    const Size hint = JpegSizeHint(stored, target);
    if (!CheckMemoryNeed(pinged.get(), "JPEG", false, static_cast<uint64_t>(hint.cx),
                         static_cast<uint64_t>(hint.cy))
             .ok()) {
        return nullptr;
    }
    std::optional<Pixels8> decoded =
        DecodeAtScale(ReadWhole(input), JpegShrinkFactor(stored, target));
    if (!decoded) {
        return nullptr;
    }
    Pixels8 small = ResampleLanczos3(*decoded, target.cx, target.cy);
    decoded.reset();
    ExceptionPtr exception = NewException();
    pinged->ping = MagickFalse;  // else its copy would keep no pixels
    ImagePtr picture(CloneImage(pinged.get(), static_cast<size_t>(target.cx),
                                static_cast<size_t>(target.cy), MagickTrue, exception.get()));
    if (!picture) {
        return nullptr;
    }
    if (ImportImagePixels(picture.get(), 0, 0, picture->columns, picture->rows, "RGB", CharPixel,
                          small.bytes.data()) == MagickFalse) {
        return nullptr;
    }
    CountPictureRead();
    return picture;
}

}  // namespace scalindo
