// The file-system services the program needs, in POSIX terms. Paths are UTF-8 byte strings.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Status.h"

namespace scalindo::platform {

using scalindo::Status;

// What keep-time copies from an input onto its output: the last-modification and last-access
// times at full precision, and whether the file is read-only (the owner cannot write it).
struct FileStatus {
    timespec modified{};
    timespec accessed{};
    mode_t mode = 0;
    off_t size = 0;
    bool readOnly = false;
};

std::optional<FileStatus> ReadFileStatus(const std::string& path);
// Gives `path` the times and the read-only state of `status`; an error when the path does not
// exist or a step fails. A read-only status removes every write permission bit.
Status ApplyFileStatus(const FileStatus& status, const std::string& path);

// Writes `bytes` as the whole file `path` (made when missing); the system's reason, in
// "cannot write the output: ..." words, when a step fails (a full disk, a failing device).
Status WriteWholeFile(const std::string& path, const std::string& bytes);

// A file, folder or link (even a dangling one) of that name exists.
bool PathExists(const std::string& path);
bool IsDirectory(const std::string& path);
// Creates the folder and every missing parent; ok when the folder exists afterwards.
Status MakeDirectories(const std::string& path);

// The folder for private temporary files: $TMPDIR when it is a plain absolute path, else /tmp.
std::string TempRoot();
// Makes a new folder "<parent>/<prefix>XXXXXX" (six random letters and digits) that only the
// user can enter; its path, or empty with errno set when it cannot be made.
std::string MakeTempFolder(const std::string& parent, const std::string& prefix);
std::string HomeFolder();
std::string CurrentFolder();
// Names of the entries of a folder (no "." or ".."); empty when it cannot be read.
std::vector<std::string> ListFolder(const std::string& path);
// Removes a folder and everything in it (links are removed, never followed), each entry
// through its open folder: a folder swapped for a link meanwhile loses the link alone.
void RemoveTree(const std::string& path);
// Moves `from` onto the name `to` only while no file, folder or link has that name, in one
// step (or, where the file system cannot, without ever replacing one): 0, EEXIST when the
// name is taken, or the errno value of another failure.
int MoveWithoutReplacing(const std::string& from, const std::string& to);

// The folder part of a path: "." for a bare name, "/" for a name at the root.
std::string FolderOf(const std::string& path);
// The name after the last '/': the whole path when there is none.
std::string FileNameOf(const std::string& path);
// `path` from the current folder when it is relative; unchanged ("." and ".." kept) otherwise.
std::string AbsolutePath(const std::string& path);
struct LinkEnd {
    std::string path;  // where a write lands; empty when the chain may not be followed
    // Why not: a link another user planted in a shared folder (the kernel's protected-links
    // rule would not follow it), or the text of ELOOP.
    std::string refusal;
};
// The path a write to `path` reaches: a symbolic link at that name, or a chain of them, is
// followed to its end, which need not exist yet (a dangling link names the file to make).
// `path` itself when it is no link. A link is followed only where the kernel's rule for
// protected links would: it belongs to this user or to its folder's owner, or its folder is
// not sticky and writable by everyone. Refused too: a chain that never ends.
LinkEnd FollowLinks(const std::string& path);
// Both paths name the same existing file or folder (links followed).
bool SameFile(const std::string& a, const std::string& b);
// What tells one existing file from another (device and inode, links followed); none when
// `path` names nothing.
std::optional<std::pair<uint64_t, uint64_t>> FileIdentity(const std::string& path);
// A system error as it reads inside a sentence, after a colon: "permission denied", "no space
// left on device". The one wording of errno texts.
std::string ErrnoText(int error);

}  // namespace scalindo::platform
