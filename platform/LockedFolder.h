// Temporary folders that hold a lock for as long as their run uses them, so that a later run
// can tell a folder a killed run left behind (nobody holds its lock) from one in use.
#pragma once

#include <string>

namespace scalindo::platform {

class LockedFolder {
public:
    // Makes "<parent>/<prefix>XXXXXX" (mode 0700) and locks it; !ok() with error() on failure.
    LockedFolder(const std::string& parent, const std::string& prefix);
    // Lets go of the lock; the folder itself stays (remove it first).
    ~LockedFolder();
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    int error() const { return error_; }  // the errno value when !ok()
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int lockFd_ = -1;
    int error_ = 0;
};

// `name` is `prefix` followed by exactly six letters or digits: a name LockedFolder makes.
bool IsLockedFolderName(const std::string& name, const std::string& prefix);

// Removes what killed runs left in `parent`: folders (never links or files) named as
// LockedFolder names them with `prefix`, owned by this user, whose lock nobody holds.
// Returns how many were removed.
int RemoveStaleLockedFolders(const std::string& parent, const std::string& prefix);

}  // namespace scalindo::platform
