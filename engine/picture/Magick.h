// The boundary to ImageMagick: one start and stop per process, owners that release every
// image, image-information and exception record on every path, and the safe-name rule.
//
// ImageMagick expands '%', glob characters and "[...]" in file names, takes "word:" prefixes
// as coder names and can read a file as a list of arguments. So it never sees a name the user
// chose: an input is opened by the program and reached through the open file, with the coder
// named from its content (never from its extension); an output is written under a temporary
// name (see StagedOutput). The program's policy allows only the picture coders it reads and
// writes and refuses every outside program.
#pragma once

#include <magick/api.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/picture/InputFile.h"
#include "platform/Status.h"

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

    // Ok when ImageMagick runs under the program's policy; else why the program must not
    // run (no private folder can be made, or a policy file loosens the program's refusals).
    // A front end that gets an error stops before it reads or writes any picture.
    const Status& status() const { return status_; }

    // The private folder (mode 0700) for links and staging names.
    static const std::string& PrivateFolder();
    // Lets ImageMagick use at most `threads` threads inside one picture.
    static void LimitThreads(unsigned threads);

private:
    Status status_;
    bool started_ = false;  // ImageMagick was started (and is shut down at the end)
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

// What to read of a picture. A size hint lets the JPEG decoder skip most of its work: it
// decodes at the smallest scale that is still at least this large.
struct OpenRequest {
    OpenMode mode = OpenMode::Read;
    size_t hintWidth = 0;  // 0: no hint
    size_t hintHeight = 0;
};

// What an open tells beyond the picture.
struct OpenReport {
    std::string reason;   // why no picture came back
    std::string warning;  // read, but damaged: "the picture is damaged: ..."
    std::string coder;    // the decoder the content called for ("JPEG", "PNG", "RAW", ...)
    // The pixels did not decode where the ping could not tell (a still WebP, which the program
    // pings without decoding): not a picture, as ImageMagick's own ping would have found.
    bool notAPicture = false;
};

// The one way to open a picture. Pings or reads an opened input with the decoder its content calls
// for. Before any pixel is decoded, the picture's declared size, frame count and byte size are
// checked (see PictureLimits.h). None when it cannot be read, is refused, or has a side of zero
// pixels; for a file of several frames, the first frame with the others linked behind it. Several
// opens of one InputFile (a ping, then a read) read the same file.
ImagePtr OpenImage(const InputFile& file, const OpenRequest& request, OpenReport* report = nullptr);
// Same, opening `path` first.
ImagePtr OpenImage(const std::string& path, const OpenRequest& request,
                   OpenReport* report = nullptr);

// How many times this process has decoded a picture's pixels (every OpenImage read and every
// scaled JPEG read): what tells that several outputs of one input read it once.
uint64_t PictureReadsSoFar();
void CountPictureRead();

// Runs ImageMagick's convert command in-process on exactly these arguments; `info` may carry
// options for the readers (such as a size hint). Ok when ImageMagick reports success; else
// ImageMagick's first error (the read error, not the write error that follows it).
// `warning` gets "the picture is damaged: ..." when a decoder found damage.
Status RunConvertCommand(const std::vector<std::string>& arguments, ImageInfo* info = nullptr,
                         std::string* warning = nullptr);

}  // namespace scalindo
