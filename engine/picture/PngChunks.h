// The chunks of a PNG file: walked on an open file without reading their data, read one by
// one, and written with their checksums. The animated PNG reader and writer share them.
#pragma once

#include <cstdint>
#include <string>

namespace scalindo {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr size_t kPngSignatureBytes = 8;

struct PngChunk {
    std::string type;     // four letters, "" when the file ends or breaks here
    uint64_t at = 0;      // where its data starts in the file
    uint32_t length = 0;  // bytes of data
    uint64_t next = 0;    // where the chunk after it starts
};

// The chunk that starts at `at` in the file open as `descriptor`; an empty type when the file
// ends there or the chunk runs past its end.
PngChunk ChunkAt(int descriptor, uint64_t at, uint64_t fileSize);
// The chunk's data, or nothing (false) when it cannot be read whole or its checksum is wrong.
bool ReadChunkData(int descriptor, const PngChunk& chunk, std::string& data);

// A whole chunk: length, type, data and checksum.
std::string MakeChunk(const char* type, const std::string& data);
// Big-endian numbers as the format stores them.
uint32_t ReadNumber32(const std::string& bytes, size_t at);
uint16_t ReadNumber16(const std::string& bytes, size_t at);
void AppendNumber32(std::string& bytes, uint32_t value);
void AppendNumber16(std::string& bytes, uint16_t value);

}  // namespace scalindo
