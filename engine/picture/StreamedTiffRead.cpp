/*
 * Shrinks a strip TIFF while libtiff decodes it, so one full-width row is held rather than the
 * whole picture. libtiff reaches the input through the callbacks here, which share a TiffSource
 * holding the read position and a flag for complaints. ReadStreamedTiff matches the file against
 * the ping, has LayoutOf settle channels and depth, and runs ReadSamples with the fitting sample
 * type. The flag is tested after opening, after the layout and after each row, because libtiff can
 * warn and still report success.
 */
#include "engine/picture/StreamedTiffRead.h"

#include <tiffio.h>
#include <unistd.h>

#include <cstdarg>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/picture/BoxShrink.h"
#include "engine/picture/Lanczos3.h"
#include "engine/picture/PictureLimits.h"
#include "engine/picture/ScaledRead.h"

namespace scalindo {
namespace {

// The open input as libtiff reads it: every read at its own offset, never the descriptor's.
struct TiffSource {
    int descriptor;
    uint64_t size;
    uint64_t offset = 0;
    bool complained = false;  // a libtiff warning or error
};

// A short read moves the offset by what arrived; an end of file or a failure leaves it alone and
// passes 0 or -1 on to libtiff.
tmsize_t ReadTiffBytes(thandle_t handle, void* bytes, tmsize_t length) {
    auto* source = static_cast<TiffSource*>(handle);
    const ssize_t got = pread(source->descriptor, bytes, static_cast<size_t>(length),
                              static_cast<off_t>(source->offset));
    if (got > 0) {
        source->offset += static_cast<uint64_t>(got);
    }
    return got;
}

tmsize_t RefuseWrite(thandle_t, void*, tmsize_t) {
    return -1;
}

// The sum is unsigned, so a negative step arrives as a wrapped value and still lands right: 100
// plus a wrapped -20 gives 80. Nothing is clamped to the size, and a read past the end simply gets
// 0 bytes.
toff_t SeekTiff(thandle_t handle, toff_t offset, int whence) {
    auto* source = static_cast<TiffSource*>(handle);
    const uint64_t base = whence == SEEK_CUR   ? source->offset
                          : whence == SEEK_END ? source->size
                                               : 0;
    source->offset = base + offset;
    return source->offset;
}

// The descriptor comes from the InputFile, so closing the TIFF must leave it open.
int CloseTiff(thandle_t) {
    return 0;
}

toff_t TiffSize(thandle_t handle) {
    return static_cast<TiffSource*>(handle)->size;
}

// A 0 tells libtiff that no mapping is available, which sends it to the read callback. The "m" in
// the open mode asks for the same.
int NoMapping(thandle_t, void**, toff_t*) {
    return 0;
}

void NoUnmapping(thandle_t, void*, toff_t) {}

int OnTiffComplaint(TIFF*, void* handle, const char*, const char*, va_list) {
    static_cast<TiffSource*>(handle)->complained = true;
    return 1;  // handled: nothing printed
}

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffPtr = std::unique_ptr<TIFF, TiffCloser>;

// The handlers are set before opening so that complaints about the header are caught too. The
// options can be freed on return, but `source` must outlive the TIFF, which keeps its address.
TiffPtr OpenTiff(TiffSource& source) {
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(),
                                                                         TIFFOpenOptionsFree);
    if (!options) {
        return nullptr;
    }
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), OnTiffComplaint, &source);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), OnTiffComplaint, &source);
    return TiffPtr(TIFFClientOpenExt("input", "rm", &source, ReadTiffBytes, RefuseWrite, SeekTiff,
                                     CloseTiff, TiffSize, NoMapping, NoUnmapping, options.get()));
}

struct PlainLayout {
    int channels = 0;  // 0: not a plain layout
    int bits = 0;
};

// Grey or RGB of 8 or 16 unsigned bits, interleaved, in strips, without extra samples.
PlainLayout LayoutOf(TIFF* tiff) {
    // Depth and photometric must be present in the file, while the other tags may fall back to the
    // TIFF defaults, such as one sample per pixel.
    uint16_t bits = 0, samples = 0, photometric = 0, planar = PLANARCONFIG_CONTIG;
    uint16_t format = SAMPLEFORMAT_UINT, extraCount = 0;
    uint16_t* extra = nullptr;
    if (TIFFIsTiled(tiff) || !TIFFGetField(tiff, TIFFTAG_BITSPERSAMPLE, &bits) ||
        !TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric)) {
        return {};
    }
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
    // Grey counts only with 0 as black; an inverted grey, a palette or CMYK yields the empty
    // layout.
    const bool plain = (bits == 8 || bits == 16) && format == SAMPLEFORMAT_UINT &&
                       planar == PLANARCONFIG_CONTIG && extraCount == 0 &&
                       ((photometric == PHOTOMETRIC_RGB && samples == 3) ||
                        (photometric == PHOTOMETRIC_MINISBLACK && samples == 1));
    return plain ? PlainLayout{samples, bits} : PlainLayout{};
}

// The rows shrunk by `factor` as they are decoded; none on any complaint of libtiff's.
template <typename Sample>
std::optional<PixelsOf<Sample>> ShrinkRows(TIFF* tiff, const TiffSource& source, Size stored,
                                           int channels, int factor) {
    // TIFFReadScanline writes a full scanline without knowing the buffer's length, so the two must
    // agree: 1000 RGB pixels of 16 bits need 1000 x 3 x 2 = 6000 bytes.
    if (TIFFScanlineSize64(tiff) != uint64_t(stored.cx) * channels * sizeof(Sample)) {
        return std::nullopt;
    }
    std::vector<Sample> row(static_cast<size_t>(stored.cx) * channels);
    BoxShrink<Sample> shrink(stored.cx, stored.cy, channels, factor);
    for (int y = 0; y < stored.cy; ++y) {
        // Rows are asked for in order from the top, as BoxShrink adds them and as compressed
        // strips decode without starting over.
        if (TIFFReadScanline(tiff, row.data(), static_cast<uint32_t>(y), 0) != 1 ||
            source.complained) {
            return std::nullopt;
        }
        shrink.AddRow(row.data());
    }
    return shrink.Take();
}

// The properties ImageMagick's read adds to its ping's of a plain layout: the strips' rows,
// and that no extra sample says how transparency is stored.
void AddReadProperties(TIFF* tiff, Image* picture) {
    uint32_t rowsPerStrip = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    SetImageProperty(picture, "tiff:alpha", "unspecified");
    SetImageProperty(picture, "tiff:rows-per-strip", std::to_string(rowsPerStrip).c_str());
}

template <typename Sample>
ImagePtr ReadSamples(TIFF* tiff, const TiffSource& source, const ScaledReadStart& start,
                     int channels, int factor) {
    std::optional<PixelsOf<Sample>> shrunk =
        ShrinkRows<Sample>(tiff, source, start.stored, channels, factor);
    // Properties go onto the finished copy, so a failed shrink or import leaves nothing to tag.
    ImagePtr picture = shrunk ? ShrunkIntoPinged(start, *shrunk, factor) : nullptr;
    if (picture) {
        AddReadProperties(tiff, picture.get());
    }
    return picture;
}

}  // namespace

ImagePtr ReadStreamedTiff(const InputFile& input, const PictureSteps& steps) {
    // Allows 16-bit samples where the default limit is 8.
    std::optional<ScaledReadStart> start = StartScaledRead(input, steps, "TIFF", 16);
    if (!start || !CheckMemoryNeed(start->pinged.get(), "TIFF", false, 0, 0).ok()) {
        return nullptr;
    }
    // Declared before `tiff` so that it is destroyed after it: TIFFClose still calls back with
    // this address.
    TiffSource source{input.descriptor(), input.size()};
    TiffPtr tiff = OpenTiff(source);
    uint32_t width = 0, height = 0;
    // Row and box sizes come from the ping, so a directory with other dimensions is declined, as
    // is a file with several directories.
    if (!tiff || source.complained || TIFFNumberOfDirectories(tiff.get()) != 1 ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) ||
        width != uint32_t(start->stored.cx) || height != uint32_t(start->stored.cy)) {
        return nullptr;
    }
    const PlainLayout layout = LayoutOf(tiff.get());
    if (layout.channels == 0 || source.complained) {
        return nullptr;
    }
    const int factor = BoxShrinkFactor(start->stored, start->target, kStreamedShrinkMargin);
    // LayoutOf lets through 8 or 16 bits alone, so anything but 8 is 16 here.
    return layout.bits == 8
               ? ReadSamples<uint8_t>(tiff.get(), source, *start, layout.channels, factor)
               : ReadSamples<uint16_t>(tiff.get(), source, *start, layout.channels, factor);
}

}  // namespace scalindo
