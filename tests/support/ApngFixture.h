// Small animated PNG files made by the tests, byte by byte with zlib: RGBA frames of one
// colour each, placed, blended and disposed of as each frame says.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace scalindo::test {

struct ApngFrameSpec {
    uint32_t width, height, x, y;
    uint16_t delayNum, delayDen;
    uint8_t dispose;  // 0 none, 1 background, 2 previous
    uint8_t blend;    // 0 source, 1 over
    uint32_t rgba;    // the frame's one colour, 0xRRGGBBAA
};

inline std::string ApngNumber(uint32_t value, int bytes) {
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        text += static_cast<char>((value >> shift) & 0xFF);
    return text;
}

inline std::string ApngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const uLong crc =
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return ApngNumber(static_cast<uint32_t>(data.size()), 4) + body +
           ApngNumber(static_cast<uint32_t>(crc), 4);
}

// The frame's rows, each with filter byte 0, compressed.
inline std::string ApngPixels(const ApngFrameSpec& frame) {
    std::string rows;
    for (uint32_t y = 0; y < frame.height; ++y) {
        rows += '\0';
        for (uint32_t x = 0; x < frame.width; ++x)
            rows += ApngNumber(frame.rgba, 4);
    }
    uLongf length = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(length, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &length,
             reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()));
    packed.resize(length);
    return packed;
}

// `declaredFrames` 0: as many as given. The first frame is the file's default picture.
inline std::string MakeApngBytes(uint32_t width, uint32_t height, uint32_t plays,
                                 const std::vector<ApngFrameSpec>& frames,
                                 uint32_t declaredFrames = 0) {
    std::string png = "\x89PNG\r\n\x1a\n";
    png += ApngChunk(
        "IHDR", ApngNumber(width, 4) + ApngNumber(height, 4) + "\x08\x06" + std::string(3, '\0'));
    png += ApngChunk(
        "acTL",
        ApngNumber(declaredFrames ? declaredFrames : static_cast<uint32_t>(frames.size()), 4) +
            ApngNumber(plays, 4));
    uint32_t sequence = 0;
    for (size_t n = 0; n < frames.size(); ++n) {
        const ApngFrameSpec& f = frames[n];
        png += ApngChunk("fcTL", ApngNumber(sequence++, 4) + ApngNumber(f.width, 4) +
                                     ApngNumber(f.height, 4) + ApngNumber(f.x, 4) +
                                     ApngNumber(f.y, 4) + ApngNumber(f.delayNum, 2) +
                                     ApngNumber(f.delayDen, 2) + static_cast<char>(f.dispose) +
                                     static_cast<char>(f.blend));
        if (n == 0)
            png += ApngChunk("IDAT", ApngPixels(f));
        else
            png += ApngChunk("fdAT", ApngNumber(sequence++, 4) + ApngPixels(f));
    }
    return png + ApngChunk("IEND", "");
}

}  // namespace scalindo::test
