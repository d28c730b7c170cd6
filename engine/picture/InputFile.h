// An input picture opened once. The plain-file check, the content sniffing and every later
// read see this one open file, whatever happens to its name meanwhile: a file swapped for a
// named pipe or for another picture after the check cannot matter.
#pragma once

#include <cstdint>
#include <string>

#include "engine/picture/PictureSniff.h"
#include "platform/Status.h"

namespace scalindo {

class InputFile {
public:
    // Opens `path` for reading without blocking (a named pipe is refused, never waited on)
    // and reads its first bytes.
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Ok, or why the file cannot be read, naming it: `cannot read "a.jpg": permission denied`.
    const Status& status() const { return status_; }
    const std::string& path() const { return path_; }
    uint64_t size() const { return size_; }
    // The decoder its content calls for.
    const SniffResult& content() const { return content_; }
    // A name that reaches this same open file again (the same file, not the same path):
    // handed to ImageMagick and LibRaw, which open files by name.
    const std::string& sameFileName() const { return sameFileName_; }
    // The open file itself, for reading its structure with pread.
    int descriptor() const { return descriptor_; }
    // The `length` bytes at `at` into `out`; false when the file has not so many or a read
    // fails.
    bool ReadAt(uint64_t at, uint64_t length, std::string& out) const;

private:
    std::string path_;
    Status status_;
    std::string sameFileName_;
    int descriptor_ = -1;
    uint64_t size_ = 0;
    SniffResult content_;
};

// The unsigned 32-bit little-endian number at `at` of `bytes` (RIFF's sizes).
uint32_t LittleEndian32(const std::string& bytes, size_t at);

}  // namespace scalindo
