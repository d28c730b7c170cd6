/*
 * Carries out the planned steps on a list of frames and writes the result. Frames are first joined
 * to whole pictures if asked, then each one is sized and turned, freed of alpha, colour-converted
 * and stripped, and last the list is optimised; the first failure ends the work. Steps replace
 * images inside their owning pointers, so raw frame pointers taken before ApplySteps must not be
 * used after it. Writing picks the encoder by the path's extension, checks the policy, encodes in
 * memory and then stores the bytes, in one file or one per frame.
 */
#include "engine/PicturePipeline.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/ColourProfiles.h"
#include "engine/FastResize.h"
#include "engine/MetadataStrip.h"
#include "engine/OutputPath.h"
#include "platform/FileSystem.h"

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
    // Ownership passes to two raw lists here: `all` shrinks from the front while `doneRaw` grows,
    // so nothing may return early before `list` takes the frames back.
    Image* all = list.release();
    Image* doneRaw = NewImageList();
    Status status;
    for (size_t n = 0; all != nullptr; ++n) {
        ImagePtr frame(RemoveFirstImageFromList(&all));
        // After a failure the remaining frames are still moved over, unchanged, so `list` ends up
        // owning them again.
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

// Exact size like convert's -resize "!WxH": the image's own filter (Lanczos when shrinking,
// Mitchell when enlarging or with a palette or transparency); the common 8-bit shrink goes
// through the engine's own Lanczos3 (FastResize).
Status ResizeFrame(ImagePtr& frame, Size size) {
    // A frame that already has the size is not resampled, which would only soften it.
    if (static_cast<int32_t>(frame->columns) == size.cx &&
        static_cast<int32_t>(frame->rows) == size.cy) {
        return Status::Ok();
    }
    // True means FastResize has dealt with the frame, and `fast` may then hold an error; false
    // leaves the work to ImageMagick below.
    if (Status fast; FastResize(frame, size, &fast)) {
        return fast;
    }
    ExceptionPtr exception = NewException();
    Image* resized =
        ResizeImage(frame.get(), static_cast<size_t>(size.cx), static_cast<size_t>(size.cy),
                    frame->filter, frame->blur, exception.get());
    if (resized == nullptr) {
        std::string text = ExceptionMessage(exception.get());
        return Failure(text, "the picture could not be resized");
    }
    // The deleter frees a whole list. That is right here because ChangeEachFrame has taken the
    // frame out of its list.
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

Status SizeAndOrient(ImagePtr& frame, const FrameStep& step) {
    // The target describes the upright picture. For 600x800 and an orientation that swaps sides,
    // the stored pixels are resized to 800x600 and the turn then yields 600x800.
    Size stored = step.target.size;
    if (SwapsSides(step.orientation)) {
        stored = {stored.cy, stored.cx};
    }
    // Stored pixels are resized to the stored-orientation target; turning the small result
    // costs little.
    if (step.target.resize || stored.cx != static_cast<int32_t>(frame->columns) ||
        stored.cy != static_cast<int32_t>(frame->rows)) {
        // ResizeFrame returns at once when the size already matches, so a set resize flag alone
        // costs nothing.
        if (Status resized = ResizeFrame(frame, stored); !resized.ok()) {
            return resized;
        }
    }
    // Without a turn OrientFrame is not called, and the frame's own orientation field stays as it
    // was.
    return step.orientation == TopLeftOrientation ? Status::Ok()
                                                  : OrientFrame(frame, step.orientation);
}

Status RemoveAlpha(Image* frame, const PixelPacket& background) {
    if (frame->matte == MagickFalse) {
        return Status::Ok();
    }
    // RemoveAlphaChannel blends the pixels over the image's own background colour, so this has to
    // be set first.
    frame->background_color = background;
    if (SetImageAlphaChannel(frame, RemoveAlphaChannel) == MagickFalse) {
        return FrameFailed(frame, "the transparency could not be removed");
    }
    return Status::Ok();
}

Status ApplyProfile(Image* frame, const ColourProfile& profile) {
    // ImageMagick takes an empty profile as a request to delete the present one, which would pass
    // for a successful conversion.
    if (profile.bytes.empty()) {
        return Status::Error("the colour profile " + profile.path +
                             " is missing (Debian package libgs-common)");
    }
    // On a frame that has a profile this converts the pixels from it to the new one; on a frame
    // without, it only attaches the new one.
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
                // The order matters: a frame without a profile first gets the standard one, which
                // says what its CMYK values mean, and only then can sRGB be converted to. A frame
                // with its own profile is converted to the standard CMYK on the way.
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
    // Comes after the conversions, which need the frame's profile as their source. After a failure
    // the profile stays.
    if (status.ok() && steps.dropProfile) {
        DeleteImageProfile(frame, "icc");
    }
    return status;
}

Status OptimizeFrames(ImagePtr& images) {
    ExceptionPtr exception = NewException();
    // Compares whole frames of equal size, so it has to run after coalescing and after every frame
    // has been resized.
    Image* optimized = OptimizeImageLayers(images.get(), exception.get());
    if (optimized == nullptr) {
        std::string text = ExceptionMessage(exception.get());
        return Failure(text, "the animation could not be optimised");
    }
    images.reset(optimized);
    // Changes the frames in place. Anything it reports is dropped, and the optimisation still
    // counts as done.
    OptimizeImageTransparency(images.get(), exception.get());
    return Status::Ok();
}

Status Coalesce(ImagePtr& images) {
    ExceptionPtr exception = NewException();
    // An animation frame may hold only the changed part, such as a 20x20 patch on a 100x100
    // canvas. Afterwards each frame is the full 100x100 picture and can be resized on its own.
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
    // Looked up once, before the frame loop, so an unknown colour name fails before any frame is
    // resized.
    PixelPacket background{};
    if (steps.removeAlpha) {
        ExceptionPtr exception = NewException();
        if (QueryColorDatabase(steps.background.c_str(), &background, exception.get()) ==
            MagickFalse) {
            return Status::Error("unknown background colour \"" + steps.background + "\"");
        }
    }
    Status changed = ChangeEachFrame(images, [&](ImagePtr& frame, size_t n) {
        Status status = SizeAndOrient(frame, steps.Frame(n));
        if (status.ok() && steps.removeAlpha) {
            status = RemoveAlpha(frame.get(), background);
        }
        if (status.ok()) {
            status = ConvertColours(frame.get(), steps);
        }
        // Follows the colour step, so that step still finds the profiles the frame came with.
        if (status.ok() && steps.strip) {
            StripMetadata(frame.get());
        }
        return status;
    });
    // `images` may now mix changed and unchanged frames, so after an error it is not a result to
    // write.
    if (!changed.ok()) {
        return changed;
    }
    return steps.optimizeFrames ? OptimizeFrames(images) : Status::Ok();
}

namespace {

// Writes the encoded bytes itself, so a full disk or a failing device is reported with the
// system's reason, which ImageMagick's own messages leave out.
Status WriteBytes(const std::string& path, const unsigned char* bytes, size_t length) {
    // O_TRUNC empties an existing file at once, and a failure further down leaves a partial file
    // at `path`.
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        return Status::Error("cannot write the output: " + platform::ErrnoText(errno));
    }
    while (length > 0) {
        ssize_t written = write(file, bytes, length);
        // A signal arrived before any byte was written, so the same write is simply tried again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes would repeat forever and sets no errno, so it is reported as EIO.
        // The error is saved before close, which may change errno.
        if (written <= 0) {
            int error = written < 0 ? errno : EIO;
            close(file);
            return Status::Error("cannot write the output: " + platform::ErrnoText(error));
        }
        // write may take only a part: of 1000 bytes with 600 written, the next round starts at
        // byte 600 with 400 left.
        bytes += written;
        length -= static_cast<size_t>(written);
    }
    // Some file systems report a failed write only at close, so its result counts as well.
    if (close(file) != 0) {
        return Status::Error("cannot write the output: " + platform::ErrnoText(errno));
    }
    return Status::Ok();
}

struct BlobDeleter {
    // The blob comes from ImageMagick's allocator and has to go back through it, not through free
    // or delete.
    void operator()(void* blob) const { RelinquishMagickMemory(blob); }
};

// Encodes `images` (all frames, or the first only when `oneFrame`) in the format that the
// extension of `info`'s file name names, and writes the bytes to `path`.
Status EncodeTo(const ImageInfo* info, Image* images, bool oneFrame, const std::string& path) {
    ExceptionPtr exception = NewException();
    size_t length = 0;
    std::unique_ptr<void, BlobDeleter> blob(
        oneFrame ? ImageToBlob(info, images, &length, exception.get())
                 : ImagesToBlob(info, images, &length, exception.get()));
    if (!blob || length == 0) {
        std::string text = ExceptionMessage(exception.get());
        // With nothing in the call's own record, the reason may still be in the record of the
        // first image.
        if (text.empty()) {
            text = ExceptionMessage(&images->exception);
        }
        return Failure(text, "the picture could not be encoded");
    }
    return WriteBytes(path, static_cast<const unsigned char*>(blob.get()), length);
}

// The writer the file name's extension names.
std::string WriterOf(const ImageInfo* info) {
    // SetImageInfo writes the format into the structure it is given, "PNG" for "x.png", so it
    // works on a copy and the caller's `info` stays unchanged.
    ImageInfoPtr probe(CloneImageInfo(info));
    ExceptionPtr exception = NewException();
    SetImageInfo(probe.get(), 1, exception.get());
    return probe->magick;
}

bool FormatHoldsFrames(const std::string& writer) {
    ExceptionPtr exception = NewException();
    const MagickInfo* format = GetMagickInfo(writer.c_str(), exception.get());
    // Adjoin marks formats that keep several pictures in one file. An unknown writer gives false,
    // so its frames go to separate files.
    return format != nullptr && GetMagickAdjoin(format) != MagickFalse;
}

}  // namespace

Status WritePicture(Image* images, const PictureSteps& steps, const std::string& path) {
    ImageInfoPtr info = NewImageInfo();
    CopyMagickString(info->filename, path.c_str(), MaxTextExtent);
    for (Image* frame = images; frame != nullptr; frame = GetNextImageInList(frame)) {
        // A quality of 0 or less leaves both the frames' and the `info` setting untouched.
        if (steps.quality > 0) {
            frame->quality = static_cast<size_t>(steps.quality);  // the writers read it here
        }
    }
    if (steps.quality > 0) {
        info->quality = static_cast<size_t>(steps.quality);
    }
    std::string writer = WriterOf(info.get());
    // Asked before anything is encoded or opened, so a refused format leaves an existing file at
    // `path` as it was.
    if (IsRightsAuthorized(CoderPolicyDomain, WritePolicyRights, writer.c_str()) == MagickFalse) {
        return Status::Error("not authorized `" + writer + "' (security policy)");
    }
    // A single frame keeps `path` as its name in every format; numbered names appear only for
    // longer lists.
    if (GetNextImageInList(images) == nullptr || FormatHoldsFrames(writer)) {
        return EncodeTo(info.get(), images, false, path);
    }
    // A format of single pictures: one file per frame, "stem-N.ext".
    int n = 0;
    for (Image* frame = images; frame != nullptr; frame = GetNextImageInList(frame), ++n) {
        // Three frames are written with n = 0, 1 and 2. If one fails, the files written before it
        // stay on disk.
        if (Status written = EncodeTo(info.get(), frame, true, FramePath(path, n)); !written.ok()) {
            return written;
        }
    }
    return Status::Ok();
}

}  // namespace scalindo
