// Giving a written file its final name only while the name is free: the check and the move
// are one step of the file system, so a file that appears under the name meanwhile (another
// run, another program) is never replaced.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/FileSystem.h"

namespace scalindo::platform {
namespace {

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

// renameat2 by its system call: older C libraries have no wrapper for it.
int RenameNoReplace(const std::string& from, const std::string& to) {
    long done =
        syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    return done == 0 ? 0 : errno;
}

// A second name for the file, then the first one goes: a link is never made over a name.
int LinkThenUnlink(const std::string& from, const std::string& to) {
    if (link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    unlink(from.c_str());
    return 0;
}

// Where the file system has no hard links either: the name is claimed by a new empty file,
// which only this run can then rename over.
int ClaimThenRename(const std::string& from, const std::string& to) {
    int claim = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (claim < 0) {
        return errno;
    }
    close(claim);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        int error = errno;
        unlink(to.c_str());
        return error;
    }
    return 0;
}

bool Unsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

}  // namespace

int MoveWithoutReplacing(const std::string& from, const std::string& to) {
    int error = RenameNoReplace(from, to);
    if (!Unsupported(error)) {
        return error;
    }
    error = LinkThenUnlink(from, to);
    if (error == EPERM || Unsupported(error)) {  // EPERM: a file system without hard links
        error = ClaimThenRename(from, to);
    }
    return error;
}

}  // namespace scalindo::platform
