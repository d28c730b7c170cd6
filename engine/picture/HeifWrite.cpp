/*
 * Encodes one ImageMagick frame as a HEIF file in memory. The frame's samples are copied into a
 * libheif picture together with the ICC profile, the encoder for the chosen format adds that
 * picture to a context, and EXIF and XMP are attached to the resulting handle. The context is then
 * written out through a callback that appends to the caller's string. Each libheif object is held
 * by a smart pointer, so an early error return releases what was made so far.
 */
#include <libheif/heif.h>

#include <memory>
#include <vector>

#include "engine/picture/HeifPicture.h"
#include "platform/AsciiText.h"

namespace scalindo {
namespace {

struct ContextDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct EncoderDeleter {
    void operator()(heif_encoder* encoder) const { heif_encoder_release(encoder); }
};
struct HeifImageDeleter {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
struct HandleDeleter {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
using HeifImagePtr = std::unique_ptr<heif_image, HeifImageDeleter>;
using HandlePtr = std::unique_ptr<heif_image_handle, HandleDeleter>;

// Joins the step that failed and libheif's own text, as in "the picture could not be encoded: "
// and the message.
Status HeifFailure(const char* what, const heif_error& error) {
    return Status::Error(std::string(what) + ": " + error.message);
}

const StringInfo* ProfileOf(const Image* frame, const char* name) {
    return GetImageProfile(frame, name);
}

// The frame's 8-bit RGB(A) samples in a libheif picture; its ICC profile goes with them.
Status MakeHeifImage(const Image* frame, HeifImagePtr& made) {
    const bool alpha = frame->matte != MagickFalse;
    const int width = static_cast<int>(frame->columns);
    const int height = static_cast<int>(frame->rows);
    heif_image* raw = nullptr;
    heif_error error =
        heif_image_create(width, height, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &raw);
    // `made` owns the picture from here, also on failure; `raw` stays in use below as a plain
    // alias.
    made.reset(raw);
    if (error.code == heif_error_Ok) {
        // The plane is 8 bits whatever the frame's depth, so deeper samples are reduced when they
        // are exported as CharPixel.
        error = heif_image_add_plane(raw, heif_channel_interleaved, width, height, 8);
    }
    if (error.code != heif_error_Ok) {
        return HeifFailure("the picture could not be encoded", error);
    }
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(raw, heif_channel_interleaved, &stride);
    ExceptionPtr exception = NewException();
    for (int y = 0; y < height; ++y) {
        // Exported one row at a time because libheif may pad its rows. An RGB row of 101 pixels
        // fills 303 bytes, but the next one starts at `stride`, so one export of the whole frame
        // could slant the picture.
        if (ExportImagePixels(frame, 0, y, frame->columns, 1, alpha ? "RGBA" : "RGB", CharPixel,
                              plane + size_t(y) * size_t(stride), exception.get()) == MagickFalse) {
            return Status::Error("the picture's pixels could not be read for encoding");
        }
    }
    if (const StringInfo* icc = ProfileOf(frame, "icc")) {
        heif_image_set_raw_color_profile(raw, "prof", GetStringInfoDatum(icc),
                                         GetStringInfoLength(icc));
    }
    return Status::Ok();
}

// EXIF (after ImageMagick's "Exif\0\0" where it has one) and XMP of the frame.
void AddMetadata(heif_context* context, heif_image_handle* handle, const Image* frame) {
    if (const StringInfo* exif = ProfileOf(frame, "exif")) {
        const unsigned char* data = GetStringInfoDatum(exif);
        size_t length = GetStringInfoLength(exif);
        // The length is tested first, so a shorter profile is not read past its end. The prefix
        // goes because libheif puts its own offset field before the TIFF data; a profile without
        // the prefix is passed on whole.
        if (length >= 6 &&
            std::string(reinterpret_cast<const char*>(data), 6) == std::string("Exif\0\0", 6)) {
            data += 6;
            length -= 6;
        }
        heif_context_add_exif_metadata(context, handle, data, static_cast<int>(length));
    }
    if (const StringInfo* xmp = ProfileOf(frame, "xmp")) {
        heif_context_add_XMP_metadata(context, handle, GetStringInfoDatum(xmp),
                                      static_cast<int>(GetStringInfoLength(xmp)));
    }
}

// libheif may deliver the file in several pieces, so each is appended. `userdata` is the string
// that EncodeHeif gives to heif_context_write.
heif_error AppendBytes(heif_context*, const void* data, size_t size, void* userdata) {
    static_cast<std::string*>(userdata)->append(static_cast<const char*>(data), size);
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "Success"};
}

}  // namespace

Status EncodeHeif(const Image* images, const std::string& extension, int quality,
                  std::string& bytes) {
    std::unique_ptr<heif_context, ContextDeleter> context(heif_context_alloc());
    // The case of the extension does not matter, and whatever is not "avif" is encoded as HEVC.
    const heif_compression_format compression =
        AsciiLower(extension) == "avif" ? heif_compression_AV1 : heif_compression_HEVC;
    heif_encoder* rawEncoder = nullptr;
    heif_error error = heif_context_get_encoder_for_format(context.get(), compression, &rawEncoder);
    std::unique_ptr<heif_encoder, EncoderDeleter> encoder(rawEncoder);
    if (error.code != heif_error_Ok) {
        return HeifFailure("no encoder for the output format", error);
    }
    // With 0 the encoder is left at its default quality.
    if (quality > 0) {
        heif_encoder_set_lossy_quality(encoder.get(), quality);
    }
    // Looks at the first frame only and does not follow the list to the next ones.
    if (const Image* frame = images; frame != nullptr) {
        HeifImagePtr picture;
        if (Status made = MakeHeifImage(frame, picture); !made.ok()) {
            return made;
        }
        heif_image_handle* rawHandle = nullptr;
        error = heif_context_encode_image(context.get(), picture.get(), encoder.get(), nullptr,
                                          &rawHandle);
        HandlePtr handle(rawHandle);
        if (error.code != heif_error_Ok) {
            return HeifFailure("the picture could not be encoded", error);
        }
        // Must come after the encoding, since the metadata is tied to the handle that
        // heif_context_encode_image returns.
        AddMetadata(context.get(), handle.get(), frame);
    }
    heif_writer writer{1, AppendBytes};
    // Cleared only now, so a failure in an earlier step leaves the caller's string as it was.
    bytes.clear();
    error = heif_context_write(context.get(), &writer, &bytes);
    if (error.code != heif_error_Ok) {
        return HeifFailure("the picture could not be encoded", error);
    }
    return Status::Ok();
}

}  // namespace scalindo
