// The boundary to ImageMagick: one start and stop per process, owners that release every
// image, image-information and exception record on every path, and the safe-name rule.
//
// ImageMagick expands '%', glob characters and "[...]" in file names, takes "word:" prefixes
// as coder names and can read a file as a list of arguments. So it never sees a name the user
// chose: an input is reached through a link in a private folder, an output is written under a
// temporary name (see ConvertFile). A policy added at start refuses the coders that run
// scripts or reach other files, so a file is only ever read by a picture decoder.
#pragma once

#include <magick/api.h>

#include <memory>
#include <string>
#include <vector>

namespace scalindo {

struct ImageListDeleter {
    void operator()(Image* image) const { DestroyImageList(image); }
};
struct ImageInfoDeleter {
    void operator()(ImageInfo* info) const { DestroyImageInfo(info); }
};
struct ExceptionDeleter {
    void operator()(ExceptionInfo* exception) const { DestroyExceptionInfo(exception); }
};
using ImagePtr = std::unique_ptr<Image, ImageListDeleter>;
using ImageInfoPtr = std::unique_ptr<ImageInfo, ImageInfoDeleter>;
using ExceptionPtr = std::unique_ptr<ExceptionInfo, ExceptionDeleter>;

inline ImageInfoPtr NewImageInfo() {
    return ImageInfoPtr(AcquireImageInfo());
}
inline ExceptionPtr NewException() {
    return ExceptionPtr(AcquireExceptionInfo());
}

// Starts ImageMagick with the program's own security policy and silent error handlers, and
// makes the private folder for links; the destructor undoes all of it. One per process.
class MagickRuntime {
public:
    explicit MagickRuntime(const char* programPath = nullptr);
    ~MagickRuntime();
    MagickRuntime(const MagickRuntime&) = delete;
    MagickRuntime& operator=(const MagickRuntime&) = delete;

    // The private folder (mode 0700) for links and staging names.
    static const std::string& PrivateFolder();
    // Lets ImageMagick use at most `threads` threads inside one picture.
    static void LimitThreads(unsigned threads);
};

// A link to an outside file under a name made by the program; removed with this object.
class SafeName {
public:
    // `target` is the real path; `extension` is kept on the link when it is plain (letters
    // and digits), since some formats are only known by their extension.
    SafeName(const std::string& target, const std::string& extension);
    ~SafeName();
    SafeName(const SafeName&) = delete;
    SafeName& operator=(const SafeName&) = delete;

    bool ok() const { return ok_; }
    const std::string& path() const { return link_; }

private:
    std::string link_;
    bool ok_ = false;
};

// A unique name inside the private folder: prefix + number + ".ext" (or no extension).
std::string MakePrivateName(const std::string& prefix, const std::string& extension);
bool IsPlainExtension(const std::string& extension);
// ImageMagick's messages name the private names; the user knows the real ones.
std::string NameRealFile(std::string text, const std::string& privateName,
                         const std::string& realName);

enum class OpenMode {
    Ping,            // size and format only
    Read,            // every frame's pixels
    ReadFirstFrame,  // the first frame's pixels only (previews of animations and multi-page files)
};

// Pings or reads a picture; none when it cannot be read or has a side of zero pixels.
// For a file of several frames, the first frame with the others linked behind it.
ImagePtr OpenImage(const std::string& path, OpenMode mode, std::string* reason = nullptr);
// Same, with the decoder told the size needed (JPEG decoders can then skip most of the work).
ImagePtr OpenImageWithSizeHint(const std::string& path, OpenMode mode, size_t width, size_t height,
                               std::string* reason = nullptr);

// Runs ImageMagick's convert command in-process on exactly these arguments; `info` may carry
// options for the readers (such as a size hint). True when ImageMagick reports success; on
// failure `reason` gets ImageMagick's message when it gave one.
bool RunConvertCommand(const std::vector<std::string>& arguments, ImageInfo* info = nullptr,
                       std::string* reason = nullptr);

}  // namespace scalindo
