// A small camera RAW made by the tests: a DNG holding a 16-bit Bayer mosaic (RGGB) whose left
// half saw red light and right half blue light.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scalindo::test {

// Lays the file out as an 8-byte header, one directory, the values too long for their entries,
// then the pixels. The entries are walked twice: first to learn how long the extra values are, and
// so where the pixels start, then to write them. Both walks must pad alike or the offsets point at
// the wrong bytes. The pixel byte count must fit in 32 bits.
inline std::string MakeDngBytes(uint32_t width, uint32_t height, uint16_t orientation) {
    struct Entry {
        uint16_t tag, type;
        uint32_t count;
        std::string value;  // the value's bytes, little-endian
    };
    // Lowest byte first: le(0x1234, 2) gives the bytes 34 12.
    auto le = [](uint64_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i)
            text += static_cast<char>(value >> (8 * i) & 0xFF);
        return text;
    };
    auto shorts = [&](std::vector<uint16_t> values) {
        std::string text;
        for (auto v : values)
            text += le(v, 2);
        return text;
    };
    auto longs = [&](std::vector<uint32_t> values) {
        std::string text;
        for (auto v : values)
            text += le(v, 4);
        return text;
    };
    // Camera space = linear sRGB: the XYZ-to-sRGB matrix, in 1/10000.
    const int32_t xyzToCamera[9] = {32406, -15372, -4986, -9689, 18758, 415, 557, -2040, 10570};
    // Each number becomes a signed fraction over 10000. The cast keeps the two's complement bits,
    // so -15372 is written as a negative numerator.
    std::string matrix;
    for (int32_t v : xyzToCamera)
        matrix += le(static_cast<uint32_t>(v), 4) + le(10000, 4);
    const uint32_t pixelBytes = width * height * 2;
    enum : uint16_t { BYTE = 1, ASCII = 2, SHORT = 3, LONG = 4, RATIONAL = 5, SRATIONAL = 10 };
    // TIFF wants the tags in ascending order, so a new entry goes in at its place. The count is in
    // units of the type, not bytes: three RATIONALs take six longs, and an ASCII count includes
    // the closing zero byte, hence 9 for an eight-letter name.
    std::vector<Entry> entries = {
        {254, LONG, 1, longs({0})},
        {256, LONG, 1, longs({width})},
        {257, LONG, 1, longs({height})},
        {258, SHORT, 1, shorts({16})},
        {259, SHORT, 1, shorts({1})},
        {262, SHORT, 1, shorts({32803})},  // a colour filter array
        {271, ASCII, 9, std::string("Scalindo", 9)},
        {272, ASCII, 5, std::string("Test", 5)},
        {273, LONG, 1, ""},  // the pixels' offset, filled below
        {274, SHORT, 1, shorts({orientation})},
        {277, SHORT, 1, shorts({1})},
        {278, LONG, 1, longs({height})},
        {279, LONG, 1, longs({pixelBytes})},
        {284, SHORT, 1, shorts({1})},
        {33421, SHORT, 2, shorts({2, 2})},
        {33422, BYTE, 4, std::string("\0\1\1\2", 4)},  // R G / G B
        {50706, BYTE, 4, std::string("\1\4\0\0", 4)},  // DNG 1.4
        {50707, BYTE, 4, std::string("\1\1\0\0", 4)},
        {50708, ASCII, 14, std::string("Scalindo Test", 14)},
        {50714, LONG, 1, longs({0})},
        {50717, LONG, 1, longs({65535})},
        {50721, SRATIONAL, 9, matrix},
        {50728, RATIONAL, 3, longs({1, 1, 1, 1, 1, 1})},
        {50778, SHORT, 1, shorts({21})},  // D65
    };
    // The entry count, 12 bytes an entry and the offset of a next directory. The 24 entries make 2
    // + 288 + 4 = 294, so the extra values start at 302.
    const uint32_t ifdSize = 2 + 12 * static_cast<uint32_t>(entries.size()) + 4;
    uint32_t extraAt = 8 + ifdSize;
    std::string extra;
    // A value of up to 4 bytes sits inside its entry; a longer one goes here, padded to an even
    // length so that the next starts on an even offset. The 9-byte maker takes 10 bytes.
    for (const auto& entry : entries)
        if (entry.value.size() > 4)
            extra += entry.value + (entry.value.size() % 2 ? std::string(1, '\0') : "");
    const uint32_t pixelsAt = extraAt + static_cast<uint32_t>(extra.size());
    std::string file = "II*" + std::string(1, '\0') + le(8, 4) + le(entries.size(), 2);
    for (auto& entry : entries) {
        // The offset is known only now. The first walk saw an empty value here and this one has 4
        // bytes, so it stays inside the entry and moves nothing.
        if (entry.tag == 273)
            entry.value = longs({pixelsAt});
        file += le(entry.tag, 2) + le(entry.type, 2) + le(entry.count, 4);
        if (entry.value.size() > 4) {
            file += le(extraAt, 4);
            extraAt += static_cast<uint32_t>(entry.value.size() + entry.value.size() % 2);
        } else {
            // Short values fill the field from the left, with zeros after them.
            file += entry.value + std::string(4 - entry.value.size(), '\0');
        }
    }
    // A zero offset ends the chain of directories.
    file += le(0, 4) + extra;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            // In the left half red sites hold 40000 and blue sites 3000, in the right half the
            // reverse; green sites hold 3000 throughout. An odd width gives the extra column to
            // the blue half.
            const bool red = x < width / 2;
            const bool redSite = y % 2 == 0 && x % 2 == 0;
            const bool blueSite = y % 2 == 1 && x % 2 == 1;
            const uint16_t value = redSite    ? (red ? 40000 : 3000)
                                   : blueSite ? (red ? 3000 : 40000)
                                              : 3000;
            file += le(value, 2);
        }
    }
    return file;
}

}  // namespace scalindo::test
