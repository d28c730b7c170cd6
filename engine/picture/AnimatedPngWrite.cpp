/*
 * Encodes each image of a list as a separate PNG in memory, splits it into chunks and splices the
 * pixel data into one animated PNG. A single layout is picked for the whole list first, because
 * the result has one IHDR that must fit each frame. The first frame also supplies the chunks
 * around the pixel data; from later frames only the IDAT contents are used. One sequence counter
 * runs through the frame controls and the later frames' data, so chunks must be appended in
 * playing order.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/picture/AnimatedPng.h"
#include "engine/picture/PngChunks.h"

namespace scalindo {
namespace {

// One frame encoded as a PNG of its own, taken apart.
struct EncodedFrame {
    std::string header;               // IHDR's data
    std::string extras;               // whole chunks before the pixel data
    std::string after;                // whole chunks after the pixel data, but the end
    std::vector<std::string> pixels;  // the data of each IDAT
};

struct BlobDeleter {
    void operator()(void* blob) const { RelinquishMagickMemory(blob); }
};

// Walks the chunks from behind the signature. Succeeds only on reaching IEND with an IHDR and at
// least one IDAT collected, so data that stops early gives false.
bool TakeApart(const std::string& png, EncodedFrame& frame) {
    size_t at = kPngSignatureBytes;
    // The 12 bytes around a chunk's data are its length, type and CRC, four each. The second check
    // keeps a length that runs past the end from reaching substr.
    while (at + 12 <= png.size()) {
        const uint32_t length = ReadNumber32(png, at);
        if (at + 12 + length > png.size()) {
            return false;
        }
        const std::string type = png.substr(at + 4, 4);
        const std::string whole = png.substr(at, 12 + length);
        if (type == "IHDR") {
            frame.header = png.substr(at + 8, length);
        } else if (type == "IDAT") {
            frame.pixels.push_back(png.substr(at + 8, length));
        } else if (type == "IEND") {
            // Whether a chunk counts as before or after the pixels depends on whether an IDAT has
            // been seen yet.
            return !frame.header.empty() && !frame.pixels.empty();
        } else if (frame.pixels.empty()) {
            frame.extras += whole;
        } else {
            frame.after += whole;
        }
        at += 12 + length;
    }
    return false;
}

// Every frame in one pixel layout, as the format asks: 8 or 16 bits, RGB or RGBA.
std::string LayoutFor(const Image* frames) {
    // One frame is enough to raise the layout for all: an 8-bit frame with alpha and a 16-bit
    // frame without give PNG64 for both.
    bool alpha = false, deep = false;
    for (const Image* frame = frames; frame != nullptr; frame = GetNextImageInList(frame)) {
        alpha = alpha || frame->matte != MagickFalse;
        deep = deep || frame->depth > 8;
    }
    return deep ? (alpha ? "PNG64" : "PNG48") : (alpha ? "PNG32" : "PNG24");
}

Status EncodeFrame(const Image* frame, const std::string& layout, EncodedFrame& encoded) {
    ImageInfoPtr info = NewImageInfo();
    CopyMagickString(info->magick, layout.c_str(), MaxTextExtent);
    ExceptionPtr exception = NewException();
    // The clone is detached from the list, so ImageToBlob writes this one frame and the caller's
    // image keeps its own format name.
    ImagePtr single(CloneImage(frame, 0, 0, MagickTrue, exception.get()));
    if (!single) {
        return Status::Error("the animation's frames could not be encoded as PNG");
    }
    CopyMagickString(single->magick, layout.c_str(), MaxTextExtent);
    size_t length = 0;
    std::unique_ptr<void, BlobDeleter> blob(
        ImageToBlob(info.get(), single.get(), &length, exception.get()));
    if (!blob || !TakeApart(std::string(static_cast<const char*>(blob.get()), length), encoded)) {
        return Status::Error("the animation's frames could not be encoded as PNG");
    }
    return Status::Ok();
}

// The frame's delay as the format stores it: a fraction of two 16-bit numbers.
std::string FrameControl(uint32_t sequence, const Image* frame) {
    uint64_t numerator = frame->delay;
    // The fallback to 100 ticks also keeps the division below from dividing by zero.
    uint64_t denominator = frame->ticks_per_second > 0 ? frame->ticks_per_second : 100;
    // Fractions that fit are kept exactly. Others become milliseconds: 3000 ticks at 90000 a
    // second turn into 33/1000. The numerator stops at 65535, about 65.5 seconds.
    if (numerator > 0xFFFF || denominator > 0xFFFF) {
        numerator = std::min<uint64_t>(numerator * 1000 / denominator, 0xFFFF);
        denominator = 1000;
    }
    std::string data;
    AppendNumber32(data, sequence);
    AppendNumber32(data, static_cast<uint32_t>(frame->columns));
    AppendNumber32(data, static_cast<uint32_t>(frame->rows));
    AppendNumber32(data, 0);  // x
    AppendNumber32(data, 0);  // y
    AppendNumber16(data, static_cast<uint16_t>(numerator));
    AppendNumber16(data, static_cast<uint16_t>(denominator));
    data += '\0';  // whole frames: nothing to dispose of,
    data += '\0';  // and each replaces the one before
    return MakeChunk("fcTL", data);
}

}  // namespace

// Needs a non-null `frames`. After a failure on a later frame `bytes` holds the part written so
// far, so callers must go by the status.
Status EncodeAnimatedPng(const Image* frames, std::string& bytes) {
    const std::string layout = LayoutFor(frames);
    EncodedFrame first;
    if (Status encoded = EncodeFrame(frames, layout, first); !encoded.ok()) {
        return encoded;
    }
    std::string control;
    AppendNumber32(control, static_cast<uint32_t>(GetImageListLength(frames)));
    // PNG integers stay within 31 bits, hence the cap. A count of 0 means endless looping on both
    // sides and passes through unchanged.
    AppendNumber32(control,
                   static_cast<uint32_t>(std::min<size_t>(frames->iterations, 0x7FFFFFFF)));
    bytes.assign(kPngSignature, kPngSignatureBytes);
    // acTL has to stand before the first IDAT, or readers take the file for a still picture.
    bytes += MakeChunk("IHDR", first.header) + MakeChunk("acTL", control) + first.extras;
    uint32_t sequence = 0;
    // A frame control ahead of IDAT makes the ordinary picture the animation's first frame as
    // well. Plain PNG readers show just that picture.
    bytes += FrameControl(sequence++, frames);
    for (const std::string& data : first.pixels) {
        bytes += MakeChunk("IDAT", data);
    }
    for (const Image* frame = GetNextImageInList(frames); frame != nullptr;
         frame = GetNextImageInList(frame)) {
        EncodedFrame next;
        if (Status encoded = EncodeFrame(frame, layout, next); !encoded.ok()) {
            return encoded;
        }
        // The IHDR data holds size, bit depth and colour type, so comparing the bytes catches a
        // difference in any of them.
        if (next.header != first.header) {
            return Status::Error("the animation's frames differ in size or kind");
        }
        bytes += FrameControl(sequence++, frame);
        for (const std::string& data : next.pixels) {
            std::string sequenced;
            // fdAT is IDAT's data behind a sequence number, counted together with fcTL. With two
            // frames of two IDATs each, the numbers run fcTL 0, fcTL 1, fdAT 2, fdAT 3; IDAT
            // carries none.
            AppendNumber32(sequenced, sequence++);
            bytes += MakeChunk("fdAT", sequenced + data);
        }
    }
    bytes += first.after + MakeChunk("IEND", std::string());
    return Status::Ok();
}

}  // namespace scalindo
