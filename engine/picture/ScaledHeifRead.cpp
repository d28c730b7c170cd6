/*
 * Decides from the ping whether a picture without matte fits the memory limits, then has the
 * decoder push its rows into the box shrinker, whose result is resampled into a copy of the ping.
 */
#include "engine/picture/ScaledHeifRead.h"

#include <optional>

#include "engine/picture/BoxShrink.h"
#include "engine/picture/HeifPicture.h"
#include "engine/picture/PictureLimits.h"
#include "engine/picture/ScaledRead.h"

namespace scalindo {

ImagePtr ReadScaledHeif(const InputFile& input, const PictureSteps& steps) {
    const std::string& coder = input.content().coder;
    std::optional<ScaledReadStart> start = StartScaledRead(input, steps, coder.c_str());
    if (!start || start->pinged->matte != MagickFalse ||
        !CheckMemoryNeed(start->pinged.get(), coder, false, 0, 0).ok()) {
        return nullptr;
    }
    const int factor = BoxShrinkFactor(start->stored, start->target, kStreamedShrinkMargin);
    BoxShrink<uint8_t> shrink(start->stored.cx, start->stored.cy, 3, factor);
    // A decode that fails partway leaves boxes unfilled, so the shrinker is dropped without Take.
    if (!DecodeHeifRows(input, start->stored,
                        [&shrink](const uint8_t* row) { shrink.AddRow(row); })) {
        return nullptr;
    }
    return ShrunkIntoPinged(*start, shrink.Take(), factor);
}

}  // namespace scalindo
