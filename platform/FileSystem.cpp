/*
 * Wraps POSIX calls and std::filesystem so that a failed system call comes back as a value: a
 * Status with a readable sentence, an empty optional or string, or a fallback path. The functions
 * keep no state between calls. Most look through links with stat; PathExists and FollowLinks use
 * lstat because the link itself matters there. FollowLinks walks a chain one link at a time,
 * asking MayFollowLink before each step and using FolderOf to resolve relative targets.
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace scalindo::platform {
namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// The mask cuts the file-type bits from a mode that came from stat: 0100644 becomes 0644. The
// set-id and sticky bits survive.
bool SetMode(const std::string& path, mode_t mode) {
    return chmod(path.c_str(), mode & 07777) == 0;
}

// Why FollowLinks stops at a link that the kernel's protected-links rule would not follow.
const char* const kForeignLinkText = "a symbolic link owned by another user in a shared folder";

}  // namespace

std::optional<FileStatus> ReadFileStatus(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    FileStatus status;
    status.modified = info.st_mtim;
    status.accessed = info.st_atim;
    status.mode = info.st_mode;
    status.size = info.st_size;
    // The owner's bit alone decides, so mode 0464 counts as read-only although the group may
    // write.
    status.readOnly = (info.st_mode & S_IWUSR) == 0;
    return status;
}

Status ApplyFileStatus(const FileStatus& status, const std::string& path) {
    // Reads errno when called, so it must run straight after the failing step, before another call
    // can change the value.
    auto failed = [&path] {
        return Status::Error("cannot keep the date and time of \"" + path +
                             "\": " + ErrnoText(errno));
    };
    auto current = ReadFileStatus(path);
    if (!current) {
        return failed();
    }
    // A read-only file first becomes writable, so that its times can be set.
    if (current->readOnly && !status.readOnly && !SetMode(path, current->mode | S_IWUSR)) {
        return failed();
    }
    // utimensat expects the access time first, then the modification time.
    const timespec times[2] = {status.accessed, status.modified};
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
        return failed();
    }
    // Runs only when the first mode change did not, so current->mode is still the file's mode:
    // 0664 becomes 0444. When both states agree, the permissions stay as they are.
    if (!current->readOnly && status.readOnly && !SetMode(path, current->mode & ~kWriteBits)) {
        return failed();
    }
    return Status::Ok();
}

Status WriteWholeFile(const std::string& path, const std::string& bytes) {
    // O_TRUNC empties an existing file at once, so a later failure leaves it cut short. The umask
    // narrows 0666 for a new file.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        return Status::Error("cannot write the output: " + ErrnoText(errno));
    }
    const char* next = bytes.data();
    size_t length = bytes.size();
    while (length > 0) {
        // A write may take only part of the bytes: if 4096 of 10000 go out, the next round starts
        // there with 5904 left.
        const ssize_t written = write(file, next, length);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // Saved before close, which may overwrite errno. A write of zero bytes sets no errno,
            // hence EIO.
            const int error = written < 0 ? errno : EIO;
            close(file);
            return Status::Error("cannot write the output: " + ErrnoText(error));
        }
        next += written;
        length -= static_cast<size_t>(written);
    }
    // Some file systems report a delayed write error only here, so success is not claimed before
    // the close.
    if (close(file) != 0) {
        return Status::Error("cannot write the output: " + ErrnoText(errno));
    }
    return Status::Ok();
}

bool PathExists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

Status MakeDirectories(const std::string& path) {
    if (path.empty()) {
        return Status::Error("cannot make a folder without a name");
    }
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // What exists afterwards decides, not the error code, so a folder that another process made
    // meanwhile is fine too.
    if (IsDirectory(path)) {
        return Status::Ok();
    }
    // Without an error code something other than a folder holds the name, hence ENOTDIR.
    const int cause = error ? error.value() : ENOTDIR;
    return Status::Error("cannot make the folder \"" + path + "\": " + ErrnoText(cause));
}

std::string TempRoot() {
    const char* tmp = std::getenv("TMPDIR");
    // An empty or relative TMPDIR is passed over, as is one that names no folder.
    if (tmp != nullptr && tmp[0] == '/' && IsDirectory(tmp)) {
        return tmp;
    }
    return "/tmp";
}

std::string MakeTempFolder(const std::string& parent, const std::string& prefix) {
    std::string pattern = parent + "/" + prefix + "XXXXXX";
    // mkdtemp replaces the X's inside the pattern's own buffer, so the pattern then holds the new
    // folder's path.
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
}

std::string CurrentFolder() {
    std::string buffer(4096, '\0');
    // ERANGE means the buffer is too small, so it doubles from 4096 to 8192 and so on; other
    // errors end the search.
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return "/";
        }
        buffer.resize(buffer.size() * 2);
    }
    // Going through c_str ends the text at the first zero byte and drops the unused rest of the
    // buffer.
    return buffer.c_str();
}

std::vector<std::string> ListFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code error;
    // The error code form keeps iteration from throwing on a read error; names gathered before one
    // are still returned. Their order is unspecified.
    for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    return names;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // "/a/b" gives "/a", while "/a" gives "/", where the cut would leave an empty string.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string AbsolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/' ? path : CurrentFolder() + "/" + path;
}

namespace {

// The kernel's rule for protected links: a link in a sticky folder that everyone may write
// in (/tmp) is followed only when it belongs to the follower or to the folder's owner, so
// another user cannot plant one there that leads elsewhere.
bool MayFollowLink(const std::string& link, const struct stat& linkInfo) {
    struct stat folder {};
    // linkInfo must come from lstat, so that this is the owner of the link and not of its target.
    if (linkInfo.st_uid == geteuid()) {
        return true;
    }
    if (stat(FolderOf(link).c_str(), &folder) != 0) {
        return false;
    }
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    // Both bits must be set for the rule to apply: 01777 matches, 0777 and 01755 do not.
    return (folder.st_mode & kShared) != kShared || folder.st_uid == linkInfo.st_uid;
}

}  // namespace

LinkEnd FollowLinks(const std::string& path) {
    constexpr int kMaxLinks = 40;  // the kernel's own bound on a chain
    std::string current = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat info {};
        // A name that does not exist ends the chain as well: it is the file that a write would
        // create.
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return {current, {}};
        }
        if (!MayFollowLink(current, info)) {
            return {{}, kForeignLinkText};
        }
        std::string target(PATH_MAX, '\0');
        ssize_t length = readlink(current.c_str(), target.data(), target.size());
        if (length <= 0) {
            return {current, {}};
        }
        target.resize(static_cast<size_t>(length));
        // A relative target counts from the link's folder, not the current one: "/a/link" pointing
        // to "../b" becomes "/a/../b".
        current = target[0] == '/' ? target : FolderOf(current) + "/" + target;
    }
    return {{}, ErrnoText(ELOOP)};
}

bool SameFile(const std::string& a, const std::string& b) {
    const auto first = FileIdentity(a);
    // The check of first matters: two missing paths both give an empty optional, and those would
    // compare equal.
    return first && first == FileIdentity(b);
}

std::optional<std::pair<uint64_t, uint64_t>> FileIdentity(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    // Inode numbers are unique only within one device, so both are needed. Hard links to one file
    // share the pair.
    return std::make_pair(static_cast<uint64_t>(status.st_dev),
                          static_cast<uint64_t>(status.st_ino));
}

std::string ErrnoText(int error) {
    char buffer[256];
    // The returned text need not lie in the buffer, so the return value is what gets copied.
    std::string text = strerror_r(error, buffer, sizeof buffer);  // the GNU form returns the text
    // It follows a colon inside a sentence: "Permission denied" -> "permission denied"; an
    // all-capital word stays as it is.
    if (text.size() > 1 && text[0] >= 'A' && text[0] <= 'Z' &&
        !(text[1] >= 'A' && text[1] <= 'Z')) {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
}

}  // namespace scalindo::platform
