/*
 * Turns the primary picture of a HEIF file into an ImageMagick image, or into plain RGB rows for a
 * caller that wants no whole image. Both ways start by loading the file into memory and opening
 * its primary handle, and both let libheif convert the colours to interleaved RGB. The image path
 * then removes row padding, widens deep samples, undoes premultiplied alpha and attaches the
 * profiles. A ping skips the decoding and takes its facts from the handle. The loaded bytes have
 * to outlive the handle, so one struct owns them together.
 */
#include <libheif/heif.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "engine/picture/ColourTags.h"
#include "engine/picture/HeifPicture.h"
#include "platform/AsciiText.h"

namespace scalindo {
namespace {

struct ContextDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleDeleter {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct HeifImageDeleter {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
using HandlePtr = std::unique_ptr<heif_image_handle, HandleDeleter>;
using HeifImagePtr = std::unique_ptr<heif_image, HeifImageDeleter>;

// Lets a failing function report and return in one statement; the null result converts to a failed
// open at each level above.
ImagePtr NoPicture(Status* why, const std::string& reason) {
    if (why != nullptr) {
        *why = Status::Error("not a readable picture: " + reason);
    }
    return nullptr;
}

// Loops because pread may return less than asked. A file that has shrunk since its size was taken
// gives 0 before the end and counts as a failure, so no half-filled buffer reaches libheif. An
// empty file passes here with empty `bytes`.
bool ReadWhole(const InputFile& file, std::string& bytes) {
    bytes.resize(static_cast<size_t>(file.size()));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t got =
            pread(file.descriptor(), &bytes[done], bytes.size() - done, static_cast<off_t>(done));
        if (got <= 0) {
            return false;
        }
        done += static_cast<size_t>(got);
    }
    return true;
}

// The ICC profile the file carries, or the one its colour tag describes.
std::string ProfileOf(heif_image_handle* handle) {
    // An empty result means no usable profile, and SetProfile then attaches nothing, so a bad
    // profile does not stop the picture from opening.
    switch (heif_image_handle_get_color_profile_type(handle)) {
        case heif_color_profile_type_prof:
        case heif_color_profile_type_rICC: {
            std::string bytes(heif_image_handle_get_raw_color_profile_size(handle), '\0');
            if (bytes.empty() ||
                heif_image_handle_get_raw_color_profile(handle, bytes.data()).code !=
                    heif_error_Ok) {
                return {};
            }
            return bytes;
        }
        case heif_color_profile_type_nclx: {
            heif_color_profile_nclx* nclx = nullptr;
            if (heif_image_handle_get_nclx_color_profile(handle, &nclx).code != heif_error_Ok) {
                return {};
            }
            // Only the primaries and the transfer curve are needed for the profile. They are
            // copied out before the libheif structure is freed on the next line.
            ColourTag tag{static_cast<int>(nclx->color_primaries),
                          static_cast<int>(nclx->transfer_characteristics)};
            heif_nclx_color_profile_free(nclx);
            return IccProfileOfTag(tag);
        }
        default:
            return {};
    }
}

// The size is asked first and the buffer filled second; an empty block and a failed read both give
// an empty string, which the callers treat as absent.
std::string MetadataBlock(heif_image_handle* handle, heif_item_id id) {
    std::string bytes(heif_image_handle_get_metadata_size(handle, id), '\0');
    if (bytes.empty() ||
        heif_image_handle_get_metadata(handle, id, bytes.data()).code != heif_error_Ok) {
        return {};
    }
    return bytes;
}

// EXIF as ImageMagick keeps it (as in a JPEG's APP1: "Exif\0\0" and the TIFF header); a HEIF
// block starts with the offset of that header instead.
std::string ExifProfile(const std::string& block) {
    if (block.size() < 4) {
        return {};
    }
    // The four bytes are a big-endian offset counted from the end of this field. They go through
    // unsigned char first, since a plain char of 0x80 or more could be negative and spoil the
    // higher bits.
    const size_t offset = (size_t{static_cast<unsigned char>(block[0])} << 24) |
                          (size_t{static_cast<unsigned char>(block[1])} << 16) |
                          (size_t{static_cast<unsigned char>(block[2])} << 8) |
                          size_t{static_cast<unsigned char>(block[3])};
    // Written as a subtraction on the right, which cannot wrap because the size is at least 4
    // here. An offset equal to the remaining size passes and leaves only the six-byte prefix.
    if (offset > block.size() - 4) {
        return {};
    }
    // The explicit length keeps the two zero bytes, at which a plain C string would end. With an
    // offset of 6, the TIFF header starts at byte 10 of the block, so the six bytes between are
    // dropped and the prefix is put on afresh.
    return std::string("Exif\0\0", 6) + block.substr(4 + offset);
}

void SetProfile(Image* image, const char* name, const std::string& bytes) {
    if (bytes.empty()) {
        return;
    }
    // SetImageProfile keeps its own copy, so this one is destroyed here and not handed over.
    StringInfo* profile = AcquireStringInfo(bytes.size());
    SetStringInfoDatum(profile, reinterpret_cast<const unsigned char*>(bytes.data()));
    SetImageProfile(image, name, profile);
    DestroyStringInfo(profile);
}

void AttachMetadata(heif_image_handle* handle, Image* image) {
    SetProfile(image, "icc", ProfileOf(handle));
    const int count = heif_image_handle_get_number_of_metadata_blocks(handle, nullptr);
    // A count below zero becomes an empty list, so the conversion to size_t cannot ask for a huge
    // vector.
    std::vector<heif_item_id> ids(static_cast<size_t>(count > 0 ? count : 0));
    heif_image_handle_get_list_of_metadata_block_IDs(handle, nullptr, ids.data(), count);
    for (heif_item_id id : ids) {
        const std::string type = heif_image_handle_get_metadata_type(handle, id);
        const std::string content = heif_image_handle_get_metadata_content_type(handle, id);
        // Setting a profile again under the same name replaces it, so of several EXIF blocks the
        // last one with content stays. Blocks of other types are passed over.
        if (type == "Exif") {
            SetProfile(image, "exif", ExifProfile(MetadataBlock(handle, id)));
        } else if (type == "mime" && content == "application/rdf+xml") {
            SetProfile(image, "xmp", MetadataBlock(handle, id));
        }
    }
}

// Straight samples from premultiplied ones (an encoder that stored them so says it).
template <typename Sample>
void Unpremultiply(std::vector<Sample>& samples, double most) {
    // Steps over whole RGBA groups, so it must be given four-channel samples; Constitute calls it
    // only when there is alpha.
    for (size_t i = 0; i + 3 < samples.size(); i += 4) {
        const double alpha = samples[i + 3];
        // A fully transparent pixel keeps its colours as stored, which also avoids dividing by
        // zero.
        for (size_t c = 0; c < 3 && alpha > 0; ++c) {
            // In 8 bits, a sample of 64 under alpha 128 gives 64 * 255 / 128 = 127.5 and is stored
            // as 128. A sample of 200 would give about 398, more than the type holds, so it is
            // capped at 255.
            const double straight = samples[i + c] * most / alpha;
            samples[i + c] = static_cast<Sample>(straight < most ? straight + 0.5 : most);
        }
    }
}

// The decoded interleaved plane as rows without padding; deep samples widened to 16 bits.
template <typename Sample>
std::vector<Sample> Samples(const heif_image* decoded, int width, int height, int channels,
                            int bits) {
    int stride = 0;
    const uint8_t* plane =
        heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    std::vector<Sample> samples(size_t(width) * size_t(height) * size_t(channels));
    const size_t rowSamples = size_t(width) * size_t(channels);
    // The largest value of a sample at this depth, 1023 for 10 bits.
    const uint32_t most = (1u << bits) - 1;
    for (int y = 0; y < height; ++y) {
        // Rows start `stride` bytes apart, which may be more than the samples fill, so the offset
        // is taken in bytes before the cast to the sample type.
        const auto* row = reinterpret_cast<const Sample*>(plane + size_t(y) * size_t(stride));
        for (size_t i = 0; i < rowSamples; ++i) {
            const uint32_t value = row[i];
            // Scales to the full 16-bit range, with half the divisor added to round: at 10 bits,
            // 1023 becomes 65535 and 512 becomes 32800. The sum fits in 32 bits even for 16-bit
            // samples, as 65535 * 65535 + 32767 is below 2^32. Byte samples are copied unchanged.
            samples[size_t(y) * rowSamples + i] =
                sizeof(Sample) == 1 ? static_cast<Sample>(value)
                                    : static_cast<Sample>((value * 65535u + most / 2) / most);
        }
    }
    return samples;
}

ImagePtr Constitute(const heif_image* decoded, bool alpha, int bits, Status* why) {
    const int width = heif_image_get_width(decoded, heif_channel_interleaved);
    const int height = heif_image_get_height(decoded, heif_channel_interleaved);
    const int channels = alpha ? 4 : 3;
    // The cast is there because libheif's query takes a non-const pointer.
    const bool premultiplied =
        alpha && heif_image_is_premultiplied_alpha(const_cast<heif_image*>(decoded)) != 0;
    ExceptionPtr exception = NewException();
    ImagePtr image;
    if (bits > 8) {
        std::vector<uint16_t> samples = Samples<uint16_t>(decoded, width, height, channels, bits);
        if (premultiplied) {
            // The samples have been widened by now, so full alpha is 65535 whatever the file's own
            // depth.
            Unpremultiply(samples, 65535);
        }
        image.reset(ConstituteImage(width, height, alpha ? "RGBA" : "RGB", ShortPixel,
                                    samples.data(), exception.get()));
    } else {
        std::vector<uint8_t> samples = Samples<uint8_t>(decoded, width, height, channels, 8);
        if (premultiplied) {
            Unpremultiply(samples, 255);
        }
        image.reset(ConstituteImage(width, height, alpha ? "RGBA" : "RGB", CharPixel,
                                    samples.data(), exception.get()));
    }
    if (!image) {
        // Called for its message only; the null `image` is what gets returned.
        NoPicture(why, "the decoded HEIF picture cannot be kept");
    }
    return image;
}

ImagePtr Decode(heif_image_handle* handle, Status* why) {
    const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
    const int bits = heif_image_handle_get_luma_bits_per_pixel(handle);
    // Deep pictures are asked for as two little-endian bytes a sample, which Samples reads as
    // uint16_t; the others as one byte.
    const heif_chroma chroma =
        bits > 8 ? (alpha ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RRGGBB_LE)
                 : (alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB);
    heif_image* raw = nullptr;
    heif_error error = heif_decode_image(handle, &raw, heif_colorspace_RGB, chroma, nullptr);
    // Takes ownership before the error is looked at, so whatever libheif handed over is released
    // on each return.
    HeifImagePtr decoded(raw);
    if (error.code != heif_error_Ok || !decoded) {
        return NoPicture(why, std::string("the HEIF picture cannot be decoded: ") + error.message);
    }
    // The depth of the decoded plane is what the widening must scale from, so it is asked of the
    // decoded picture and not of the handle.
    const int planeBits =
        heif_image_get_bits_per_pixel_range(decoded.get(), heif_channel_interleaved);
    ImagePtr image = Constitute(decoded.get(), alpha, bits > 8 ? planeBits : 8, why);
    if (image) {
        // Samples of 10 or 12 bits were stretched to 16, so the image is marked as 16 bits deep.
        image->depth = bits > 8 ? 16 : 8;
    }
    return image;
}

// The file's bytes and its primary picture's handle; the handle reads from the bytes.
struct OpenedHeif {
    // Members are destroyed in reverse order: the handle goes first, then the context, then the
    // bytes they read from. Moving `bytes` below the other two would free the memory while libheif
    // still refers to it.
    std::string bytes;
    std::unique_ptr<heif_context, ContextDeleter> context;
    HandlePtr handle;
    bool unreadable = false;  // the file itself, before libheif saw it
    heif_error error{heif_error_Ok, heif_suberror_Unspecified, ""};
};

// Does not return null. The caller tells the outcomes apart by `unreadable`, `error` and a null
// handle.
std::unique_ptr<OpenedHeif> OpenPrimary(const InputFile& file) {
    auto opened = std::make_unique<OpenedHeif>();
    if (!ReadWhole(file, opened->bytes)) {
        opened->unreadable = true;
        return opened;
    }
    opened->context.reset(heif_context_alloc());
    // libheif keeps a pointer into `bytes`, so the string must not be changed or resized after
    // this call.
    opened->error = heif_context_read_from_memory_without_copy(
        opened->context.get(), opened->bytes.data(), opened->bytes.size(), nullptr);
    heif_image_handle* raw = nullptr;
    if (opened->error.code == heif_error_Ok) {
        opened->error = heif_context_get_primary_image_handle(opened->context.get(), &raw);
    }
    opened->handle.reset(raw);
    return opened;
}

}  // namespace

bool DecodeHeifRows(const InputFile& file, Size expected,
                    const std::function<void(const uint8_t* row)>& row) {
    std::unique_ptr<OpenedHeif> opened = OpenPrimary(file);
    heif_image_handle* handle = opened->handle.get();
    // The null check covers a file that could not be read as well as one libheif rejected.
    // Transparency or deep samples are turned down before the costly decoding.
    if (handle == nullptr || heif_image_handle_has_alpha_channel(handle) != 0 ||
        heif_image_handle_get_luma_bits_per_pixel(handle) > 8) {
        return false;
    }
    heif_image* raw = nullptr;
    const heif_error error =
        heif_decode_image(handle, &raw, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr);
    HeifImagePtr decoded(raw);
    if (error.code != heif_error_Ok || !decoded ||
        heif_image_get_width(decoded.get(), heif_channel_interleaved) != expected.cx ||
        heif_image_get_height(decoded.get(), heif_channel_interleaved) != expected.cy) {
        return false;
    }
    int stride = 0;
    const uint8_t* plane =
        heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    // Each row handed out must hold three bytes a pixel. All checks come before the first call of
    // `row`, so a false result means it was not called at all.
    if (plane == nullptr || stride < expected.cx * 3) {
        return false;
    }
    for (int y = 0; y < expected.cy; ++y) {
        // The pointer goes into the decoded picture, which is released on return, so a callback
        // that needs the samples later has to copy them.
        row(plane + size_t(y) * size_t(stride));
    }
    return true;
}

ImagePtr OpenHeif(const InputFile& file, bool pingOnly, Status* why, std::string* damage) {
    if (damage != nullptr) {
        damage->clear();
    }
    std::unique_ptr<OpenedHeif> opened = OpenPrimary(file);
    HandlePtr& handle = opened->handle;
    if (opened->unreadable) {
        return NoPicture(why, "the HEIF file cannot be read");
    }
    if (opened->error.code != heif_error_Ok || !handle) {
        return NoPicture(why,
                         std::string("the HEIF file cannot be opened: ") + opened->error.message);
    }
    ImagePtr image;
    if (pingOnly) {
        ImageInfoPtr info = NewImageInfo();
        image.reset(AcquireImage(info.get()));
        // The handle gives the sides with the file's rotation applied, so a ping and a full read
        // agree on them.
        image->columns = static_cast<size_t>(heif_image_handle_get_width(handle.get()));
        image->rows = static_cast<size_t>(heif_image_handle_get_height(handle.get()));
        image->matte = heif_image_handle_has_alpha_channel(handle.get()) ? MagickTrue : MagickFalse;
        image->depth = heif_image_handle_get_luma_bits_per_pixel(handle.get()) > 8 ? 16 : 8;
        image->ping = MagickTrue;
    } else {
        image = Decode(handle.get(), why);
        if (!image) {
            return nullptr;
        }
    }
    image->colorspace = sRGBColorspace;
    CopyMagickString(image->magick, file.content().coder.c_str(), MaxTextExtent);
    // Needs only the handle and no decoded samples, so it serves a ping too.
    AttachMetadata(handle.get(), image.get());
    // The file's rotation and mirror are applied by the decoder; EXIF's tag is not applied again.
    image->orientation = TopLeftOrientation;
    return image;
}

bool IsHeifExtension(const std::string& extension) {
    const std::string lower = AsciiLower(extension);
    return lower == "avif" || lower == "heic" || lower == "heif";
}

}  // namespace scalindo
