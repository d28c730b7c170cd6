#include "engine/output/Replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/output/StagingFolder.h"
#include "platform/FileSystem.h"

namespace scalindo {
namespace {

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// Copies every byte of `from` over the start of `to`; 0 or the errno of the failure.
int CopyBytes(int from, int to) {
    std::vector<char> buffer(1 << 20);
    off_t offset = 0;
    for (;;) {
        ssize_t got = pread(from, buffer.data(), buffer.size(), offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        for (ssize_t done = 0; done < got;) {
            ssize_t put =
                pwrite(to, buffer.data() + done, static_cast<size_t>(got - done), offset + done);
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                return put < 0 ? errno : EIO;
            }
            done += put;
        }
        offset += got;
    }
}

// Makes `to` a new file holding the bytes of `from`; 0 or the errno of the failure.
int CopyFile(const std::string& from, const std::string& to) {
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return errno;
    }
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        int error = errno;
        close(in);
        return error;
    }
    int error = CopyBytes(in, out);
    if (close(out) != 0 && error == 0) {
        error = errno;  // a full disk may only show at close on network file systems
    }
    close(in);
    return error;
}

}  // namespace

bool IsFolderRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

Replacement::Replacement(std::string staged, std::string name)
    : staged_(std::move(staged)), name_(std::move(name)) {}

Replacement::~Replacement() {
    if (inPlaceFd_ >= 0) {
        close(inPlaceFd_);
    }
}

Status Replacement::Prepare(const std::string& stagingParent) {
    if (onlyNew_) {
        target_ = name_;  // whatever is at the name, a link too, is kept
        taken_ = platform::PathExists(name_);
        return taken_ ? Status::Ok() : PrepareMove(stagingParent);
    }
    platform::LinkEnd end = platform::FollowLinks(name_);
    if (end.path.empty()) {
        return Status::Error("cannot write " + Quoted(name_) + ": " + end.refusal);
    }
    target_ = end.path;
    exists_ = stat(target_.c_str(), &old_) == 0;
    if (!exists_ && errno != ENOENT) {
        return Status::Error("cannot write " + Quoted(target_) + ": " + platform::ErrnoText(errno));
    }
    if (exists_) {
        if (!S_ISREG(old_.st_mode)) {
            return Status::Error(Quoted(target_) + " is not a plain file");
        }
        // A read-only file stays as it is, as it would if it were written in place.
        if ((old_.st_mode & S_IWUSR) == 0) {
            return Status::Error(Quoted(target_) + " is read-only");
        }
        // Renaming needs only the folder's permission; the user must be allowed the file.
        if (faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
            return Status::Error("cannot replace " + Quoted(target_) + ": " +
                                 platform::ErrnoText(errno));
        }
    }
    return PrepareMove(stagingParent);
}

Status Replacement::PrepareMove(const std::string& stagingParent) {
    std::string folder = platform::FolderOf(target_);
    if (platform::SameFile(folder, stagingParent)) {
        return PrepareRename(staged_);
    }
    beside_ = std::make_unique<StagingFolder>(folder);
    if (beside_->ok()) {
        std::string copy = beside_->path() + "/" + platform::FileNameOf(staged_);
        if (int error = CopyFile(staged_, copy); error != 0) {
            return Status::Error("cannot write " + Quoted(target_) + ": " +
                                 platform::ErrnoText(error));
        }
        return PrepareRename(copy);
    }
    if (exists_ && IsFolderRefusal(beside_->error())) {
        return PrepareInPlace();
    }
    return Status::Error("cannot write in the output folder " + Quoted(folder) + ": " +
                         platform::ErrnoText(beside_->error()));
}

Status Replacement::PrepareRename(const std::string& from) {
    renameFrom_ = from;
    if (!exists_) {
        return Status::Ok();  // a new file: the mode that writing gave it
    }
    int fd = open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return Status::Error("cannot write " + Quoted(target_) + ": " + platform::ErrnoText(errno));
    }
    // Owner first: a change of owner clears set-id bits that a later chmod would set.
    if (fchown(fd, old_.st_uid, old_.st_gid) != 0 && errno == EPERM) {
        if (old_.st_uid != geteuid()) {
            // Only the superuser may give a file away: a renamed new file would change hands
            // (and a sticky folder refuses the rename), so another user's file that this user
            // may write is written in place and stays theirs.
            close(fd);
            renameFrom_.clear();
            return PrepareInPlace();
        }
        // A group must be one of the user's: where it is not, the file gets the user's.
        (void)!fchown(fd, static_cast<uid_t>(-1), old_.st_gid);
    }
    bool moded = fchmod(fd, old_.st_mode & 0777) == 0;
    int error = errno;
    close(fd);
    if (!moded) {
        return Status::Error("cannot write " + Quoted(target_) + ": " + platform::ErrnoText(error));
    }
    return Status::Ok();
}

Status Replacement::PrepareInPlace() {
    inPlaceFd_ = open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat opened {};
    if (inPlaceFd_ < 0 || fstat(inPlaceFd_, &opened) != 0) {
        return Status::Error("cannot replace " + Quoted(target_) + ": " +
                             platform::ErrnoText(errno));
    }
    if (!S_ISREG(opened.st_mode)) {
        return Status::Error(Quoted(target_) + " is not a plain file");
    }
    // Claim the disk space now, while the old file is still whole: a full disk then refuses
    // the write before a single byte of the old picture is gone.
    struct stat staged {};
    if (stat(staged_.c_str(), &staged) != 0) {
        return Status::Error("cannot write " + Quoted(target_) + ": " + platform::ErrnoText(errno));
    }
    if (staged.st_size > 0 && fallocate(inPlaceFd_, FALLOC_FL_KEEP_SIZE, 0, staged.st_size) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
        return Status::Error("cannot write " + Quoted(target_) + ": " + platform::ErrnoText(errno));
    }
    return Status::Ok();
}

Status Replacement::Finish() {
    if (taken_) {
        return Status::Ok();
    }
    if (inPlaceFd_ >= 0) {
        return WriteInPlace();
    }
    if (onlyNew_) {
        int error = platform::MoveWithoutReplacing(renameFrom_, target_);
        taken_ = error == EEXIST;
        if (error != 0 && !taken_) {
            return Status::Error("cannot write " + Quoted(target_) + ": " +
                                 platform::ErrnoText(error));
        }
        return Status::Ok();
    }
    if (std::rename(renameFrom_.c_str(), target_.c_str()) != 0) {
        return Status::Error("cannot replace " + Quoted(target_) + ": " +
                             platform::ErrnoText(errno));
    }
    return Status::Ok();
}

// The folder cannot take a new file, so the old file's bytes are overwritten in its own inode
// (which keeps its mode, owner and links). This is the only way of writing an output in which
// a failure halfway, or a crash, can damage the old file; so the new picture was made
// completely in the private folder first and the space was claimed before, and what remains
// is a plain copy of finished bytes.
Status Replacement::WriteInPlace() {
    int in = open(staged_.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return Status::Error("cannot write " + Quoted(target_) + ": " + platform::ErrnoText(errno));
    }
    struct stat staged {};
    int error = fstat(in, &staged) == 0 ? CopyBytes(in, inPlaceFd_) : errno;
    close(in);
    if (error == 0 && ftruncate(inPlaceFd_, staged.st_size) != 0) {
        error = errno;
    }
    if (close(inPlaceFd_) != 0 && error == 0) {
        error = errno;
    }
    inPlaceFd_ = -1;
    if (error != 0) {
        return Status::Error("cannot write " + Quoted(target_) + ": " + platform::ErrnoText(error));
    }
    return Status::Ok();
}

}  // namespace scalindo
