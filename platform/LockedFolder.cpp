#include "platform/LockedFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "platform/FileSystem.h"

namespace scalindo::platform {
namespace {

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

LockedFolder::LockedFolder(const std::string& parent, const std::string& prefix) {
    // A clean-up in another run can take a folder between its making and its locking (it is
    // unlocked then); the folder is gone afterwards, so make another.
    constexpr int kAttempts = 8;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string made = MakeTempFolder(parent, prefix);
        if (made.empty()) {
            error_ = errno;
            return;
        }
        int fd = OpenFolder(made);
        if (fd < 0) {
            continue;
        }
        // Where the file system has no locks the folder stays unlocked; a clean-up cannot
        // lock it either then, so it keeps it.
        flock(fd, LOCK_EX);
        if (StillNamed(fd, made)) {
            path_ = made;
            lockFd_ = fd;
            return;
        }
        close(fd);
    }
    error_ = EAGAIN;
}

LockedFolder::~LockedFolder() {
    if (lockFd_ >= 0) {
        close(lockFd_);
    }
}

bool IsLockedFolderName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + kUniqueLength || name.compare(0, prefix.size(), prefix)) {
        return false;
    }
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return true;
}

int RemoveStaleLockedFolders(const std::string& parent, const std::string& prefix) {
    int removed = 0;
    for (const auto& name : ListFolder(parent)) {
        if (!IsLockedFolderName(name, prefix)) {
            continue;
        }
        std::string path = parent + "/" + name;
        int fd = OpenFolder(path);  // a plain file or a link of that name fails here
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        bool ours = fstat(fd, &info) == 0 && info.st_uid == geteuid();
        if (ours && flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, path)) {
            RemoveTree(path);
            ++removed;
        }
        close(fd);
    }
    return removed;
}

}  // namespace scalindo::platform
