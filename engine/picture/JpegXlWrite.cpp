/*
 * Encodes a list of ImageMagick frames as one JPEG XL file in memory. EncodeJpegXl settles a
 * sample layout that all the written frames share, then gives libjxl the metadata, the basic info,
 * the colours and the frames, closes the input and collects the bytes. The order matters: libjxl
 * needs the basic info before the colours, and both before the first frame. A step whose failure
 * is checked returns a Status with the reason and ends the encoding.
 */
#include "engine/picture/JpegXlWrite.h"

#include <jxl/encode.h>
#include <jxl/thread_parallel_runner.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/AsciiText.h"

namespace scalindo {
namespace {

struct EncoderDeleter {
    void operator()(JxlEncoder* encoder) const { JxlEncoderDestroy(encoder); }
};
struct RunnerDeleter {
    void operator()(void* runner) const { JxlThreadParallelRunnerDestroy(runner); }
};

// How the frames' samples are handed to libjxl.
struct PixelLayout {
    bool grey = false;
    bool alpha = false;
    bool sixteenBits = false;

    // Map, Channels and SampleBytes describe the same buffer to ImageMagick and to libjxl and must
    // change together: 16-bit RGBA is "RGBA", 4 channels and 2 bytes, so 8 bytes a pixel.
    const char* Map() const { return grey ? (alpha ? "IA" : "I") : (alpha ? "RGBA" : "RGB"); }
    uint32_t Channels() const { return (grey ? 1 : 3) + (alpha ? 1 : 0); }
    size_t SampleBytes() const { return sixteenBits ? 2 : 1; }
};

// An empty profile counts as none.
const StringInfo* IccOf(const Image* image) {
    const StringInfo* icc = GetImageProfile(image, "icc");
    return icc != nullptr && GetStringInfoLength(icc) > 0 ? icc : nullptr;
}

// A grey picture stays grey unless its profile describes colour.
bool IsGreyPicture(const Image* image) {
    if (image->colorspace != GRAYColorspace) {
        return false;
    }
    const StringInfo* icc = IccOf(image);
    // An ICC header names the colour space of its data in the four bytes from offset 16. A colour
    // profile would not fit a one-channel picture, so such a picture is written as RGB.
    return icc == nullptr || (GetStringInfoLength(icc) > 20 &&
                              std::memcmp(GetStringInfoDatum(icc) + 16, "GRAY", 4) == 0);
}

PixelLayout LayoutOf(const Image* first, bool oneFrame) {
    PixelLayout layout;
    layout.grey = IsGreyPicture(first);
    layout.sixteenBits = first->depth > 8;
    for (const Image* frame = first; frame != nullptr; frame = GetNextImageInList(frame)) {
        // Alpha is declared once for the whole file, so one frame with alpha gives it to all that
        // are written.
        layout.alpha = layout.alpha || frame->matte != MagickFalse;
        if (oneFrame) {
            break;
        }
    }
    return layout;
}

// Frame durations in 1/100 s, as GIF counts them. A JPEG XL frame of no duration is a layer of
// the next one, so pages without a duration (a multi-page TIFF) would show as one picture
// drawn over itself: they get a tenth of a second, as browsers give such GIF frames.
uint32_t DurationOf(const Image* frame) {
    // A tick rate of 0 is read as hundredths, which also keeps the division below valid. A delay
    // of 5 at 50 ticks per second gives 5 * 100 / 50 = 10; a delay of 1 at 1000 rounds down to 0
    // and becomes 10 as well.
    const uint64_t ticks = frame->ticks_per_second > 0 ? frame->ticks_per_second : 100;
    const uint64_t duration = frame->delay * 100 / ticks;
    return duration == 0 ? 10 : static_cast<uint32_t>(std::min<uint64_t>(duration, UINT32_MAX));
}

JxlBasicInfo BasicInfo(const Image* first, const PixelLayout& layout, bool animation,
                       bool lossless) {
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = static_cast<uint32_t>(first->columns);
    info.ysize = static_cast<uint32_t>(first->rows);
    info.bits_per_sample = layout.sixteenBits ? 16 : 8;
    info.num_color_channels = layout.grey ? 1 : 3;
    info.alpha_bits = layout.alpha ? info.bits_per_sample : 0;
    info.num_extra_channels = layout.alpha ? 1 : 0;
    // Lossless coding needs the samples kept in their own colour space; lossy coding lets libjxl
    // convert them to its internal one.
    info.uses_original_profile = lossless ? JXL_TRUE : JXL_FALSE;
    // An undefined orientation is outside this range and leaves libjxl's default, which is
    // upright.
    if (first->orientation >= TopLeftOrientation && first->orientation <= LeftBottomOrientation) {
        info.orientation = static_cast<JxlOrientation>(first->orientation);
    }
    if (animation) {
        info.have_animation = JXL_TRUE;
        // 100 ticks per second, the unit DurationOf counts in.
        info.animation.tps_numerator = 100;
        info.animation.tps_denominator = 1;
        info.animation.num_loops = static_cast<uint32_t>(first->iterations);
    }
    return info;
}

Status Refused(const char* what) {
    return Status::Error(std::string("the picture could not be encoded as JPEG XL: ") + what);
}

Status SetColour(JxlEncoder* encoder, const Image* first, const PixelLayout& layout) {
    // A profile that libjxl rejects is an error rather than a reason to fall back to sRGB, which
    // would give the same samples other colours.
    if (const StringInfo* icc = IccOf(first)) {
        if (JxlEncoderSetICCProfile(encoder, GetStringInfoDatum(icc), GetStringInfoLength(icc)) ==
            JXL_ENC_SUCCESS) {
            return Status::Ok();
        }
        return Refused("its colour profile is not usable");
    }
    JxlColorEncoding srgb;
    // The grey flag has to match the channel count declared in BasicInfo.
    JxlColorEncodingSetToSRGB(&srgb, layout.grey ? JXL_TRUE : JXL_FALSE);
    return JxlEncoderSetColorEncoding(encoder, &srgb) == JXL_ENC_SUCCESS
               ? Status::Ok()
               : Refused("its colours cannot be described");
}

// EXIF as a box: the offset of its TIFF header first, without JPEG's "Exif\0\0".
std::vector<uint8_t> ExifBox(const StringInfo* exif) {
    const unsigned char* data = GetStringInfoDatum(exif);
    size_t size = GetStringInfoLength(exif);
    if (size >= 6 && std::memcmp(data, "Exif\0\0", 6) == 0) {
        data += 6;
        size -= 6;
    }
    // Four zero bytes are an offset of 0: the TIFF data follows at once. A profile of 106 bytes
    // with the prefix becomes a box of 4 + 100 bytes.
    std::vector<uint8_t> box(4, 0);
    box.insert(box.end(), data, data + size);
    return box;
}

// EXIF and XMP in boxes of a container; none when the picture has neither.
void AddMetadata(JxlEncoder* encoder, const Image* first) {
    const StringInfo* exif = GetImageProfile(first, "exif");
    const StringInfo* xmp = GetImageProfile(first, "xmp");
    if (exif == nullptr && xmp == nullptr) {
        return;
    }
    // Boxes exist only in the container form of the format, and libjxl takes them only once they
    // have been announced.
    JxlEncoderUseContainer(encoder, JXL_TRUE);
    JxlEncoderUseBoxes(encoder);
    // Six bytes or fewer hold no more than the prefix, so there would be nothing to store.
    if (exif != nullptr && GetStringInfoLength(exif) > 6) {
        const std::vector<uint8_t> box = ExifBox(exif);
        JxlEncoderAddBox(encoder, "Exif", box.data(), box.size(), JXL_FALSE);
    }
    if (xmp != nullptr) {
        JxlEncoderAddBox(encoder, "xml ", GetStringInfoDatum(xmp), GetStringInfoLength(xmp),
                         JXL_FALSE);
    }
    JxlEncoderCloseBoxes(encoder);
}

Status AddFrame(JxlEncoderFrameSettings* settings, const Image* frame, const PixelLayout& layout,
                bool animation) {
    if (animation) {
        JxlFrameHeader header;
        JxlEncoderInitFrameHeader(&header);
        // The settings are shared by all frames, so each frame sets its own duration before it is
        // added.
        header.duration = DurationOf(frame);
        JxlEncoderSetFrameHeader(settings, &header);
    }
    const size_t width = frame->columns, height = frame->rows;
    // Rows are packed without padding, as the 0 in the pixel format below says. libjxl copies the
    // samples, so the buffer may go when the function returns.
    std::vector<uint8_t> pixels(width * height * layout.Channels() * layout.SampleBytes());
    ExceptionPtr exception = NewException();
    if (ExportImagePixels(frame, 0, 0, width, height, layout.Map(),
                          layout.sixteenBits ? ShortPixel : CharPixel, pixels.data(),
                          exception.get()) == MagickFalse) {
        return Refused("its pixels cannot be read");
    }
    const JxlPixelFormat format{layout.Channels(),
                                layout.sixteenBits ? JXL_TYPE_UINT16 : JXL_TYPE_UINT8,
                                JXL_NATIVE_ENDIAN, 0};
    if (JxlEncoderAddImageFrame(settings, &format, pixels.data(), pixels.size()) !=
        JXL_ENC_SUCCESS) {
        return Refused("the encoder refused a frame");
    }
    return Status::Ok();
}

// Fills `bytes` with the finished file; after an error its content is of no use.
Status CollectOutput(JxlEncoder* encoder, std::vector<uint8_t>& bytes) {
    bytes.assign(64 * 1024, 0);
    size_t written = 0;
    for (;;) {
        // Worked out anew each turn, because the resize below may move the storage. libjxl
        // advances the pointer, which gives the count written so far.
        uint8_t* next = bytes.data() + written;
        size_t room = bytes.size() - written;
        const JxlEncoderStatus status = JxlEncoderProcessOutput(encoder, &next, &room);
        written = static_cast<size_t>(next - bytes.data());
        if (status == JXL_ENC_SUCCESS) {
            bytes.resize(written);
            return Status::Ok();
        }
        if (status != JXL_ENC_NEED_MORE_OUTPUT) {
            return Refused("the encoder failed");
        }
        // Doubling, from 64 KiB to 128 KiB and so on, keeps the number of copies small for large
        // files.
        bytes.resize(bytes.size() * 2);
    }
}

}  // namespace

bool IsJpegXlName(const std::string& path) {
    // The name needs at least one character before the ending, so ".jxl" alone does not count.
    return path.size() > 4 && AsciiLower(path.substr(path.size() - 4)) == ".jxl";
}

// Exactly 0 comes back only for 100 and above, as 99 gives 0.19; EncodeJpegXl relies on this when
// it compares with 0 to choose lossless.
float JpegXlDistance(int quality) {
    if (quality <= 0) {
        return 1.0f;
    }
    if (quality >= 100) {
        return 0.0f;
    }
    // Linear above 30 (90: 1.0, 30: 6.4), then steeper towards libjxl's largest distance.
    const float distance = quality >= 30 ? 0.1f + static_cast<float>(100 - quality) * 0.09f
                                         : 6.4f + std::pow(2.5f, (30 - quality) / 5.0f) / 6.25f;
    // Quality 20 gives 6.4 + 2.5^2 / 6.25 = 7.4, while quality 1 would give about 39 and is held
    // at 25, the largest distance libjxl accepts.
    return std::min(distance, 25.0f);
}

bool JpegXlHoldsFrames(const Image* frames) {
    // Sizes are compared with the first frame's, which BasicInfo declares for the whole file; a
    // single frame or an empty list passes.
    for (const Image* frame = frames; frame != nullptr; frame = GetNextImageInList(frame)) {
        if (frame->columns != frames->columns || frame->rows != frames->rows) {
            return false;
        }
    }
    return true;
}

Status EncodeJpegXl(Image* frames, bool oneFrame, int quality, std::vector<uint8_t>& bytes) {
    std::unique_ptr<JxlEncoder, EncoderDeleter> encoder(JxlEncoderCreate(nullptr));
    if (!encoder) {
        return Refused("the encoder cannot start");
    }
    std::unique_ptr<void, RunnerDeleter> runner;
    const auto threads = static_cast<size_t>(GetMagickResourceLimit(ThreadResource));
    if (threads > 1) {
        runner.reset(JxlThreadParallelRunnerCreate(nullptr, threads));
        JxlEncoderSetParallelRunner(encoder.get(), JxlThreadParallelRunner, runner.get());
    }
    // A single frame is written as a still picture even when all frames were asked for.
    const bool animation = !oneFrame && GetNextImageInList(frames) != nullptr;
    const float distance = JpegXlDistance(quality);
    const PixelLayout layout = LayoutOf(frames, oneFrame);
    // This brings the EXIF and XMP up to date with the image's fields, so it must come before
    // AddMetadata copies them into boxes.
    SyncImageProfiles(frames);
    AddMetadata(encoder.get(), frames);
    const JxlBasicInfo info = BasicInfo(frames, layout, animation, distance == 0.0f);
    if (JxlEncoderSetBasicInfo(encoder.get(), &info) != JXL_ENC_SUCCESS) {
        return Refused("its size or samples are out of range");
    }
    if (Status colour = SetColour(encoder.get(), frames, layout); !colour.ok()) {
        return colour;
    }
    // The settings belong to the encoder and are freed with it.
    JxlEncoderFrameSettings* settings = JxlEncoderFrameSettingsCreate(encoder.get(), nullptr);
    if (distance == 0.0f) {
        JxlEncoderSetFrameLossless(settings, JXL_TRUE);
    } else {
        JxlEncoderSetFrameDistance(settings, distance);
    }
    for (const Image* frame = frames; frame != nullptr; frame = GetNextImageInList(frame)) {
        if (Status added = AddFrame(settings, frame, layout, animation); !added.ok()) {
            return added;
        }
        if (!animation) {
            break;
        }
    }
    // Without this libjxl would go on expecting frames, and CollectOutput could not reach the end
    // of the file.
    JxlEncoderCloseInput(encoder.get());
    return CollectOutput(encoder.get(), bytes);
}

}  // namespace scalindo
