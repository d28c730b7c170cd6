/*
 * Walks a folder tree depth first and hands what it finds to the caller's callbacks. WalkTree
 * opens the top folder and passes the descriptor to Walk, where Folder lists the names, Entry
 * sorts each one by type, and SubFolder opens a folder and calls Folder again. Entries are looked
 * up relative to the open descriptor of their folder; the path texts are built only for the
 * callbacks. The set of folders now being walked is shared by all levels and stops a followed link
 * from looping.
 */
#include "platform/TreeWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <utility>
#include <vector>

namespace scalindo::platform {
namespace {

using FolderId = std::pair<dev_t, ino_t>;

// State of one walk. It keeps a reference to the callbacks, so they must outlive it; WalkTree uses
// it as a temporary within a single call.
class Walk {
public:
    Walk(bool followLinks, const TreeWalkCalls& calls) : followLinks_(followLinks), calls_(calls) {}

    // `fd` is the open folder `path`; closes it.
    void Folder(int fd, const std::string& path) {
        struct stat info {};
        FolderId id{};
        if (fstat(fd, &info) == 0) {
            id = {info.st_dev, info.st_ino};
        }
        // Device and inode identify a folder whatever path led to it, which is what lets SubFolder
        // recognise one it is already in.
        inside_.insert(id);
        // A top of "/" gives "/name" rather than "//name".
        std::string prefix = !path.empty() && path.back() == '/' ? path : path + "/";
        // The names are collected before the first callback runs. `fd` stays open through the loop
        // because Entry and SubFolder resolve names against it, so each level of depth holds one
        // descriptor.
        for (const auto& name : ListOpenFolder(fd)) {
            Entry(fd, name, prefix + name);
        }
        // Only folders on the current branch stay in the set. A folder reached by two separate
        // links is therefore walked twice; just a return to one that is still open is refused.
        inside_.erase(id);
        close(fd);
    }

private:
    void Entry(int folder, const std::string& name, const std::string& path) {
        struct stat info {};
        // Looks at the entry itself, so that a link shows up as a link and not as its target.
        if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            return;  // gone meanwhile
        }
        bool isLink = S_ISLNK(info.st_mode);
        if (isLink) {
            // Starts zeroed: when the target cannot be reached, the mode is neither a folder nor a
            // plain file, and the test further down drops the link.
            struct stat reached {};
            bool toFolder =
                fstatat(folder, name.c_str(), &reached, 0) == 0 && S_ISDIR(reached.st_mode);
            if (!followLinks_) {
                if (calls_.link) {
                    calls_.link(path, toFolder);
                }
                return;
            }
            // From here on a followed link is treated as what it leads to, while `path` keeps the
            // link's own name.
            info = reached;
            if (!toFolder && !S_ISREG(reached.st_mode)) {
                return;  // dangling, or a device or a pipe
            }
        }
        // Devices, pipes and sockets match neither branch and pass without a callback.
        if (S_ISREG(info.st_mode)) {
            if (calls_.file) {
                calls_.file(path);
            }
        } else if (S_ISDIR(info.st_mode)) {
            SubFolder(folder, name, path, isLink);
        }
    }

    void SubFolder(int folder, const std::string& name, const std::string& path, bool viaLink) {
        // Asked before the folder is opened, so a refused folder costs no descriptor and is not
        // reported as unreadable.
        if (calls_.enterFolder && !calls_.enterFolder(path)) {
            return;
        }
        // Entry saw a real folder unless `viaLink` is set. If a link has taken its place since
        // then, O_NOFOLLOW makes the open fail instead of leading the walk elsewhere.
        int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (viaLink ? 0 : O_NOFOLLOW);
        int fd = openat(folder, name.c_str(), flags);
        struct stat info {};
        // Saved at once, since later calls may overwrite errno.
        int error = fd < 0 ? errno : 0;
        // With links followed, "a/b/up" leading to "a" opens well, but the device and inode of "a"
        // are already in the set, so it is reported and not entered.
        if (fd >= 0 && fstat(fd, &info) == 0 && inside_.count({info.st_dev, info.st_ino}) > 0) {
            error = ELOOP;  // a link back up the tree
            close(fd);
        }
        if (error != 0) {
            if (calls_.unreadable) {
                calls_.unreadable(path, error);
            }
            return;
        }
        // Folder now owns `fd` and closes it.
        Folder(fd, path);
    }

    bool followLinks_;
    const TreeWalkCalls& calls_;
    std::set<FolderId> inside_;  // the folders the walk is in now, top first
};

}  // namespace

std::vector<std::string> ListOpenFolder(int fd) {
    std::vector<std::string> names;
    // closedir closes the descriptor that its stream was made from. The stream gets a duplicate so
    // that the caller's `fd` survives for later openat calls.
    int listing = dup(fd);
    DIR* folder = listing >= 0 ? fdopendir(listing) : nullptr;
    if (folder == nullptr) {
        // A failed fdopendir does not take the descriptor over, so it is closed here.
        if (listing >= 0) {
            close(listing);
        }
        return names;
    }
    rewinddir(folder);  // a duplicate shares its position with `fd`
    while (const dirent* entry = readdir(folder)) {
        // Copied, because the next readdir may overwrite the entry.
        std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(std::move(name));
        }
    }
    closedir(folder);
    return names;
}

int WalkTree(const std::string& top, bool followLinks, const TreeWalkCalls& calls) {
    int fd = open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    Walk(followLinks, calls).Folder(fd, top);
    return 0;
}

}  // namespace scalindo::platform
