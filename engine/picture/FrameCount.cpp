#include "engine/picture/FrameCount.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace scalindo {
namespace {

// Reads a file front to back through a buffer, by absolute position.
class Reader {
public:
    explicit Reader(int descriptor) : descriptor_(descriptor), buffer_(1 << 16) {}
    // The byte at `at`, or -1 past the end.
    int At(uint64_t at) {
        if (at < start_ || at >= start_ + filled_) {
            ssize_t got;
            do {
                got = pread(descriptor_, buffer_.data(), buffer_.size(), static_cast<off_t>(at));
            } while (got < 0 && errno == EINTR);
            start_ = at;
            filled_ = got > 0 ? static_cast<uint64_t>(got) : 0;
            if (filled_ == 0)
                return -1;
        }
        return buffer_[at - start_];
    }
    uint64_t Number(uint64_t at, int bytes, bool bigEndian) {
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            int byte = At(at + (bigEndian ? i : bytes - 1 - i));
            if (byte < 0)
                return 0;
            value = value << 8 | static_cast<uint64_t>(byte);
        }
        return value;
    }

private:
    int descriptor_;
    std::vector<unsigned char> buffer_;
    uint64_t start_ = 0;
    uint64_t filled_ = 0;
};

// Skips a chain of data sub-blocks; the position after its terminator, or 0 past the end.
uint64_t SkipSubBlocks(Reader& reader, uint64_t at) {
    for (;;) {
        int length = reader.At(at);
        if (length < 0)
            return 0;
        at += 1 + static_cast<uint64_t>(length);
        if (length == 0)
            return at;
    }
}

}  // namespace

uint64_t CountGifFrames(int descriptor, uint64_t stop) {
    Reader reader(descriptor);
    int packed = reader.At(10);
    if (packed < 0)
        return 0;
    uint64_t at = 13 + ((packed & 0x80) ? 3u << ((packed & 7) + 1) : 0);
    uint64_t frames = 0;
    while (frames < stop) {
        const int block = reader.At(at);
        if (block == 0x2C) {  // an image: descriptor, local colours, code size, data
            const int local = reader.At(at + 9);
            if (local < 0)
                return 0;
            at += 10 + ((local & 0x80) ? 3u << ((local & 7) + 1) : 0) + 1;
            at = SkipSubBlocks(reader, at);
            ++frames;
        } else if (block == 0x21) {  // an extension: label, then sub-blocks
            at = SkipSubBlocks(reader, at + 2);
        } else {
            return block == 0x3B ? frames : 0;  // the trailer, or a broken file
        }
        if (at == 0)
            return 0;
    }
    return frames;
}

uint64_t CountTiffFrames(int descriptor, uint64_t stop) {
    Reader reader(descriptor);
    const bool big = reader.At(0) == 'M';
    const bool bigTiff = reader.Number(2, 2, big) == 43;
    const int offsetBytes = bigTiff ? 8 : 4;
    const int countBytes = bigTiff ? 8 : 2;
    const int entryBytes = bigTiff ? 20 : 12;
    uint64_t at = reader.Number(bigTiff ? 8 : 4, offsetBytes, big);
    uint64_t frames = 0;
    while (at != 0 && frames < stop) {
        const uint64_t entries = reader.Number(at, countBytes, big);
        if (entries == 0)
            return 0;
        ++frames;
        const uint64_t next = at + countBytes + entries * entryBytes;
        at = reader.Number(next, offsetBytes, big);
    }
    return frames;
}

std::optional<DeclaredSides> ReadPngSides(int descriptor) {
    // The signature (8 bytes), then the first chunk: its length, "IHDR", width and height.
    Reader reader(descriptor);
    const char kHeader[] = "IHDR";
    for (int i = 0; i < 4; ++i) {
        if (reader.At(12 + static_cast<uint64_t>(i)) != kHeader[i])
            return std::nullopt;
    }
    if (reader.At(23) < 0)
        return std::nullopt;
    return DeclaredSides{reader.Number(16, 4, true), reader.Number(20, 4, true)};
}

}  // namespace scalindo
