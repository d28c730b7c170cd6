/*
 * Routes an input to the reader for its coder and holds the steps those readers share. A reader
 * starts with StartScaledRead, which pings the file and settles the sizes before any pixel is
 * decoded, and ends in IntoPinged, which copies the ping at the small size and fills in the
 * samples. The ping thus travels through the whole read as the carrier of the metadata. A null
 * picture means the read was declined or failed, and nothing is thrown or reported.
 */
#include "engine/picture/ScaledRead.h"

#include <unistd.h>

#include "engine/picture/ContainerMetadata.h"
#include "engine/picture/FastResize.h"
#include "engine/picture/PixelRoad.h"
#include "engine/picture/ScaledHeifRead.h"
#include "engine/picture/ScaledJpegRead.h"
#include "engine/picture/ScaledWebpRead.h"
#include "engine/picture/StreamedPngRead.h"
#include "engine/picture/StreamedTiffRead.h"

namespace scalindo {
namespace {

// The coder found in the content picks a single reader. When that one declines, no other is tried.
ImagePtr ReadByContent(const InputFile& input, const PictureSteps& steps) {
    const std::string& coder = input.content().coder;
    if (coder == "JPEG") {
        return ReadScaledJpeg(input, steps);
    }
    if (coder == "WEBP") {
        return ReadScaledWebp(input, steps);
    }
    if (coder == "PNG") {
        return ReadStreamedPng(input, steps);
    }
    if (coder == "TIFF") {
        return ReadStreamedTiff(input, steps);
    }
    if (coder == "HEIC" || coder == "AVIF") {
        return ReadScaledHeif(input, steps);
    }
    return nullptr;
}

}  // namespace

ImagePtr ReadScaled(const InputFile& input, const PictureSteps& steps) {
    ImagePtr picture = ReadByContent(input, steps);
    if (picture) {
        // What a full read gets beyond the ping (a TIFF's EXIF directories), as OpenImage adds.
        AddContainerMetadata(input, input.content().coder, picture.get());
    }
    return picture;
}

// The tests on the steps come first because they cost nothing, while the ping has to open the
// file. An empty frame list fails the size test, so front() is reached with exactly one frame.
std::optional<ScaledReadStart> StartScaledRead(const InputFile& input, const PictureSteps& steps,
                                               const char* coder, size_t deepest) {
    // The engine's Lanczos3 stands for ImageMagick's default filter only.
    if (input.content().coder != coder || steps.filter != ResizeFilter::Lanczos || steps.coalesce ||
        steps.frames.size() != 1 || !steps.frames.front().target.resize) {
        return std::nullopt;
    }
    OpenReport report;
    ImagePtr pinged = OpenImage(input, OpenRequest{OpenMode::Ping, 0, 0}, &report);
    const Size target = StoredTarget(steps.frames.front());
    if (!pinged || GetNextImageInList(pinged.get()) != nullptr ||
        !FastShrinkApplies(pinged.get(), target, deepest)) {
        return std::nullopt;
    }
    // Taken while `pinged` still owns the image, since the return below moves it away.
    const Size stored{static_cast<int32_t>(pinged->columns), static_cast<int32_t>(pinged->rows)};
    return ScaledReadStart{std::move(pinged), stored, target};
}

std::vector<unsigned char> ReadWholeFile(const InputFile& input) {
    std::vector<unsigned char> bytes(input.size());
    size_t done = 0;
    while (done < bytes.size()) {
        // pread may deliver less than asked, so the loop goes on from `done`. An end of file
        // before the expected size counts as failure, so a partly filled buffer is never returned.
        ssize_t got = pread(input.descriptor(), bytes.data() + done, bytes.size() - done,
                            static_cast<off_t>(done));
        if (got <= 0) {
            return {};
        }
        done += static_cast<size_t>(got);
    }
    return bytes;
}

namespace {

// Dividing as doubles keeps the partial box: 1001 stored columns at a factor of 4 give an extent
// of 250.25, where whole-number division would give 250 and shift the picture slightly.
template <typename Sample>
ImagePtr ShrunkIntoPingedAs(const ScaledReadStart& start, const PixelsOf<Sample>& shrunk,
                            int factor) {
    // The last box column and row may stand for part of a box: the extent says how much.
    const PixelsOf<Sample> small = ResampleLanczos3(shrunk, start.target.cx, start.target.cy,
                                                    static_cast<double>(start.stored.cx) / factor,
                                                    static_cast<double>(start.stored.cy) / factor);
    return IntoPinged(start.pinged.get(), small);
}

template <typename Sample>
ImagePtr IntoPingedAs(Image* pinged, const PixelsOf<Sample>& small, StorageType storage) {
    ExceptionPtr exception = NewException();
    pinged->ping = MagickFalse;  // else its copy would keep no pixels
    // Asking for a new size makes CloneImage carry over the settings and profiles but not the
    // pixels, so the import below must fill the whole area.
    ImagePtr picture(CloneImage(pinged, static_cast<size_t>(small.width),
                                static_cast<size_t>(small.height), MagickTrue, exception.get()));
    const char* map = small.channels == 1 ? "I" : "RGB";
    if (!picture || ImportImagePixels(picture.get(), 0, 0, picture->columns, picture->rows, map,
                                      storage, small.bytes.data()) == MagickFalse) {
        return nullptr;
    }
    // Reached after a successful import, so a failed attempt is not counted.
    CountPictureRead();
    return picture;
}

}  // namespace

ImagePtr ShrunkIntoPinged(const ScaledReadStart& start, const Pixels8& shrunk, int factor) {
    return ShrunkIntoPingedAs(start, shrunk, factor);
}

ImagePtr ShrunkIntoPinged(const ScaledReadStart& start, const Pixels16& shrunk, int factor) {
    return ShrunkIntoPingedAs(start, shrunk, factor);
}

ImagePtr IntoPinged(Image* pinged, const Pixels8& small) {
    return IntoPingedAs(pinged, small, CharPixel);
}

ImagePtr IntoPinged(Image* pinged, const Pixels16& small) {
    return IntoPingedAs(pinged, small, ShortPixel);
}

}  // namespace scalindo
