#include "engine/StagingFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "engine/StagingRegistry.h"
#include "platform/FileSystem.h"

namespace scalindo {
namespace {

constexpr char kPrefix[] = ".scalindo-";
constexpr size_t kPrefixLength = sizeof kPrefix - 1;
constexpr size_t kUniqueLength = 6;  // the XXXXXX of MakeTempFolder

int OpenFolder(const std::string& path) {
    return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The open folder is still the one of that name: nobody removed or replaced it meanwhile.
bool StillNamed(int fd, const std::string& path) {
    struct stat open {};
    struct stat named {};
    return fstat(fd, &open) == 0 && open.st_nlink > 0 && lstat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

StagingFolder::StagingFolder(const std::string& parent) {
    // A clean-up in another run can take a folder between its making and its locking (it is
    // unlocked then); the folder is gone afterwards, so make another.
    constexpr int kAttempts = 8;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string pattern = MakeRegisteredFolder([&] {
            std::string made = platform::MakeTempFolder(parent, kPrefix);
            error_ = errno;
            return made;
        });
        if (pattern.empty()) {
            return;
        }
        int fd = OpenFolder(pattern);
        if (fd < 0) {
            ForgetRegisteredFolder(pattern);
            continue;
        }
        // Where the file system has no locks the folder stays unlocked; a clean-up cannot
        // lock it either then, so it keeps it.
        flock(fd, LOCK_EX);
        if (StillNamed(fd, pattern)) {
            path_ = pattern;
            lockFd_ = fd;
            return;
        }
        close(fd);
        ForgetRegisteredFolder(pattern);
    }
    error_ = EAGAIN;
}

StagingFolder::~StagingFolder() {
    if (!path_.empty()) {
        platform::RemoveTree(path_);
        ForgetRegisteredFolder(path_);
    }
    if (lockFd_ >= 0) {
        close(lockFd_);
    }
}

bool IsStagingName(const std::string& name) {
    if (name.size() != kPrefixLength + kUniqueLength || name.compare(0, kPrefixLength, kPrefix)) {
        return false;
    }
    for (size_t i = kPrefixLength; i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return true;
}

int RemoveStaleStaging(const std::string& folder) {
    int removed = 0;
    for (const auto& name : platform::ListFolder(folder)) {
        if (!IsStagingName(name)) {
            continue;
        }
        std::string path = folder + "/" + name;
        int fd = OpenFolder(path);  // a plain file or a link of that name fails here
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        bool ours = fstat(fd, &info) == 0 && info.st_uid == geteuid();
        if (ours && flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, path)) {
            platform::RemoveTree(path);
            ++removed;
        }
        close(fd);
    }
    return removed;
}

}  // namespace scalindo
