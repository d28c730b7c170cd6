#include "engine/picture/PictureLimits.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include "engine/picture/MagickPolicy.h"
#include "platform/ThreadSafety.h"

namespace scalindo {
namespace {

std::string Limit(const char* name, uint64_t value) {
    return "  <policy domain=\"resource\" name=\"" + std::string(name) + "\" value=\"" +
           std::to_string(value) + "\"/>\n";
}

std::string Times(uint64_t columns, uint64_t rows) {
    return std::to_string(columns) + " \xC3\x97 " + std::to_string(rows);
}

// The bits a frame's pixels take before compression: its depth times its channels (one
// for an index into a palette).
uint64_t RawBitsPerPixel(const Image* frame) {
    const uint64_t depth = std::clamp<uint64_t>(frame->depth, 1, 16);
    if (frame->storage_class == PseudoClass) {
        return std::min<uint64_t>(depth, 8);
    }
    uint64_t channels = frame->colorspace == GRAYColorspace   ? 1
                        : frame->colorspace == CMYKColorspace ? 4
                                                              : 3;
    return depth * (channels + (frame->matte != MagickFalse ? 1 : 0));
}

// The most pixels a file of `fileSize` bytes of this type can hold, judged from how far its
// compression can go. Deflate (PNG, TIFF) reaches 1,032:1 only on runs of one byte value;
// pictures worth keeping above kCheapDecodeArea (scans, maps, panoramas, screenshots of
// text) stay well below 100:1 and mostly blank drawings below 250:1, so 256:1 is the limit.
// LZW's dictionary grows one string a code, so one colour reaches about 1,300 pixels a byte;
// an intra-coded HEVC or AV1 picture still spends bits on every 64-pixel block and on every
// tile of a grid, and JPEG XL on every 256-pixel group, so 4,096 pixels a byte; a flat JPEG needs a
// byte per 256 pixels or so. Uncompressed TIFF strips hold every pixel, so the bytes must be there.
uint64_t MostPixelsIn(const Image* first, uint64_t fileSize, const std::string& coder) {
    auto raw = [&](uint64_t ratio) { return fileSize * ratio * 8 / RawBitsPerPixel(first); };
    if (coder == "JPEG")
        return fileSize * 1024;
    if (coder == "PNG")
        return raw(256);
    if (coder == "GIF")
        return fileSize * 2048;
    if (coder == "HEIC" || coder == "AVIF" || coder == "JXL")
        return fileSize * 4096;
    if (coder == "TIFF") {
        switch (first->compression) {
            case NoCompression:
                return raw(1);
            case RLECompression:
                return raw(64);  // PackBits: 128 bytes from every 2
            case ZipCompression:
            case LZWCompression:
            case LZMACompression:
            case ZstdCompression:
            case WebPCompression:
                return raw(256);
            case JPEGCompression:
                return fileSize * 1024;
            default:
                break;  // fax codings: a blank row takes a bit
        }
    }
    // Lossless coders of one-bit pictures (TIFF fax) reach a few thousand.
    return fileSize * 65536;
}

Mutex g_limitsMutex;
MagickBudget g_limits GUARDED_BY(g_limitsMutex);
std::atomic<unsigned> g_sharingJobs{1};

// The budget as ImageMagick's resource limits (process-wide: the jobs share them).
void SetBudgetLimits(const MagickBudget& budget) {
    SetMagickResourceLimit(MemoryResource, budget.memory);
    SetMagickResourceLimit(MapResource, budget.map);
    SetMagickResourceLimit(DiskResource, budget.disk);
    MutexLock lock(g_limitsMutex);
    g_limits = budget;
}

// Bytes per pixel of what decoders hold besides ImageMagick's pixels: libheif's RGBA at up to
// 16 bits and the program's copy of it, libwebp's decoded planes, OpenJPEG's 32-bit samples,
// LibRaw's four 16-bit channels, libjxl's planes.
uint64_t DecoderBytesPerPixel(const std::string& coder) {
    if (coder == "HEIC" || coder == "AVIF")
        return 16;
    if (coder == "WEBP")
        return 4;
    if (coder == "JP2" || coder == "J2K")
        return 16;
    if (coder == "RAW")
        return 8;
    if (coder == "JXL")
        return 24;  // libjxl's float planes and the 16-bit samples it hands over
    return 0;
}

// The pixels a JPEG decoder makes when told to aim at the hint: ImageMagick asks for 1/N of
// the size (N the whole ratio to the hint), which the decoder rounds up to a multiple of 1/8.
uint64_t JpegDecodedArea(const Image* frame, uint64_t hintColumns, uint64_t hintRows) {
    const uint64_t columns = frame->columns, rows = frame->rows;
    if (hintColumns == 0 || hintRows == 0) {
        return columns * rows;
    }
    const uint64_t ratio =
        std::clamp<uint64_t>(std::min(columns / hintColumns, rows / hintRows), 1, 8);
    const uint64_t eighths = (8 + ratio - 1) / ratio;
    return ((columns * eighths + 7) / 8) * ((rows * eighths + 7) / 8);
}

}  // namespace

namespace {

MagickBudget MagickBudgetFrom(const MemoryBudget& budget) {
    return MagickBudget{budget.memory, budget.memory, budget.disk};
}

}  // namespace

MagickBudget BudgetForThisMachine(const std::string& tempFolder) {
    const BudgetRequest request = RequestFromEnvironment(std::getenv);
    return MagickBudgetFrom(ComputeBudget(ReadSystemResources(tempFolder), request));
}

std::string ProgramPolicy(const MagickBudget& budget, const std::string& privateFolder) {
    // The rights rules come again after every policy file is read (EnforceProgramRights).
    // Resource values are maximums: the first policy file read (this one) sets them.
    std::string policy = "<policymap>\n";
    policy += ProgramRightsRules();
    policy += Limit("width", kMaxPictureSide);
    policy += Limit("height", kMaxPictureSide);
    policy += Limit("area", kMaxPictureArea);
    policy += Limit("list-length", kMaxPictureFrames + 1);
    policy += Limit("memory", budget.memory);
    policy += Limit("map", budget.map);
    policy += Limit("disk", budget.disk);
    policy +=
        "  <policy domain=\"resource\" name=\"temporary-path\" value=\"" + privateFolder + "\"/>\n";
    policy += "</policymap>\n";
    return policy;
}

void ApplyPictureLimits(const MagickBudget& budget) {
    SetMagickResourceLimit(WidthResource, kMaxPictureSide);
    SetMagickResourceLimit(HeightResource, kMaxPictureSide);
    // The area that stays in memory: every frame the program accepts.
    SetMagickResourceLimit(AreaResource, kMaxPictureArea);
    // One more than allowed, so that the frame count is refused with its own reason.
    SetMagickResourceLimit(ListLengthResource, kMaxPictureFrames + 1);
    SetBudgetLimits(budget);
}

namespace {

// The limits in force (those last applied).
MagickBudget CurrentPictureLimits() {
    MutexLock lock(g_limitsMutex);
    return g_limits;
}

}  // namespace

void LowerPictureLimits(const BudgetRequest& request) {
    MagickBudget budget = CurrentPictureLimits();
    if (request.memory) {
        budget.memory = std::min(budget.memory, *request.memory);
        budget.map = std::min(budget.map, *request.memory);
    }
    if (request.disk) {
        budget.disk = std::min(budget.disk, *request.disk);
    }
    SetBudgetLimits(budget);
}

void ShareMemoryAmong(unsigned jobs) {
    g_sharingJobs = std::max(jobs, 1u);
}

Status CheckMemoryNeed(const Image* frames, const std::string& coder, bool firstFrameOnly,
                       uint64_t hintColumns, uint64_t hintRows) {
    uint64_t needed = 0;
    for (const Image* frame = frames; frame != nullptr; frame = frame->next) {
        // A JPEG has no canvas beyond its pixels (its page is its full size, even shrunk).
        const bool jpeg = coder == "JPEG";
        const uint64_t canvas = jpeg ? 0 : uint64_t{frame->page.width} * frame->page.height;
        const uint64_t area = jpeg ? JpegDecodedArea(frame, hintColumns, hintRows)
                                   : uint64_t{frame->columns} * frame->rows;
        // ImageMagick's 16-bit pixels (8 bytes, 10 with a palette index or black channel),
        // twice: the decoded frame and a resize's intermediate.
        const uint64_t pixelBytes = 2 * 10 + DecoderBytesPerPixel(coder);
        needed += std::max(area, std::min(canvas, kMaxPictureArea)) * pixelBytes;
        if (firstFrameOnly) {
            break;
        }
    }
    // One reading of the shared limits, so that the reason says what the check used.
    const uint64_t memory = CurrentPictureLimits().memory;
    const unsigned jobs = g_sharingJobs;
    const uint64_t limit = memory / jobs;
    if (needed <= limit) {
        return Status::Ok();
    }
    std::string text = "the picture needs about " + ByteSizeText(needed) +
                       " of memory to convert; the limit is " + ByteSizeText(limit);
    if (jobs > 1) {
        text += " (" + ByteSizeText(memory) + " shared by " + std::to_string(jobs) +
                " pictures at once)";
    }
    return Status::Error(text);
}

std::string TooManyFramesText() {
    return "the picture has more than " + std::to_string(kMaxPictureFrames) +
           " frames; the limit is " + std::to_string(kMaxPictureFrames);
}

Status CheckDeclaredSize(const Image* frames, uint64_t fileSize, const std::string& coder) {
    uint64_t count = 0;
    uint64_t declared = 0;  // pixels of every frame, at least its canvas when it has one
    for (const Image* frame = frames; frame != nullptr; frame = frame->next) {
        if (++count > kMaxPictureFrames) {
            return Status::Error(TooManyFramesText());
        }
        const uint64_t columns = frame->columns, rows = frame->rows;
        if (columns > kMaxPictureSide || rows > kMaxPictureSide ||
            columns * rows > kMaxPictureArea) {
            return Status::Error("the picture is too large: " + Times(columns, rows) +
                                 " pixels; the limit is " + std::to_string(kMaxPictureSide) +
                                 " pixels a side and " +
                                 std::to_string(kMaxPictureArea / 1'000'000) + " megapixels");
        }
        const uint64_t canvas = uint64_t{frame->page.width} * frame->page.height;
        declared += std::max(columns * rows, std::min(canvas, kMaxPictureArea));
    }
    if (declared > kCheapDecodeArea && declared > MostPixelsIn(frames, fileSize, coder)) {
        return Status::Error("the picture declares " +
                             Times(std::max<uint64_t>(frames->columns, frames->page.width),
                                   std::max<uint64_t>(frames->rows, frames->page.height)) +
                             " pixels" +
                             (count > 1 ? " in " + std::to_string(count) + " frames" : "") +
                             " in only " + std::to_string(fileSize) +
                             " bytes: it is damaged or made to exhaust memory");
    }
    return Status::Ok();
}

}  // namespace scalindo
