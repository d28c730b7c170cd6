#include "engine/picture/CameraRaw.h"

#include <libraw.h>

#include <memory>

namespace scalindo {
namespace {

// LibRaw prints what it finds wrong in the data on the standard error, naming the private
// file; the first such finding is kept here instead.
void KeepDataError(void* data, const char*, const int offset) {
    auto* first = static_cast<std::string*>(data);
    if (first != nullptr && first->empty()) {
        *first = offset < 0 ? "unexpected end of file"
                            : "data corrupted at byte " + std::to_string(offset);
    }
}

// LibRaw's state is large: keep it off the stack. `dataError` must outlive it.
std::unique_ptr<LibRaw> OpenRaw(const InputFile& file, int* status, std::string* dataError) {
    auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
    raw->set_dataerror_handler(KeepDataError, dataError);
    *status = raw->open_file(file.sameFileName().c_str());
    return raw;
}

bool IsMosaicOrDng(const LibRaw& raw) {
    const auto& identity = raw.imgdata.idata;
    return identity.dng_version != 0 || identity.filters != 0;
}

const char* FormatName(const LibRaw& raw) {
    return raw.imgdata.idata.dng_version != 0 ? "DNG" : "RAW";
}

// No picture, with the reason given to `why` when it is wanted.
ImagePtr NoPicture(Status* why, const std::string& reason) {
    if (why != nullptr) {
        *why = Status::Error(reason);
    }
    return nullptr;
}

// LibRaw's reason, or what it found wrong in the data when it said that.
std::string RawError(const char* what, int status, const std::string& dataError = {}) {
    return std::string("not a readable picture: ") + what + ": " +
           (dataError.empty() ? libraw_strerror(status) : dataError);
}

struct ProcessedDeleter {
    void operator()(libraw_processed_image_t* image) const { LibRaw::dcraw_clear_mem(image); }
};

}  // namespace

bool IsCameraRaw(const InputFile& file) {
    int status = 0;
    std::string dataError;
    auto raw = OpenRaw(file, &status, &dataError);
    return status == LIBRAW_SUCCESS && IsMosaicOrDng(*raw);
}

ImagePtr OpenCameraRaw(const InputFile& file, bool pingOnly, Status* why, std::string* damage) {
    int status = 0;
    std::string dataError;
    auto raw = OpenRaw(file, &status, &dataError);
    if (status != LIBRAW_SUCCESS) {
        return NoPicture(why, RawError("the camera RAW file cannot be opened", status, dataError));
    }
    if (pingOnly) {
        // The upright size without decoding: LibRaw turns it by the RAW's orientation.
        if ((status = raw->adjust_sizes_info_only()) != LIBRAW_SUCCESS) {
            return NoPicture(why,
                             RawError("the camera RAW file cannot be measured", status, dataError));
        }
        ImageInfoPtr info = NewImageInfo();
        ImagePtr image(AcquireImage(info.get()));
        image->columns = raw->imgdata.sizes.iwidth;
        image->rows = raw->imgdata.sizes.iheight;
        image->ping = MagickTrue;
        CopyMagickString(image->magick, FormatName(*raw), MaxTextExtent);
        return image;
    }
    auto& params = raw->imgdata.params;
    params.use_camera_wb = 1;  // the white balance the camera chose
    params.output_color = 1;   // sRGB primaries
    params.output_bps = 16;
    params.gamm[0] = 1 / 2.4;  // and the sRGB tone curve
    params.gamm[1] = 12.92;
    if ((status = raw->unpack()) != LIBRAW_SUCCESS ||
        (status = raw->dcraw_process()) != LIBRAW_SUCCESS) {
        return NoPicture(why, RawError("the camera RAW file cannot be decoded", status, dataError));
    }
    // The processed picture is turned upright by the RAW's orientation.
    std::unique_ptr<libraw_processed_image_t, ProcessedDeleter> processed(
        raw->dcraw_make_mem_image(&status));
    if (!processed || processed->type != LIBRAW_IMAGE_BITMAP || processed->bits != 16 ||
        (processed->colors != 3 && processed->colors != 1)) {
        return NoPicture(why, RawError("the camera RAW file cannot be decoded", status));
    }
    ExceptionPtr exception = NewException();
    ImagePtr image(ConstituteImage(processed->width, processed->height,
                                   processed->colors == 3 ? "RGB" : "I", ShortPixel,
                                   processed->data, exception.get()));
    if (!image) {
        return NoPicture(why,
                         "not a readable picture: the decoded camera RAW picture cannot be kept");
    }
    image->colorspace = processed->colors == 3 ? sRGBColorspace : GRAYColorspace;
    image->orientation = TopLeftOrientation;
    CopyMagickString(image->magick, FormatName(*raw), MaxTextExtent);
    if (damage != nullptr) {
        *damage = dataError;
    }
    return image;
}

}  // namespace scalindo
