/*
 * Opens a picture once, makes sure that it is a regular file and identifies its content from the
 * first bytes. The constructor stops at the first failure and records it in the status, so callers
 * check that before using the rest. Later reads go by absolute position on the same descriptor,
 * which stays open as long as the object lives.
 */
#include "engine/picture/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileSystem.h"

namespace scalindo {

InputFile::InputFile(const std::string& path) : path_(path) {
    // O_NONBLOCK lets the open of a named pipe return at once, so that the type check below can
    // refuse it.
    descriptor_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0) {
        status_ = Status::Error("cannot read \"" + path + "\": " + platform::ErrnoText(errno));
        return;
    }
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) {
        status_ = Status::Error("cannot read \"" + path + "\": " + platform::ErrnoText(errno));
        return;
    }
    // A named pipe would block every reader, a device could be read without end.
    if (!S_ISREG(status.st_mode)) {
        status_ = Status::Error("\"" + path + "\" is not a plain file");
        return;
    }
    size_ = static_cast<uint64_t>(status.st_size);
    unsigned char head[kSniffBytes];
    ssize_t got;
    do {
        got = pread(descriptor_, head, sizeof head, 0);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        status_ = Status::Error("cannot read \"" + path + "\": " + platform::ErrnoText(errno));
        return;
    }
    // A file shorter than the buffer is sniffed by the `got` bytes it has.
    content_ = SniffPicture(head, static_cast<size_t>(got), size_);
    // Opening this name opens the file behind the descriptor, not whatever the path names now.
    sameFileName_ = "/proc/self/fd/" + std::to_string(descriptor_);
}

InputFile::~InputFile() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

bool InputFile::ReadAt(uint64_t at, uint64_t length, std::string& out) const {
    // Subtracting avoids a sum that could wrap: with a size of 100, 20 bytes at 90 fail because 20
    // > 10.
    if (at > size_ || length > size_ - at) {
        return false;
    }
    out.resize(length);
    return pread(descriptor_, out.data(), length, static_cast<off_t>(at)) ==
           static_cast<ssize_t>(length);
}

// Goes from the last byte to the first: 10 02 00 00 in hex gives 0x210, or 528. The caller must
// make sure that four bytes exist at `at`.
uint32_t LittleEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 4; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

}  // namespace scalindo
