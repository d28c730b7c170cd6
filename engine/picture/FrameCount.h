// Reading what a file declares from its structure, without decoding it: the frames of the
// multi-frame containers, so that a file of endless frames is refused before ImageMagick builds
// a record for every frame, and a PNG's sides, which ImageMagick's reader refuses without a word.
#pragma once

#include <cstdint>
#include <optional>

namespace scalindo {

// The number of frames of the GIF or TIFF file open as `descriptor`, counting no further than
// `stop`; 0 when the structure ends early or is broken (the decoder then says why).
uint64_t CountGifFrames(int descriptor, uint64_t stop);
uint64_t CountTiffFrames(int descriptor, uint64_t stop);

// The width and height in the header (IHDR) of the PNG file open as `descriptor`; nothing
// when it has none.
struct DeclaredSides {
    uint64_t columns = 0;
    uint64_t rows = 0;
};
std::optional<DeclaredSides> ReadPngSides(int descriptor);

}  // namespace scalindo
