// Counting the frames of the multi-frame containers without decoding them, so that a file of
// endless frames is refused before ImageMagick builds a record for every frame.
#pragma once

#include <cstdint>

namespace scalindo {

// The number of frames of the GIF or TIFF file open as `descriptor`, counting no further than
// `stop`; 0 when the structure ends early or is broken (the decoder then says why).
uint64_t CountGifFrames(int descriptor, uint64_t stop);
uint64_t CountTiffFrames(int descriptor, uint64_t stop);

}  // namespace scalindo
