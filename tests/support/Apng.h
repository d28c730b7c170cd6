// Animated PNG for the tests: made from single PNG frames of one size and colour type (as
// ImageMagick writes them), and read back as its frame count, delays and play count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scalindo::test {

namespace apng {

inline uint32_t Crc(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

inline std::string Be32(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xFF),
            static_cast<char>(value >> 8 & 0xFF), static_cast<char>(value & 0xFF)};
}

inline uint32_t ReadBe32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

inline std::string Chunk(const std::string& type, const std::string& data) {
    return Be32(static_cast<uint32_t>(data.size())) + type + data + Be32(Crc(type + data));
}

struct PngChunk {
    std::string type, data;
};

// The chunks of a PNG file; stops at damage.
inline std::vector<PngChunk> Chunks(const std::string& png) {
    std::vector<PngChunk> chunks;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = ReadBe32(png, at);
        if (at + 12 + length > png.size())
            break;
        chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length)});
        at += 12 + length;
    }
    return chunks;
}

}  // namespace apng

// An animated PNG of `frames` (whole PNG files of one size), each shown `delaysCs[i]`
// hundredths of a second, played `plays` times (0: forever).
inline std::string MakeApngBytes(const std::vector<std::string>& frames,
                                 const std::vector<uint16_t>& delaysCs, uint32_t plays) {
    using namespace apng;
    std::string header;
    for (const auto& chunk : Chunks(frames.at(0)))
        if (chunk.type == "IHDR")
            header = chunk.data;
    std::string file = std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) +
                       Chunk("acTL", Be32(static_cast<uint32_t>(frames.size())) + Be32(plays));
    uint32_t sequence = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string delay = {static_cast<char>(delaysCs[i] >> 8),
                                   static_cast<char>(delaysCs[i] & 0xFF), 0, 100};
        // Whole frame at the origin, no disposal, drawn over nothing.
        file += Chunk("fcTL", Be32(sequence++) + header.substr(0, 8) + Be32(0) + Be32(0) + delay +
                                  std::string(2, '\0'));
        for (const auto& chunk : Chunks(frames[i])) {
            if (chunk.type != "IDAT")
                continue;
            file +=
                i == 0 ? Chunk("IDAT", chunk.data) : Chunk("fdAT", Be32(sequence++) + chunk.data);
        }
    }
    return file + Chunk("IEND", "");
}

struct ApngAnimation {
    uint32_t frames = 0;  // 0: a still PNG
    uint32_t plays = 0;
    std::vector<uint32_t> delaysMs;
};

inline ApngAnimation ReadApngAnimation(const std::string& png) {
    using namespace apng;
    ApngAnimation animation;
    for (const auto& chunk : Chunks(png)) {
        if (chunk.type == "acTL" && chunk.data.size() >= 8) {
            animation.frames = ReadBe32(chunk.data, 0);
            animation.plays = ReadBe32(chunk.data, 4);
        } else if (chunk.type == "fcTL" && chunk.data.size() >= 26) {
            const auto number = static_cast<unsigned char>(chunk.data[20]) << 8 |
                                static_cast<unsigned char>(chunk.data[21]);
            auto denominator = static_cast<unsigned char>(chunk.data[22]) << 8 |
                               static_cast<unsigned char>(chunk.data[23]);
            if (denominator == 0)
                denominator = 100;
            animation.delaysMs.push_back(static_cast<uint32_t>(number * 1000 / denominator));
        }
    }
    return animation;
}

}  // namespace scalindo::test
