#include "engine/picture/PicturePipeline.h"

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/picture/AnimatedPng.h"
#include "engine/picture/AnimatedWebp.h"
#include "engine/picture/ColourProfiles.h"
#include "engine/picture/CropStep.h"
#include "engine/picture/FastResize.h"
#include "engine/picture/HeifPicture.h"
#include "engine/picture/JpegXlWrite.h"
#include "engine/picture/MetadataPolicy.h"
#include "engine/picture/MetadataStrip.h"
#include "engine/picture/SharpenStep.h"
#include "engine/picture/SizeTarget.h"
#include "platform/FileSystem.h"
#include "platform/PathNames.h"

namespace scalindo {
namespace {

std::string ExceptionMessage(const ExceptionInfo* exception) {
    if (exception->severity == UndefinedException || exception->reason == nullptr) {
        return {};
    }
    std::string text = exception->reason;
    if (exception->description != nullptr && exception->description[0] != '\0') {
        text += std::string(" `") + exception->description + "'";
    }
    return text;
}

// ImageMagick's words for a failure, or `what` when it gave none.
Status Failure(const std::string& text, const char* what) {
    return Status::Error(text.empty() ? std::string(what) : text);
}

// An image operation that reports through the image's own exception record.
Status FrameFailed(const Image* frame, const char* what) {
    return Failure(ExceptionMessage(&frame->exception), what);
}

// Takes the frames out of `list` one by one and hands each to `change`, which returns the
// frame to keep (the same one or a new one); the kept frames form the new list.
template <typename Change>
Status ChangeEachFrame(ImagePtr& list, Change change) {
    Image* all = list.release();
    Image* doneRaw = NewImageList();
    Status status;
    for (size_t n = 0; all != nullptr; ++n) {
        ImagePtr frame(RemoveFirstImageFromList(&all));
        if (status.ok()) {
            status = change(frame, n);
        }
        if (frame) {
            AppendImageToList(&doneRaw, frame.release());
        }
    }
    list.reset(doneRaw);
    return status;
}

// Exact size like convert's -resize "!WxH". With the default filter, the image's own (Lanczos
// when shrinking, Mitchell when enlarging or with a palette or transparency), the common 8-bit
// shrink going through the engine's own Lanczos3 (FastResize); any other filter is
// ImageMagick's, as convert's -filter gives it.
Status ResizeFrame(ImagePtr& frame, Size size, ResizeFilter filter) {
    if (static_cast<int32_t>(frame->columns) == size.cx &&
        static_cast<int32_t>(frame->rows) == size.cy) {
        return Status::Ok();
    }
    const bool ownChoice = filter == ResizeFilter::Lanczos;
    if (Status fast; ownChoice && FastResize(frame, size, &fast)) {
        return fast;
    }
    ExceptionPtr exception = NewException();
    Image* resized =
        ResizeImage(frame.get(), static_cast<size_t>(size.cx), static_cast<size_t>(size.cy),
                    ownChoice ? frame->filter : MagickFilter(filter), frame->blur, exception.get());
    if (resized == nullptr) {
        std::string text = ExceptionMessage(exception.get());
        return Failure(text, "the picture could not be resized");
    }
    frame.reset(resized);
    return Status::Ok();
}

Status OrientFrame(ImagePtr& frame, OrientationType orientation) {
    if (orientation != TopLeftOrientation) {
        ExceptionPtr exception = NewException();
        Image* upright = AutoOrientImage(frame.get(), orientation, exception.get());
        if (upright == nullptr) {
            std::string text = ExceptionMessage(exception.get());
            return Failure(text, "the picture could not be turned upright");
        }
        frame.reset(upright);
    }
    // The written EXIF orientation follows this field: the pixels are upright now.
    frame->orientation = TopLeftOrientation;
    return Status::Ok();
}

Status SizeAndOrient(ImagePtr& frame, const FrameStep& step, ResizeFilter filter) {
    Size stored = step.target.size;
    if (SwapsSides(step.orientation)) {
        stored = {stored.cy, stored.cx};
    }
    // Stored pixels are resized to the stored-orientation target; turning the small result
    // costs little.
    if (step.target.resize || stored.cx != static_cast<int32_t>(frame->columns) ||
        stored.cy != static_cast<int32_t>(frame->rows)) {
        if (Status resized = ResizeFrame(frame, stored, filter); !resized.ok()) {
            return resized;
        }
    }
    return step.orientation == TopLeftOrientation ? Status::Ok()
                                                  : OrientFrame(frame, step.orientation);
}

// A fill's cut, then the sharpening of a frame made smaller. An animation's frames are all cut
// where its first frame was (`animationWindow`), so the subject does not jump between them.
Status CutAndSharpen(ImagePtr& frame, const PictureSteps& steps, const FrameStep& step,
                     std::optional<Box>& animationWindow) {
    if (step.crop.cx > 0) {
        Box window =
            animationWindow ? *animationWindow : CropWindow(frame.get(), step.crop, steps.gravity);
        if (steps.coalesce) {
            animationWindow = window;
        }
        if (Status cut = CropToWindow(frame, window); !cut.ok()) {
            return cut;
        }
    }
    if (steps.sharpen > 0 && step.smaller) {
        return SharpenFrame(frame, steps.sharpen);
    }
    return Status::Ok();
}

Status RemoveAlpha(Image* frame, const PixelPacket& background, bool greyToColour) {
    if (frame->matte == MagickFalse) {
        return Status::Ok();
    }
    // Laid over a grey picture's own colour space, a coloured background would become grey.
    if (greyToColour && frame->colorspace == GRAYColorspace) {
        if (TransformImageColorspace(frame, sRGBColorspace) == MagickFalse) {
            return FrameFailed(frame, "the transparency could not be removed");
        }
        frame->type = UndefinedType;  // the writers judge grey from the pixels again
    }
    frame->background_color = background;
    // Off once laid over: a BMP with an opaque alpha channel would still be written 32-bit.
    if (SetImageAlphaChannel(frame, RemoveAlphaChannel) == MagickFalse ||
        SetImageAlphaChannel(frame, DeactivateAlphaChannel) == MagickFalse) {
        return FrameFailed(frame, "the transparency could not be removed");
    }
    return Status::Ok();
}

Status ApplyProfile(Image* frame, const ColourProfile& profile) {
    if (profile.bytes.empty()) {
        return Status::Error("the colour profile " + profile.path +
                             " is missing (Debian package libgs-common)");
    }
    if (ProfileImage(frame, "icc", profile.bytes.data(), profile.bytes.size(), MagickTrue) ==
        MagickFalse) {
        return FrameFailed(frame, "the colours could not be converted");
    }
    return Status::Ok();
}

Status ConvertColours(Image* frame, const PictureSteps& steps) {
    Status status;
    switch (steps.colour) {
        case ColourStep::Keep:
            break;
        case ColourStep::ProfileToSrgb:
            // A frame without a profile of its own stays as it is.
            if (GetImageProfile(frame, "icc") != nullptr) {
                status = ApplyProfile(frame, SrgbProfile());
            }
            break;
        case ColourStep::CmykToSrgb:
            if (frame->colorspace == CMYKColorspace) {
                status = ApplyProfile(frame, StandardCmykProfile());
                if (status.ok()) {
                    status = ApplyProfile(frame, SrgbProfile());
                }
            }
            break;
        case ColourStep::ColorspaceToSrgb:
            if (TransformImageColorspace(frame, sRGBColorspace) == MagickFalse) {
                status = FrameFailed(frame, "the colours could not be converted");
            }
            break;
    }
    if (status.ok() && steps.dropProfile) {
        DeleteImageProfile(frame, "icc");
    }
    return status;
}

Status OptimizeFrames(ImagePtr& images) {
    ExceptionPtr exception = NewException();
    Image* optimized = OptimizeImageLayers(images.get(), exception.get());
    if (optimized == nullptr) {
        std::string text = ExceptionMessage(exception.get());
        return Failure(text, "the animation could not be optimised");
    }
    images.reset(optimized);
    OptimizeImageTransparency(images.get(), exception.get());
    return Status::Ok();
}

// A page centred on the animation's canvas, transparent around it.
Status PlaceOnCanvas(ImagePtr& frame, Size canvas) {
    RectangleInfo area{
        static_cast<size_t>(canvas.cx), static_cast<size_t>(canvas.cy),
        -(static_cast<ssize_t>(canvas.cx) - static_cast<ssize_t>(frame->columns)) / 2,
        -(static_cast<ssize_t>(canvas.cy) - static_cast<ssize_t>(frame->rows)) / 2};
    SetImageAlphaChannel(frame.get(), SetAlphaChannel);
    frame->background_color.opacity = TransparentOpacity;
    frame->compose = CopyCompositeOp;
    ExceptionPtr exception = NewException();
    Image* placed = ExtentImage(frame.get(), &area, exception.get());
    if (placed == nullptr) {
        std::string text = ExceptionMessage(exception.get());
        return Failure(text, "the page could not be placed on the animation's canvas");
    }
    frame.reset(placed);
    frame->page = RectangleInfo{area.width, area.height, 0, 0};
    frame->dispose = BackgroundDispose;  // a page shows alone, never over the one before
    return Status::Ok();
}

Status Coalesce(ImagePtr& images) {
    ExceptionPtr exception = NewException();
    Image* whole = CoalesceImages(images.get(), exception.get());
    if (whole == nullptr) {
        std::string text = ExceptionMessage(exception.get());
        return Failure(text, "the animation's frames could not be joined");
    }
    images.reset(whole);
    return Status::Ok();
}

}  // namespace

Status ApplySteps(ImagePtr& images, const PictureSteps& steps) {
    if (steps.coalesce) {
        if (Status joined = Coalesce(images); !joined.ok()) {
            return joined;
        }
    }
    PixelPacket background{};
    if (steps.removeAlpha) {
        ExceptionPtr exception = NewException();
        if (QueryColorDatabase(steps.background.c_str(), &background, exception.get()) ==
            MagickFalse) {
            return Status::Error("unknown background colour \"" + steps.background + "\"");
        }
    }
    std::optional<Box> animationWindow;
    Status changed = ChangeEachFrame(images, [&](ImagePtr& frame, size_t n) {
        Status status = SizeAndOrient(frame, steps.Frame(n), steps.filter);
        if (status.ok()) {
            status = CutAndSharpen(frame, steps, steps.Frame(n), animationWindow);
        }
        if (status.ok()) {
            SettleFrameMetadata(frame.get());
        }
        if (status.ok() && steps.removeAlpha) {
            status = RemoveAlpha(frame.get(), background, steps.greyToColour);
        }
        if (status.ok()) {
            status = ConvertColours(frame.get(), steps);
        }
        if (status.ok() && steps.strip) {
            StripMetadata(frame.get());
        }
        if (status.ok() && steps.canvas.cx > 0) {
            status = PlaceOnCanvas(frame, steps.canvas);
        }
        return status;
    });
    if (!changed.ok()) {
        return changed;
    }
    return steps.optimizeFrames ? OptimizeFrames(images) : Status::Ok();
}

namespace {

// What a format's library adds to the file once written (TIFF's EXIF directories).
using WrittenCompletion = std::function<Status(const std::string& path)>;

// The written file within the target, after a completion made it larger.
Status CheckWrittenSize(const std::string& path, int64_t maxBytes) {
    const auto written = maxBytes > 0 ? platform::ReadFileStatus(path) : std::nullopt;
    return written ? CheckFixedSize(static_cast<uint64_t>(written->size), maxBytes) : Status::Ok();
}

// Every output file goes through here: encoded (at the highest quality that fits a size
// target), written, and completed.
Status WriteOutputFile(const QualityEncoder& encode, const SizeSearch& search,
                       const std::string& path, const WrittenCompletion& complete = {}) {
    std::string bytes;
    if (Status encoded = EncodeWithinSize(encode, search, bytes); !encoded.ok()) {
        return encoded;
    }
    // Written by the program itself, so a full disk or a failing device is reported with the
    // system's reason, which ImageMagick's own messages leave out.
    if (Status written = platform::WriteWholeFile(path, bytes); !written.ok()) {
        return written;
    }
    if (!complete) {
        return Status::Ok();
    }
    if (Status completed = complete(path); !completed.ok()) {
        return completed;
    }
    return CheckWrittenSize(path, search.maxBytes);
}

struct BlobDeleter {
    void operator()(void* blob) const { RelinquishMagickMemory(blob); }
};

// ImageMagick's encode of `images` (all frames, or the first only when `oneFrame`) in the
// format that the extension of `info`'s file name names, with what the writer leaves out
// added to the bytes.
Status EncodeWithMagick(ImageInfo* info, Image* images, bool oneFrame, const std::string& writer,
                        int quality, std::string& bytes) {
    if (quality > 0) {
        info->quality = static_cast<size_t>(quality);
        for (Image* frame = images; frame != nullptr;
             frame = oneFrame ? nullptr : GetNextImageInList(frame)) {
            frame->quality = static_cast<size_t>(quality);  // the writers read it here
        }
    }
    ExceptionPtr exception = NewException();
    size_t length = 0;
    std::unique_ptr<void, BlobDeleter> blob(
        oneFrame ? ImageToBlob(info, images, &length, exception.get())
                 : ImagesToBlob(info, images, &length, exception.get()));
    if (!blob || length == 0) {
        std::string text = ExceptionMessage(exception.get());
        if (text.empty()) {
            text = ExceptionMessage(&images->exception);
        }
        return Failure(text, "the picture could not be encoded");
    }
    const auto* encoded = static_cast<const unsigned char*>(blob.get());
    bytes = AddAfterEncoding(writer, images, encoded, length);
    if (bytes.empty()) {
        bytes.assign(reinterpret_cast<const char*>(encoded), length);
    }
    return Status::Ok();
}

// The encoder of one output file of `images` (see EncodeWithMagick); JPEG XL is libjxl's.
QualityEncoder FileEncoder(ImageInfo* info, Image* images, bool oneFrame,
                           const std::string& writer) {
    if (writer == "JXL") {
        return [images, oneFrame](int quality, std::string& bytes) {
            std::vector<uint8_t> encoded;
            Status status = EncodeJpegXl(images, oneFrame, quality, encoded);
            bytes.assign(encoded.begin(), encoded.end());
            return status;
        };
    }
    return [info, images, oneFrame, writer](int quality, std::string& bytes) {
        return EncodeWithMagick(info, images, oneFrame, writer, quality, bytes);
    };
}

// libtiff writes TIFF's EXIF directories into the written file.
WrittenCompletion CompletionOf(const std::string& writer, const Image* images) {
    if (writer == "JXL") {
        return {};
    }
    return
        [writer, images](const std::string& path) { return AddAfterWriting(writer, images, path); };
}

// The writer the file name's extension names.
std::string WriterOf(const ImageInfo* info) {
    ImageInfoPtr probe(CloneImageInfo(info));
    ExceptionPtr exception = NewException();
    SetImageInfo(probe.get(), 1, exception.get());
    return probe->magick;
}

bool FormatHoldsFrames(const std::string& writer) {
    ExceptionPtr exception = NewException();
    const MagickInfo* format = GetMagickInfo(writer.c_str(), exception.get());
    return format != nullptr && GetMagickAdjoin(format) != MagickFalse;
}

// TIFF's lossless default: Deflate with the horizontal predictor, whatever coding the input
// had (a JPEG-coded input would otherwise be written as JPEG in YCbCr).
void SetDeflate(ImageInfo* info, Image* images) {
    info->compression = ZipCompression;
    SetImageOption(info, "tiff:predictor", "2");
    for (Image* frame = images; frame != nullptr; frame = GetNextImageInList(frame)) {
        frame->compression = ZipCompression;
    }
}

// The JPEG settings of the steps that ImageMagick's writer reads from `info`.
void SetJpegSettings(ImageInfo* info, const PictureSteps& steps) {
    if (steps.halveChroma) {
        CloneString(&info->sampling_factor, kHalvedChroma);  // not the input's own
    } else if (steps.fullChroma) {
        CloneString(&info->sampling_factor, kFullChroma);
    }
    if (steps.progressive) {
        info->interlace = JPEGInterlace;
    }
}

// Writes each frame as a file of its own, "stem-N.ext"; a single picture keeps the name.
template <typename WriteFrame>
Status WriteFramesApart(Image* images, const std::string& path, WriteFrame writeFrame) {
    if (GetNextImageInList(images) == nullptr) {
        return writeFrame(images, path);
    }
    int n = 0;
    for (Image* frame = images; frame != nullptr; frame = GetNextImageInList(frame), ++n) {
        if (Status written = writeFrame(frame, FramePath(path, n)); !written.ok()) {
            return written;
        }
    }
    return Status::Ok();
}

// A HEIF file shows one picture: several frames are written one file per frame, as the other
// formats of single pictures are.
Status WriteHeif(Image* images, const SizeSearch& search, const std::string& path) {
    const std::string extension = PathExtension(path);
    return WriteFramesApart(images, path, [&](const Image* frame, const std::string& to) {
        auto encode = [frame, &extension](int quality, std::string& bytes) {
            return EncodeHeif(frame, extension, quality, bytes);
        };
        return WriteOutputFile(encode, search, to);
    });
}

// The animations the program encodes itself: WebP through libwebp's animation encoder, and
// an animation written as PNG as one animated PNG. Nothing for other writers.
std::optional<Status> WriteAnimation(Image* images, const SizeSearch& search, bool coalesced,
                                     const std::string& writer, const std::string& path) {
    if (writer == "WEBP") {
        auto encode = [images](int quality, std::string& bytes) {
            return EncodeAnimatedWebp(images, quality, bytes);
        };
        return WriteOutputFile(encode, search, path);
    }
    if (writer == "PNG" && coalesced) {
        auto encode = [images](int, std::string& bytes) {
            return EncodeAnimatedPng(images, bytes);
        };
        return WriteOutputFile(encode, search, path);
    }
    return std::nullopt;
}

}  // namespace

Status WritePicture(Image* images, const PictureSteps& steps, const std::string& path) {
    const SizeSearch search = SizeSearchFor(steps, PathExtension(path));
    if (IsHeifExtension(PathExtension(path))) {
        return WriteHeif(images, search, path);
    }
    ImageInfoPtr info = NewImageInfo();
    CopyMagickString(info->filename, path.c_str(), MaxTextExtent);
    if (steps.deflate) {
        SetDeflate(info.get(), images);
    }
    SetJpegSettings(info.get(), steps);
    // JPEG XL is the program's own writer (libjxl's), out of ImageMagick's policy.
    const bool jpegXl = IsJpegXlName(path);
    std::string writer = jpegXl ? "JXL" : WriterOf(info.get());
    if (!jpegXl &&
        IsRightsAuthorized(CoderPolicyDomain, WritePolicyRights, writer.c_str()) == MagickFalse) {
        return Status::Error("not authorized `" + writer + "' (security policy)");
    }
    PrepareMetadataFor(writer, images);
    if (GetNextImageInList(images) != nullptr) {
        if (std::optional<Status> written =
                WriteAnimation(images, search, steps.coalesce, writer, path)) {
            return *written;
        }
    }
    const bool holdsFrames = jpegXl ? JpegXlHoldsFrames(images) : FormatHoldsFrames(writer);
    if (GetNextImageInList(images) == nullptr || holdsFrames) {
        return WriteOutputFile(FileEncoder(info.get(), images, false, writer), search, path,
                               CompletionOf(writer, images));
    }
    // A format of single pictures: one file per frame, each within the size target.
    return WriteFramesApart(images, path, [&](Image* frame, const std::string& to) {
        return WriteOutputFile(FileEncoder(info.get(), frame, true, writer), search, to,
                               CompletionOf(writer, frame));
    });
}

}  // namespace scalindo
