/*
 * Gives a fuzz process one private scratch folder and cuts text arguments out of raw input. The
 * first use of the folder also points HOME and XDG_CONFIG_HOME into it, so it has to come before
 * code that reads them. Writing a scratch file creates the folder if need be.
 */
#include "FuzzSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/FileSystem.h"

namespace scalindo::fuzz {
namespace {

struct Scratch {
    std::string path;
    Scratch() {
        path = platform::MakeTempFolder(platform::TempRoot(), "scalindo-fuzz-");
        if (path.empty()) {
            throw std::runtime_error("cannot make the scratch folder");
        }
        const std::string config = path + "/config";
        platform::MakeDirectories(config);
        ::setenv("HOME", path.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }
    ~Scratch() { platform::RemoveTree(path); }
};

}  // namespace

const std::string& ScratchFolder() {
    // Built on the first call and removed at normal exit; an abort skips the destructor and leaves
    // the folder behind.
    static Scratch scratch;
    return scratch.path;
}

std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchFolder() + "/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::abort();  // the scratch folder is gone: nothing after this would mean anything
    }
    // One write may take only part of the bytes, so the loop continues from where it stopped.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0) {
            std::abort();
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    ::close(fd);
    return path;
}

// For "ab", NUL, "cd" the first call returns "ab" and advances three bytes, the second returns
// "cd". A leading NUL gives empty text but still uses a byte, so repeated calls reach the end.
std::string TakeText(const uint8_t*& data, size_t& size) {
    const void* nul = std::memchr(data, 0, size);
    const size_t length = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - data) : size;
    std::string text(reinterpret_cast<const char*>(data), length);
    const size_t consumed = nul ? length + 1 : length;
    data += consumed;
    size -= consumed;
    return text;
}

}  // namespace scalindo::fuzz
