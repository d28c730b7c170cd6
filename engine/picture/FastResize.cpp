/*
 * Shrinks an eligible grey or RGB frame by way of byte buffers: the samples are exported,
 * resampled, then imported into a resized clone that takes the caller's frame's place as the last
 * step. The eligibility checks run first and share one atomic switch, so turning it off makes them
 * refuse every frame. A refused frame is left as it was, for the caller to resize another way.
 */
#include "engine/picture/FastResize.h"

#include <atomic>

#include "engine/picture/Lanczos3.h"

namespace scalindo {
namespace {

std::atomic<bool> g_enabled{true};

bool IsGrey(const Image* frame) {
    return frame->colorspace == GRAYColorspace;
}

bool PlainColours(const Image* frame, size_t deepest) {
    return frame->depth <= deepest && (frame->colorspace == sRGBColorspace ||
                                       frame->colorspace == RGBColorspace || IsGrey(frame));
}

// The filter ImageMagick's resize would choose is Lanczos, unwidened.
bool TakesLanczos(const Image* frame, Size size) {
    // Neither side may grow, though one may stay equal: 800x600 to 800x300 passes, to 801x300 does
    // not.
    const bool smaller = size.cx <= static_cast<int32_t>(frame->columns) &&
                         size.cy <= static_cast<int32_t>(frame->rows);
    return smaller && frame->filter == UndefinedFilter && frame->blur == 1.0 &&
           frame->storage_class == DirectClass && frame->matte == MagickFalse;
}

}  // namespace

bool FastResizeApplies(const Image* frame, Size size) {
    return FastShrinkApplies(frame, size, 8);
}

bool FastShrinkApplies(const Image* frame, Size size, size_t deepest) {
    return g_enabled.load(std::memory_order_relaxed) && size.cx > 0 && size.cy > 0 &&
           PlainColours(frame, deepest) && TakesLanczos(frame, size);
}

// False means only that the frame does not qualify. A failure midway returns true with an error in
// `status`, so a caller must look at both.
bool FastResize(ImagePtr& frame, Size size, Status* status) {
    if (!FastResizeApplies(frame.get(), size)) {
        return false;
    }
    const char* map = IsGrey(frame.get()) ? "I" : "RGB";
    Pixels8 source{static_cast<int>(frame->columns),
                   static_cast<int>(frame->rows),
                   IsGrey(frame.get()) ? 1 : 3,
                   {}};
    // One byte a sample: 3000x2000 takes 18,000,000 bytes in RGB and 6,000,000 in grey.
    source.bytes.resize(frame->columns * frame->rows * static_cast<size_t>(source.channels));
    ExceptionPtr exception = NewException();
    if (ExportImagePixels(frame.get(), 0, 0, frame->columns, frame->rows, map, CharPixel,
                          source.bytes.data(), exception.get()) == MagickFalse) {
        *status = Status::Error("the picture could not be resized");
        return true;
    }
    Pixels8 small = ResampleLanczos3(source, size.cx, size.cy);
    source = Pixels8{};  // the large copy goes before the small frame is made
    // A copy of the frame at the new size: same profiles, properties and settings.
    ImagePtr resized(CloneImage(frame.get(), static_cast<size_t>(size.cx),
                                static_cast<size_t>(size.cy), MagickTrue, exception.get()));
    if (!resized || ImportImagePixels(resized.get(), 0, 0, resized->columns, resized->rows, map,
                                      CharPixel, small.bytes.data()) == MagickFalse) {
        *status = Status::Error("the picture could not be resized");
        return true;
    }
    // The caller's frame is replaced only here, so the error returns above leave it whole.
    frame = std::move(resized);
    *status = Status::Ok();
    return true;
}

void SetFastResizeEnabled(bool enabled) {
    g_enabled.store(enabled, std::memory_order_relaxed);
}

bool FastResizeEnabled() {
    return g_enabled.load(std::memory_order_relaxed);
}

}  // namespace scalindo
