/*
 * Picks the quality a writer gets from the output's extension and, for JPEG input, the input's
 * estimated quality. The estimate can only lower a format's default, never raise it. A user's own
 * choice bypasses all of this.
 */
#include "engine/picture/AutomaticQuality.h"

#include "engine/picture/OutputTraits.h"
#include "platform/AsciiText.h"

namespace scalindo {
namespace {

// ImageMagick's estimate from a JPEG's quantisation tables; other readers put other things
// in the same field (PNG its compression level), so they give none.
int EstimatedQuality(const Image* pinged) {
    const bool jpeg = AsciiLower(pinged->magick) == "jpeg";
    return jpeg && pinged->quality > 0 && pinged->quality <= 100 ? static_cast<int>(pinged->quality)
                                                                 : 0;
}

// Against a default of 85, an estimate of 70 gives 70, while 95 or 0 (no estimate) gives 85.
int LowerOf(int estimate, int fallback) {
    return estimate > 0 && estimate < fallback ? estimate : fallback;
}

}  // namespace

WriterQuality AutomaticQuality(const Image* pinged, const std::string& outputExtension) {
    const std::string extension = AsciiLower(outputExtension);
    const int estimate = EstimatedQuality(pinged);
    if (IsJpegExtension(extension)) {
        return {LowerOf(estimate, 85), true};
    }
    if (extension == "webp") {
        return {LowerOf(estimate, 80), false};
    }
    if (extension == "jxl") {
        return {LowerOf(estimate, 90), false};
    }
    if (extension == "avif" || extension == "heic" || extension == "heif") {
        // An estimate of 40 is passed on; 50 or more gives 0, which leaves the encoder at its own
        // setting.
        return {estimate > 0 && estimate < kHeifEncoderQuality ? estimate : 0, false};
    }
    return {};
}

WriterQuality ChooseQuality(const Image* pinged, int chosen, const std::string& outputExtension) {
    // A chosen quality also leaves halveChroma off, even for JPEG output.
    return chosen > 0 ? WriterQuality{chosen, false} : AutomaticQuality(pinged, outputExtension);
}

}  // namespace scalindo
