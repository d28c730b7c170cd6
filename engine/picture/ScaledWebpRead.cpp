#include "engine/picture/ScaledWebpRead.h"

#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/picture/Lanczos3.h"
#include "engine/picture/PictureLimits.h"
#include "engine/picture/ScaledRead.h"

namespace scalindo {
namespace {

// libwebp's scaling averages whole areas: at 1.5 times the target the Lanczos3 after it still
// decides the result (about 50 dB from a Lanczos3 of the whole picture on photographs) and
// costs little beside the decode. Where it would average fewer than two source pixels per
// decoded one, its uneven areas show (below 40 dB): the picture is decoded whole then.
constexpr double kDecodeMargin = 1.5;
constexpr int kLeastAveraged = 2;

}  // namespace

Size WebpDecodeSize(Size stored, Size target) {
    const Size scaled{static_cast<int32_t>(std::lround(target.cx * kDecodeMargin)),
                      static_cast<int32_t>(std::lround(target.cy * kDecodeMargin))};
    if (stored.cx < scaled.cx * kLeastAveraged || stored.cy < scaled.cy * kLeastAveraged) {
        return stored;
    }
    return scaled;
}

namespace {

// The 8-bit RGB pixels at `size`, or none on any error (ImageMagick then reads the file and
// reports the damage in its words).
std::optional<Pixels8> DecodeAtSize(const std::vector<unsigned char>& webp, Size stored,
                                    Size size) {
    WebPDecoderConfig config;
    if (webp.empty() || !WebPInitDecoderConfig(&config) ||
        WebPGetFeatures(webp.data(), webp.size(), &config.input) != VP8_STATUS_OK) {
        return std::nullopt;
    }
    if (config.input.has_animation || config.input.has_alpha || config.input.width != stored.cx ||
        config.input.height != stored.cy) {
        return std::nullopt;
    }
    Pixels8 pixels{size.cx, size.cy, 3, {}};
    pixels.bytes.resize(static_cast<size_t>(size.cx) * size.cy * 3);
    if (size.cx != stored.cx || size.cy != stored.cy) {
        config.options.use_scaling = 1;
        config.options.scaled_width = size.cx;
        config.options.scaled_height = size.cy;
    }
    config.output.colorspace = MODE_RGB;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels.bytes.data();
    config.output.u.RGBA.stride = size.cx * 3;
    config.output.u.RGBA.size = pixels.bytes.size();
    const VP8StatusCode decoded = WebPDecode(webp.data(), webp.size(), &config);
    WebPFreeDecBuffer(&config.output);  // frees nothing of ours: the memory is external
    if (decoded != VP8_STATUS_OK) {
        return std::nullopt;
    }
    return pixels;
}

}  // namespace

ImagePtr ReadScaledWebp(const InputFile& input, const PictureSteps& steps) {
    std::optional<ScaledReadStart> start = StartScaledRead(input, steps, "WEBP");
    if (!start || !CheckMemoryNeed(start->pinged.get(), "WEBP", false, 0, 0).ok()) {
        return nullptr;
    }
    std::optional<Pixels8> decoded = DecodeAtSize(ReadWholeFile(input), start->stored,
                                                  WebpDecodeSize(start->stored, start->target));
    if (!decoded) {
        return nullptr;
    }
    Pixels8 small = ResampleLanczos3(*decoded, start->target.cx, start->target.cy);
    decoded.reset();
    return IntoPinged(start->pinged.get(), small);
}

}  // namespace scalindo
