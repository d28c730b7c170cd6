/*
 * Feeds a list of images to libwebp's animation encoder and then reopens the result as a mux to
 * attach the metadata. The encoder takes start times, not durations, so delays are summed into a
 * running timestamp and a closing call marks the end of the last frame. Small owner types release
 * libwebp's objects on each return path. The caller's `bytes` is assigned only in the last step,
 * so a failure leaves it as it was.
 */
#include "engine/picture/AnimatedWebp.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace scalindo {
namespace {

struct EncoderDeleter {
    void operator()(WebPAnimEncoder* encoder) const { WebPAnimEncoderDelete(encoder); }
};
struct MuxDeleter {
    void operator()(WebPMux* mux) const { WebPMuxDelete(mux); }
};
// Owns what libwebp handed out.
struct OwnedData {
    WebPData data;
    OwnedData() { WebPDataInit(&data); }
    ~OwnedData() { WebPDataClear(&data); }
    // A copy would hold the same pointer, and the memory would be freed twice.
    OwnedData(const OwnedData&) = delete;
    OwnedData& operator=(const OwnedData&) = delete;
};
// Initialises the picture before its fields are set, and frees the pixel memory that the import
// allocates, also when adding the frame fails.
struct PictureOwner {
    WebPPicture picture;
    PictureOwner() { WebPPictureInit(&picture); }
    ~PictureOwner() { WebPPictureFree(&picture); }
    PictureOwner(const PictureOwner&) = delete;
    PictureOwner& operator=(const PictureOwner&) = delete;
};

// A frame's delay in milliseconds; ImageMagick counts in ticks (1/100 s unless said).
int DurationMs(const Image* frame) {
    const size_t ticks = frame->ticks_per_second > 0 ? frame->ticks_per_second : 100;
    // A delay of 7 at 100 ticks a second gives 70 ms; 1 tick at 30 a second gives 33 ms, the
    // fraction being dropped.
    const uint64_t ms = uint64_t{frame->delay} * 1000 / ticks;
    return static_cast<int>(std::min<uint64_t>(ms, 0xFFFFFF));  // the format's largest
}

Status AddFrame(WebPAnimEncoder* encoder, const Image* frame, int timestamp,
                const WebPConfig& config) {
    const int width = static_cast<int>(frame->columns), height = static_cast<int>(frame->rows);
    // Four bytes a pixel with no padding between rows, which is why the import below gets a stride
    // of width * 4. The cast comes first so that the product is not computed in int.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    ExceptionPtr exception = NewException();
    if (ExportImagePixels(frame, 0, 0, frame->columns, frame->rows, "RGBA", CharPixel, rgba.data(),
                          exception.get()) == MagickFalse) {
        return Status::Error("the animation's frames could not be read for WebP");
    }
    PictureOwner owner;
    // Must be set before the import, which fills either the ARGB or the YUV planes depending on
    // it.
    owner.picture.use_argb = 1;
    owner.picture.width = width;
    owner.picture.height = height;
    if (!WebPPictureImportRGBA(&owner.picture, rgba.data(), width * 4) ||
        !WebPAnimEncoderAdd(encoder, &owner.picture, timestamp, &config)) {
        return Status::Error(std::string("the WebP animation could not be encoded: ") +
                             WebPAnimEncoderGetError(encoder));
    }
    return Status::Ok();
}

// The profiles the frame still carries, under the chunk names of the WebP container.
Status AddProfiles(const Image* frame, WebPMux* mux) {
    // Container chunk names have exactly four characters, so the space at the end of "XMP "
    // belongs to the name.
    const std::pair<const char*, const char*> chunks[] = {
        {"icc", "ICCP"}, {"exif", "EXIF"}, {"xmp", "XMP "}};
    for (const auto& [profile, chunk] : chunks) {
        const StringInfo* bytes = GetImageProfile(frame, profile);
        // A profile that is absent or empty is no error: the file just gets no such chunk.
        if (bytes == nullptr || GetStringInfoLength(bytes) == 0) {
            continue;
        }
        const WebPData data{GetStringInfoDatum(bytes), GetStringInfoLength(bytes)};
        // `data` only points into the image's profile; the 1 makes the mux keep a copy of its own.
        if (WebPMuxSetChunk(mux, chunk, &data, 1) != WEBP_MUX_OK) {
            return Status::Error("the WebP animation's metadata could not be written");
        }
    }
    return Status::Ok();
}

// Parses the finished animation into a mux, adds the profiles and assembles it again. The result
// is copied into `bytes` before `whole` releases libwebp's buffer.
Status AddMetadata(const Image* first, const WebPData& animation, std::string& bytes) {
    std::unique_ptr<WebPMux, MuxDeleter> mux(WebPMuxCreate(&animation, 1));
    if (!mux) {
        return Status::Error("the WebP animation could not be assembled");
    }
    if (Status added = AddProfiles(first, mux.get()); !added.ok()) {
        return added;
    }
    OwnedData whole;
    if (WebPMuxAssemble(mux.get(), &whole.data) != WEBP_MUX_OK) {
        return Status::Error("the WebP animation could not be assembled");
    }
    bytes.assign(reinterpret_cast<const char*>(whole.data.bytes), whole.data.size);
    return Status::Ok();
}

}  // namespace

Status EncodeAnimatedWebp(const Image* frames, int quality, std::string& bytes) {
    WebPAnimEncoderOptions options;
    WebPConfig config;
    if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&config)) {
        return Status::Error("the WebP encoder is not the version the program was built for");
    }
    // The container stores the loop count in 16 bits; 0 stays 0 and means endless.
    options.anim_params.loop_count = static_cast<int>(std::min<size_t>(frames->iterations, 65535));
    options.anim_params.bgcolor = 0x00000000;  // transparent: frames cover the whole canvas
    // With 0 the quality that WebPConfigInit set stays in force.
    if (quality > 0) {
        config.quality = static_cast<float>(quality);
    }
    // The first frame's size becomes the canvas, which is why the loop turns away a frame of
    // another size before adding it.
    std::unique_ptr<WebPAnimEncoder, EncoderDeleter> encoder(WebPAnimEncoderNew(
        static_cast<int>(frames->columns), static_cast<int>(frames->rows), &options));
    if (!encoder) {
        return Status::Error("the WebP animation could not be started");
    }
    int timestamp = 0;
    for (const Image* frame = frames; frame != nullptr; frame = GetNextImageInList(frame)) {
        if (frame->columns != frames->columns || frame->rows != frames->rows) {
            return Status::Error("the animation's frames differ in size");
        }
        if (Status added = AddFrame(encoder.get(), frame, timestamp, config); !added.ok()) {
            return added;
        }
        // Advanced after the frame is added, since the encoder wants the time a frame starts.
        // Delays of 100, 50 and 200 ms give starts at 0, 100 and 150, and the closing call below
        // gets 350.
        timestamp += DurationMs(frame);
    }
    OwnedData animation;
    // The null frame ends the animation: without it the encoder has no end time from which to work
    // out the last frame's duration. It must come before the assembly.
    if (!WebPAnimEncoderAdd(encoder.get(), nullptr, timestamp, nullptr) ||
        !WebPAnimEncoderAssemble(encoder.get(), &animation.data)) {
        return Status::Error(std::string("the WebP animation could not be encoded: ") +
                             WebPAnimEncoderGetError(encoder.get()));
    }
    return AddMetadata(frames, animation.data, bytes);
}

}  // namespace scalindo
