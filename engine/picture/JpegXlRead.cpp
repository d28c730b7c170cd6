/*
 * Decodes a JPEG XL file with libjxl into a list of ImageMagick frames. OpenJpegXl maps the file,
 * configures the decoder and hands it to one JpegXlDecode, whose Run answers libjxl's events until
 * the stream ends or breaks. The header fills info_ and format_, and colour and metadata boxes are
 * gathered aside. A finished pixel buffer, or for a ping just the declared size, then becomes a
 * frame that carries them. The mapping and the decoder must outlive the decode, because libjxl
 * reads straight from the mapped bytes.
 */
#include "engine/picture/JpegXlRead.h"

#include <jxl/decode.h>
#include <jxl/thread_parallel_runner.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/picture/PictureLimits.h"
#include "platform/FileSystem.h"

namespace scalindo {
namespace {

// EXIF and XMP larger than this are dropped rather than held: no camera writes such boxes.
constexpr size_t kMaxMetadataBox = 16u << 20;

struct DecoderDeleter {
    void operator()(JxlDecoder* decoder) const { JxlDecoderDestroy(decoder); }
};
struct RunnerDeleter {
    void operator()(void* runner) const { JxlThreadParallelRunnerDestroy(runner); }
};

// The whole file mapped read-only: libjxl wants its input in memory.
class MappedFile {
public:
    // An empty file is never mapped, since mmap refuses a length of zero; data() then stays null
    // and error() keeps its initial EINVAL, so the caller has one test for both cases.
    MappedFile(int descriptor, uint64_t size) : size_(size) {
        if (size > 0 && size <= SIZE_MAX) {
            void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
            // errno is saved at once, before another call can change it.
            error_ = data == MAP_FAILED ? errno : 0;
            data_ = data == MAP_FAILED ? nullptr : static_cast<const uint8_t*>(data);
        }
    }
    ~MappedFile() {
        if (data_ != nullptr) {
            munmap(const_cast<uint8_t*>(data_), size_);
        }
    }
    // A copy would unmap the same range a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    int error() const { return error_; }

private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    int error_ = EINVAL;
};

constexpr char kUnreadable[] = "not a readable picture: ";

// Gives callers a single return for a failure: the reason goes into `why` when there is one, and
// the result is always null.
ImagePtr NoPicture(Status* why, const std::string& reason) {
    if (why != nullptr) {
        *why = Status::Error(reason);
    }
    return nullptr;
}

// Grey has no primaries to compare, so they are checked for RGB only; white point and transfer
// curve must match for both.
bool IsPlainSrgb(const JxlColorEncoding& colour) {
    return colour.white_point == JXL_WHITE_POINT_D65 &&
           (colour.color_space == JXL_COLOR_SPACE_GRAY ||
            (colour.color_space == JXL_COLOR_SPACE_RGB &&
             colour.primaries == JXL_PRIMARIES_SRGB)) &&
           colour.transfer_function == JXL_TRANSFER_FUNCTION_SRGB;
}

// A metadata box being read: its bytes grow until the decoder has given them all.
struct BoxReading {
    std::string profile;  // "exif" or "xmp"; empty: a box the program does not keep
    std::vector<uint8_t> bytes;
    size_t written = 0;
};

// One decode of one file: what libjxl has said so far, and the frames made of it.
class JpegXlDecode {
public:
    JpegXlDecode(JxlDecoder* decoder, bool pingOnly) : decoder_(decoder), ping_(pingOnly) {}

    // Runs the decoder to its end; false with `reason` when no picture came of it.
    bool Run(std::string& reason, std::string& damage);
    // Hands the list over and leaves none behind, so it is to be called once, after Run returned
    // true.
    ImagePtr TakeFrames() { return std::move(frames_); }

private:
    bool OnBasicInfo(std::string& reason);
    void OnColour();
    bool OnFrame(std::string& reason);
    bool SetOutBuffer();
    void OnFullImage();
    void OnBox();
    void GrowBox();
    void FinishBox();
    void AttachMetadata(Image* frame) const;
    Image* NewFrame(const void* pixels);
    void Append(Image* frame);
    bool KeepPartialFrame();

    JxlDecoder* decoder_;
    bool ping_;
    JxlBasicInfo info_{};
    JxlPixelFormat format_{};
    std::vector<uint8_t> icc_;
    std::string exif_, xmp_;
    BoxReading box_;
    std::vector<uint16_t> pixels_;
    // True from a frame's start until its pixels became an image; a ping never sets it.
    bool frameStarted_ = false;
    uint64_t frameCount_ = 0;
    size_t delay_ = 0;  // the current frame's duration in 1/100 s
    ImagePtr frames_;
};

bool JpegXlDecode::OnBasicInfo(std::string& reason) {
    if (JxlDecoderGetBasicInfo(decoder_, &info_) != JXL_DEC_SUCCESS) {
        reason = std::string(kUnreadable) + "the JPEG XL header cannot be read";
        return false;
    }
    // The channel count must agree with the map string NewFrame picks: grey with alpha is 2 here
    // and "IA" there, RGB with alpha is 4 and "RGBA". The final 0 asks for rows without padding,
    // which ConstituteImage expects.
    const uint32_t channels = info_.num_color_channels + (info_.alpha_bits > 0 ? 1 : 0);
    format_ = {channels, JXL_TYPE_UINT16, JXL_NATIVE_ENDIAN, 0};
    return true;
}

// The profile of the decoded pixels, kept unless they are plain sRGB (as a JPEG without one).
void JpegXlDecode::OnColour() {
    // TARGET_DATA asks for the colours of the pixels as they are handed out, which need not be
    // those of the original picture. When libjxl cannot give a profile, icc_ stays empty and the
    // frames simply get none.
    JxlColorEncoding colour{};
    if (JxlDecoderGetColorAsEncodedProfile(decoder_, nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                           &colour) == JXL_DEC_SUCCESS &&
        IsPlainSrgb(colour)) {
        return;
    }
    size_t size = 0;
    if (JxlDecoderGetICCProfileSize(decoder_, nullptr, JXL_COLOR_PROFILE_TARGET_DATA, &size) !=
            JXL_DEC_SUCCESS ||
        size == 0) {
        return;
    }
    icc_.resize(size);
    if (JxlDecoderGetColorAsICCProfile(decoder_, nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                       icc_.data(), size) != JXL_DEC_SUCCESS) {
        icc_.clear();
    }
}

bool JpegXlDecode::OnFrame(std::string& reason) {
    // Exactly kMaxPictureFrames frames pass; the next one fails the whole file, and the frames
    // already made are dropped with it.
    if (++frameCount_ > kMaxPictureFrames) {
        reason = TooManyFramesText();
        return false;
    }
    JxlFrameHeader header{};
    delay_ = 0;
    if (info_.have_animation && info_.animation.tps_numerator > 0 &&
        JxlDecoderGetFrameHeader(decoder_, &header) == JXL_DEC_SUCCESS) {
        // Ticks become hundredths of a second, multiplied before the one division so that little
        // is lost: 5 ticks at 30 per second give 5 * 100 * 1 / 30 = 16. A still picture, or a
        // header that cannot be read, keeps the 0 set above.
        delay_ =
            static_cast<size_t>(uint64_t{header.duration} * 100 * info_.animation.tps_denominator /
                                info_.animation.tps_numerator);
    }
    // A ping needs no pixels, so its frame is complete as soon as it is announced.
    if (ping_) {
        Append(NewFrame(nullptr));
        return true;
    }
    frameStarted_ = true;
    return true;
}

bool JpegXlDecode::SetOutBuffer() {
    size_t bytes = 0;
    if (JxlDecoderImageOutBufferSize(decoder_, &format_, &bytes) != JXL_DEC_SUCCESS) {
        return false;
    }
    // The buffer is a member because libjxl writes into it during later calls of
    // JxlDecoderProcessInput. Zeroing it keeps the previous frame's samples out of a frame that is
    // cut short.
    pixels_.assign(bytes / sizeof(uint16_t), 0);
    return JxlDecoderSetImageOutBuffer(decoder_, &format_, pixels_.data(), bytes) ==
           JXL_DEC_SUCCESS;
}

void JpegXlDecode::AttachMetadata(Image* frame) const {
    if (!icc_.empty()) {
        StringInfo* profile = AcquireStringInfo(icc_.size());
        SetStringInfoDatum(profile, icc_.data());
        SetImageProfile(frame, "icc", profile);
        // The image keeps its own copy of the profile, so this one is released here.
        DestroyStringInfo(profile);
    }
    for (const auto& [name, bytes] : {std::pair{"exif", &exif_}, std::pair{"xmp", &xmp_}}) {
        if (!bytes->empty()) {
            StringInfo* profile = AcquireStringInfo(bytes->size());
            SetStringInfoDatum(profile, reinterpret_cast<const unsigned char*>(bytes->data()));
            SetImageProfile(frame, name, profile);
            DestroyStringInfo(profile);
        }
    }
}

// A frame made of the decoded pixels, or only sized (a ping) when there are none.
Image* JpegXlDecode::NewFrame(const void* pixels) {
    const bool grey = info_.num_color_channels == 1;
    const bool alpha = info_.alpha_bits > 0;
    // The letters name the order of the interleaved samples, the same as libjxl writes for
    // format_.
    const char* map = grey ? (alpha ? "IA" : "I") : (alpha ? "RGBA" : "RGB");
    Image* frame = nullptr;
    if (pixels != nullptr) {
        ExceptionPtr exception = NewException();
        frame = ConstituteImage(info_.xsize, info_.ysize, map, ShortPixel, pixels, exception.get());
    } else {
        ImageInfoPtr info = NewImageInfo();
        frame = AcquireImage(info.get());
        if (frame != nullptr) {
            frame->columns = info_.xsize;
            frame->rows = info_.ysize;
            frame->ping = MagickTrue;
            // ConstituteImage learns of alpha from the map; an image that is only sized has to be
            // told.
            frame->matte = alpha ? MagickTrue : MagickFalse;
        }
    }
    if (frame == nullptr) {
        return nullptr;
    }
    // Setting the field only labels the samples; it converts nothing.
    frame->colorspace = grey ? GRAYColorspace : sRGBColorspace;
    frame->depth = info_.bits_per_sample <= 8 ? 8 : 16;
    // Both libraries number the eight orientations 1 to 8 as EXIF does, so the value carries over
    // by a cast.
    frame->orientation = static_cast<OrientationType>(info_.orientation);
    frame->delay = delay_;
    frame->ticks_per_second = 100;
    // A loop count of 0 means endless in both libraries.
    frame->iterations = info_.have_animation ? info_.animation.num_loops : 0;
    CopyMagickString(frame->magick, "JXL", MaxTextExtent);
    AttachMetadata(frame);
    return frame;
}

void JpegXlDecode::Append(Image* frame) {
    if (frame != nullptr) {
        // AppendImageToList works on a raw list head and sets it when the list was empty, so
        // ownership leaves frames_ for the call and returns after it.
        Image* list = frames_.release();
        AppendImageToList(&list, frame);
        frames_.reset(list);
    }
}

void JpegXlDecode::OnFullImage() {
    Append(NewFrame(pixels_.data()));
    // Cleared so that damage found later does not add this frame a second time.
    frameStarted_ = false;
}

// The rows of a frame cut short, as far as libjxl can give them.
bool JpegXlDecode::KeepPartialFrame() {
    // The flush makes libjxl write what it has decoded so far into pixels_; it fails when there is
    // not enough for a picture, and then the frame is given up.
    if (!frameStarted_ || pixels_.empty() || JxlDecoderFlushImage(decoder_) != JXL_DEC_SUCCESS) {
        return false;
    }
    OnFullImage();
    return true;
}

void JpegXlDecode::OnBox() {
    // No event handled here marks the end of a box, so the previous one is closed when the next
    // begins, and Run closes the last one on success.
    FinishBox();
    JxlBoxType type{};
    // JXL_TRUE asks for the type inside a compressed box, which matches the decompression switched
    // on in OpenJpegXl; otherwise a compressed EXIF box would not be recognised.
    if (JxlDecoderGetBoxType(decoder_, type, JXL_TRUE) != JXL_DEC_SUCCESS) {
        return;
    }
    const std::string name(type, sizeof type);
    box_.profile = name == "Exif" ? "exif" : name == "xml " ? "xmp" : "";
    // A box that gets no buffer is skipped by libjxl.
    if (!box_.profile.empty()) {
        box_.bytes.assign(4096, 0);
        box_.written = 0;
        JxlDecoderSetBoxBuffer(decoder_, box_.bytes.data(), box_.bytes.size());
    }
}

void JpegXlDecode::GrowBox() {
    // The buffer must be taken back before the resize, which may move the bytes. The release
    // returns the room left unused: with 4096 bytes full it is 0, so written is 4096 and the next
    // 4096 of 8192 are offered. Doubling from 4096 meets kMaxMetadataBox exactly, after twelve
    // steps.
    const size_t left = JxlDecoderReleaseBoxBuffer(decoder_);
    box_.written = box_.bytes.size() - left;
    if (box_.bytes.size() >= kMaxMetadataBox) {
        box_.profile.clear();  // too large to keep: the rest is read into the same room
        box_.written = 0;
    } else {
        box_.bytes.resize(box_.bytes.size() * 2);
    }
    JxlDecoderSetBoxBuffer(decoder_, box_.bytes.data() + box_.written,
                           box_.bytes.size() - box_.written);
}

// A finished EXIF box starts with the offset of its TIFF header; ImageMagick keeps EXIF as
// JPEG carries it, behind "Exif\0\0".
void JpegXlDecode::FinishBox() {
    if (box_.profile.empty()) {
        JxlDecoderReleaseBoxBuffer(decoder_);
        return;
    }
    // The buffer last given to libjxl always ends where the vector ends, so the unused room taken
    // from the full length leaves the size of the whole box, however often it grew.
    const size_t size = box_.bytes.size() - JxlDecoderReleaseBoxBuffer(decoder_);
    const std::string bytes(box_.bytes.begin(), box_.bytes.begin() + size);
    if (box_.profile == "xmp") {
        xmp_ = bytes;
    } else if (size >= 4) {
        const uint64_t offset = uint64_t{box_.bytes[0]} << 24 | uint64_t{box_.bytes[1]} << 16 |
                                uint64_t{box_.bytes[2]} << 8 | box_.bytes[3];
        // The offset counts from behind its own four bytes. With an offset of 0 the TIFF data
        // starts at byte 4; an offset that points to or past the end drops the EXIF.
        if (offset + 4 < size) {
            exif_ = std::string("Exif\0\0", 6) + bytes.substr(4 + offset);
        }
    }
    box_ = {};
}

bool JpegXlDecode::Run(std::string& reason, std::string& damage) {
    // Each turn lets libjxl run to its next event and answers it; a break leaves only the switch,
    // so the loop goes on until a return.
    for (;;) {
        switch (JxlDecoderProcessInput(decoder_)) {
            case JXL_DEC_BASIC_INFO:
                if (!OnBasicInfo(reason)) {
                    return false;
                }
                break;
            case JXL_DEC_COLOR_ENCODING:
                OnColour();
                break;
            case JXL_DEC_FRAME:
                if (!OnFrame(reason)) {
                    return false;
                }
                break;
            case JXL_DEC_NEED_IMAGE_OUT_BUFFER:
                if (!SetOutBuffer()) {
                    reason = std::string(kUnreadable) + "the JPEG XL picture cannot be held";
                    return false;
                }
                break;
            case JXL_DEC_FULL_IMAGE:
                OnFullImage();
                break;
            case JXL_DEC_BOX:
                OnBox();
                break;
            case JXL_DEC_BOX_NEED_MORE_OUTPUT:
                GrowBox();
                break;
            case JXL_DEC_SUCCESS:
                FinishBox();
                if (!frames_) {
                    reason = std::string(kUnreadable) + "the JPEG XL file holds no picture";
                }
                return frames_ != nullptr;
            // The whole file was handed over and closed, so a request for more input means that it
            // ends early.
            case JXL_DEC_NEED_MORE_INPUT:
            case JXL_DEC_ERROR:
            default: {
                // info_ starts as zeros and a picture is at least one pixel wide, so a width shows
                // that the header was read.
                const bool cut = info_.xsize > 0;
                const char* what = cut ? "the JPEG XL file ends early or its data is corrupt"
                                       : "the JPEG XL header cannot be read";
                // KeepPartialFrame has to come first: it adds the broken frame to the list, and
                // with the operands swapped that frame would be lost whenever an earlier one
                // exists.
                if (KeepPartialFrame() || (frames_ && !ping_)) {
                    damage = what;
                    return true;
                }
                // A ping reads no pixels: the sizes its header declares are enough, so the
                // limits judge them before any decode.
                if (ping_ && cut) {
                    // Damage before the first frame event still gives a ping one frame of the
                    // declared size.
                    if (!frames_) {
                        Append(NewFrame(nullptr));
                    }
                    return frames_ != nullptr;
                }
                reason = std::string(kUnreadable) + what;
                return false;
            }
        }
    }
}

}  // namespace

// Failures before and during the decode all end in NoPicture; `damage` is written only when frames
// are returned, and is then empty if nothing was wrong.
ImagePtr OpenJpegXl(const InputFile& file, bool pingOnly, Status* why, std::string* damage) {
    MappedFile bytes(file.descriptor(), file.size());
    if (bytes.data() == nullptr) {
        return NoPicture(why, std::string(kUnreadable) + "the JPEG XL file cannot be read: " +
                                  platform::ErrnoText(bytes.error()));
    }
    std::unique_ptr<JxlDecoder, DecoderDeleter> decoder(JxlDecoderCreate(nullptr));
    std::unique_ptr<void, RunnerDeleter> runner;
    // Events left out here never reach Run. Without JXL_DEC_FULL_IMAGE libjxl asks for no pixel
    // buffer, which is what makes a ping cheap.
    const int events = JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FRAME |
                       (pingOnly ? 0 : JXL_DEC_FULL_IMAGE | JXL_DEC_BOX);
    if (!decoder || JxlDecoderSubscribeEvents(decoder.get(), events) != JXL_DEC_SUCCESS) {
        return NoPicture(why, std::string(kUnreadable) + "the JPEG XL decoder cannot start");
    }
    // The pipeline turns the stored pixels, as for every other format (or leaves them).
    JxlDecoderSetKeepOrientation(decoder.get(), JXL_TRUE);
    // ImageMagick holds colour that is not multiplied by alpha, so libjxl is asked to undo it
    // where the file stores it that way.
    JxlDecoderSetUnpremultiplyAlpha(decoder.get(), JXL_TRUE);
    JxlDecoderSetDecompressBoxes(decoder.get(), JXL_TRUE);
    const auto threads = static_cast<size_t>(GetMagickResourceLimit(ThreadResource));
    if (!pingOnly && threads > 1) {
        runner.reset(JxlThreadParallelRunnerCreate(nullptr, threads));
        JxlDecoderSetParallelRunner(decoder.get(), JxlThreadParallelRunner, runner.get());
    }
    JxlDecoderSetInput(decoder.get(), bytes.data(), bytes.size());
    // Tells libjxl that no more bytes follow the ones just set.
    JxlDecoderCloseInput(decoder.get());
    JpegXlDecode decode(decoder.get(), pingOnly);
    std::string reason, found;
    if (!decode.Run(reason, found)) {
        return NoPicture(why, reason);
    }
    if (damage != nullptr) {
        *damage = found;
    }
    return decode.TakeFrames();
}

}  // namespace scalindo
