#include "engine/PicturePipeline.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/ColourProfiles.h"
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

bool Fail(std::string* reason, const std::string& text) {
    *reason = text;
    return false;
}

// An image operation that reports through the image's own exception record.
bool FrameFailed(const Image* frame, const char* what, std::string* reason) {
    std::string text = ExceptionMessage(&frame->exception);
    return Fail(reason, text.empty() ? std::string(what) : text);
}

// Takes the frames out of `list` one by one and hands each to `change`, which returns the
// frame to keep (the same one or a new one); the kept frames form the new list.
template <typename Change>
bool ChangeEachFrame(ImagePtr& list, Change change, std::string* reason) {
    Image* all = list.release();
    Image* doneRaw = NewImageList();
    bool ok = true;
    for (size_t n = 0; all != nullptr; ++n) {
        ImagePtr frame(RemoveFirstImageFromList(&all));
        if (ok) {
            ok = change(frame, n, reason);
        }
        if (frame) {
            AppendImageToList(&doneRaw, frame.release());
        }
    }
    list.reset(doneRaw);
    return ok;
}

// Exact size like convert's -resize "!WxH": the image's own filter (Lanczos when shrinking,
// Mitchell when enlarging or with a palette or transparency).
bool ResizeFrame(ImagePtr& frame, Size size, std::string* reason) {
    if (static_cast<int32_t>(frame->columns) == size.cx &&
        static_cast<int32_t>(frame->rows) == size.cy) {
        return true;
    }
    ExceptionPtr exception = NewException();
    Image* resized =
        ResizeImage(frame.get(), static_cast<size_t>(size.cx), static_cast<size_t>(size.cy),
                    frame->filter, frame->blur, exception.get());
    if (resized == nullptr) {
        std::string text = ExceptionMessage(exception.get());
        return Fail(reason, text.empty() ? "the picture could not be resized" : text);
    }
    frame.reset(resized);
    return true;
}

bool OrientFrame(ImagePtr& frame, OrientationType orientation, std::string* reason) {
    if (orientation != TopLeftOrientation) {
        ExceptionPtr exception = NewException();
        Image* upright = AutoOrientImage(frame.get(), orientation, exception.get());
        if (upright == nullptr) {
            std::string text = ExceptionMessage(exception.get());
            return Fail(reason, text.empty() ? "the picture could not be turned upright" : text);
        }
        frame.reset(upright);
    }
    // The written EXIF orientation follows this field: the pixels are upright now.
    frame->orientation = TopLeftOrientation;
    return true;
}

bool SizeAndOrient(ImagePtr& frame, const FrameStep& step, std::string* reason) {
    Size stored = step.target.size;
    if (SwapsSides(step.orientation)) {
        stored = {stored.cy, stored.cx};
    }
    // Stored pixels are resized to the stored-orientation target; turning the small result
    // costs little.
    if (step.target.resize || stored.cx != static_cast<int32_t>(frame->columns) ||
        stored.cy != static_cast<int32_t>(frame->rows)) {
        if (!ResizeFrame(frame, stored, reason)) {
            return false;
        }
    }
    return step.orientation == TopLeftOrientation || OrientFrame(frame, step.orientation, reason);
}

bool RemoveAlpha(Image* frame, const PixelPacket& background, std::string* reason) {
    if (frame->matte == MagickFalse) {
        return true;
    }
    frame->background_color = background;
    if (SetImageAlphaChannel(frame, RemoveAlphaChannel) == MagickFalse) {
        return FrameFailed(frame, "the transparency could not be removed", reason);
    }
    return true;
}

bool ApplyProfile(Image* frame, const ColourProfile& profile, std::string* reason) {
    if (profile.bytes.empty()) {
        return Fail(reason, "the colour profile " + profile.path +
                                " is missing (Debian package libgs-common)");
    }
    if (ProfileImage(frame, "icc", profile.bytes.data(), profile.bytes.size(), MagickTrue) ==
        MagickFalse) {
        return FrameFailed(frame, "the colours could not be converted", reason);
    }
    return true;
}

bool ConvertColours(Image* frame, const PictureSteps& steps, std::string* reason) {
    bool ok = true;
    switch (steps.colour) {
        case ColourStep::Keep:
            break;
        case ColourStep::ProfileToSrgb:
            // A frame without a profile of its own stays as it is.
            ok = GetImageProfile(frame, "icc") == nullptr ||
                 ApplyProfile(frame, SrgbProfile(), reason);
            break;
        case ColourStep::CmykToSrgb:
            if (frame->colorspace == CMYKColorspace) {
                ok = ApplyProfile(frame, StandardCmykProfile(), reason) &&
                     ApplyProfile(frame, SrgbProfile(), reason);
            }
            break;
        case ColourStep::ColorspaceToSrgb:
            if (TransformImageColorspace(frame, sRGBColorspace) == MagickFalse) {
                ok = FrameFailed(frame, "the colours could not be converted", reason);
            }
            break;
    }
    if (ok && steps.dropProfile) {
        DeleteImageProfile(frame, "icc");
    }
    return ok;
}

// EXIF (with its thumbnail and GPS position), XMP, IPTC and comments go; the colour
// profile stays.
void StripMetadata(Image* frame) {
    std::vector<std::string> names;
    ResetImageProfileIterator(frame);
    for (const char* name = GetNextImageProfile(frame); name != nullptr;
         name = GetNextImageProfile(frame)) {
        if (LocaleCompare(name, "icc") != 0) {
            names.push_back(name);
        }
    }
    for (const auto& name : names) {
        DeleteImageProfile(frame, name.c_str());
    }
    for (const char* property : {"comment", "date:create", "date:modify"}) {
        DeleteImageProperty(frame, property);
    }
}

bool OptimizeFrames(ImagePtr& images, std::string* reason) {
    ExceptionPtr exception = NewException();
    Image* optimized = OptimizeImageLayers(images.get(), exception.get());
    if (optimized == nullptr) {
        std::string text = ExceptionMessage(exception.get());
        return Fail(reason, text.empty() ? "the animation could not be optimised" : text);
    }
    images.reset(optimized);
    OptimizeImageTransparency(images.get(), exception.get());
    return true;
}

bool Coalesce(ImagePtr& images, std::string* reason) {
    ExceptionPtr exception = NewException();
    Image* whole = CoalesceImages(images.get(), exception.get());
    if (whole == nullptr) {
        std::string text = ExceptionMessage(exception.get());
        return Fail(reason, text.empty() ? "the animation's frames could not be joined" : text);
    }
    images.reset(whole);
    return true;
}

}  // namespace

bool ApplySteps(ImagePtr& images, const PictureSteps& steps, std::string* reason) {
    if (steps.coalesce && !Coalesce(images, reason)) {
        return false;
    }
    PixelPacket background{};
    if (steps.removeAlpha) {
        ExceptionPtr exception = NewException();
        if (QueryColorDatabase(steps.background.c_str(), &background, exception.get()) ==
            MagickFalse) {
            return Fail(reason, "unknown background colour \"" + steps.background + "\"");
        }
    }
    bool ok = ChangeEachFrame(
        images,
        [&](ImagePtr& frame, size_t n, std::string* why) {
            if (!SizeAndOrient(frame, steps.Frame(n), why)) {
                return false;
            }
            if (steps.removeAlpha && !RemoveAlpha(frame.get(), background, why)) {
                return false;
            }
            if (!ConvertColours(frame.get(), steps, why)) {
                return false;
            }
            if (steps.strip) {
                StripMetadata(frame.get());
            }
            return true;
        },
        reason);
    if (!ok) {
        return false;
    }
    return !steps.optimizeFrames || OptimizeFrames(images, reason);
}

namespace {

// Writes the encoded bytes itself, so a full disk or a failing device is reported with the
// system's reason, which ImageMagick's own messages leave out.
bool WriteBytes(const std::string& path, const unsigned char* bytes, size_t length,
                std::string* reason) {
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        return Fail(reason, "cannot write the output: " + platform::ErrnoText(errno));
    }
    while (length > 0) {
        ssize_t written = write(file, bytes, length);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            int error = written < 0 ? errno : EIO;
            close(file);
            return Fail(reason, "cannot write the output: " + platform::ErrnoText(error));
        }
        bytes += written;
        length -= static_cast<size_t>(written);
    }
    if (close(file) != 0) {
        return Fail(reason, "cannot write the output: " + platform::ErrnoText(errno));
    }
    return true;
}

struct BlobDeleter {
    void operator()(void* blob) const { RelinquishMagickMemory(blob); }
};

// Encodes `images` (all frames, or the first only when `oneFrame`) in the format that the
// extension of `info`'s file name names, and writes the bytes to `path`.
bool EncodeTo(const ImageInfo* info, Image* images, bool oneFrame, const std::string& path,
              std::string* reason) {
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
        return Fail(reason, text.empty() ? "the picture could not be encoded" : text);
    }
    return WriteBytes(path, static_cast<const unsigned char*>(blob.get()), length, reason);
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

}  // namespace

bool WritePicture(Image* images, const PictureSteps& steps, const std::string& path,
                  std::string* reason) {
    ImageInfoPtr info = NewImageInfo();
    CopyMagickString(info->filename, path.c_str(), MaxTextExtent);
    for (Image* frame = images; frame != nullptr; frame = GetNextImageInList(frame)) {
        if (steps.quality > 0) {
            frame->quality = static_cast<size_t>(steps.quality);  // the writers read it here
        }
    }
    if (steps.quality > 0) {
        info->quality = static_cast<size_t>(steps.quality);
    }
    std::string writer = WriterOf(info.get());
    if (IsRightsAuthorized(CoderPolicyDomain, WritePolicyRights, writer.c_str()) == MagickFalse) {
        return Fail(reason, "not authorized `" + writer + "' (security policy)");
    }
    if (GetNextImageInList(images) == nullptr || FormatHoldsFrames(writer)) {
        return EncodeTo(info.get(), images, false, path, reason);
    }
    // A format of single pictures: one file per frame, "stem-N.ext".
    int n = 0;
    for (Image* frame = images; frame != nullptr; frame = GetNextImageInList(frame), ++n) {
        if (!EncodeTo(info.get(), frame, true, FramePath(path, n), reason)) {
            return false;
        }
    }
    return true;
}

}  // namespace scalindo
