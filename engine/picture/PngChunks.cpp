/*
 * Walks, reads and builds PNG chunks using file positions passed in by the caller. ChunkAt reads
 * just the eight-byte head and gives the place of the next chunk, so a walk feeds `next` back in
 * until the type comes back empty. ReadChunkData takes such a chunk and checks its checksum, and
 * MakeChunk lays out the same form for writing.
 */
#include "engine/picture/PngChunks.h"

#include <unistd.h>
#include <zlib.h>

#include <cerrno>

namespace scalindo {
namespace {

// pread may return fewer bytes than asked, so the loop goes on from where it stopped. An
// interrupted call is repeated, and end of file counts as failure.
bool ReadExactly(int descriptor, uint64_t at, size_t length, char* into) {
    while (length > 0) {
        const ssize_t got = pread(descriptor, into, length, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        into += got;
        at += static_cast<uint64_t>(got);
        length -= static_cast<size_t>(got);
    }
    return true;
}

uint32_t Checksum(const std::string& typeAndData) {
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()),
                                       static_cast<uInt>(typeAndData.size())));
}

}  // namespace

uint32_t ReadNumber32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4 && at + i < bytes.size(); ++i) {
        // Without the unsigned cast, a byte of 0x80 or more could be sign-extended and spoil the
        // higher bits.
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

uint16_t ReadNumber16(const std::string& bytes, size_t at) {
    return static_cast<uint16_t>(ReadNumber32(bytes, at) >> 16);
}

void AppendNumber32(std::string& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>((value >> shift) & 0xFF);
    }
}

void AppendNumber16(std::string& bytes, uint16_t value) {
    bytes += static_cast<char>(value >> 8);
    bytes += static_cast<char>(value & 0xFF);
}

PngChunk ChunkAt(int descriptor, uint64_t at, uint64_t fileSize) {
    PngChunk chunk;
    std::string head(8, '\0');
    // 12 bytes is the smallest chunk: length, type and checksum around no data.
    if (at + 12 > fileSize || !ReadExactly(descriptor, at, head.size(), head.data())) {
        return chunk;
    }
    const uint32_t length = ReadNumber32(head, 0);
    // The format's chunks are shorter than 2^31 bytes; one that runs past the end is cut.
    if (length > 0x7FFFFFFFu || at + 12 + length > fileSize) {
        return chunk;
    }
    chunk.type = head.substr(4, 4);
    chunk.at = at + 8;
    chunk.length = length;
    // A chunk at 8 with 13 bytes of data has its data at 16 and the next chunk at 33.
    chunk.next = at + 12 + length;
    return chunk;
}

bool ReadChunkData(int descriptor, const PngChunk& chunk, std::string& data) {
    std::string whole(4 + size_t{chunk.length} + 4, '\0');
    // Starts four bytes early because the checksum covers the type as well as the data. `data` is
    // left untouched unless the checksum agrees.
    if (!ReadExactly(descriptor, chunk.at - 4, whole.size(), whole.data())) {
        return false;
    }
    const uint32_t stored = ReadNumber32(whole, 4 + chunk.length);
    whole.resize(4 + chunk.length);
    if (Checksum(whole) != stored) {
        return false;
    }
    data = whole.substr(4);
    return true;
}

std::string MakeChunk(const char* type, const std::string& data) {
    std::string chunk;
    AppendNumber32(chunk, static_cast<uint32_t>(data.size()));
    // Exactly four characters of `type` are read. The length written before them counts the data
    // alone.
    std::string typeAndData = std::string(type, 4) + data;
    chunk += typeAndData;
    AppendNumber32(chunk, Checksum(typeAndData));
    return chunk;
}

}  // namespace scalindo
