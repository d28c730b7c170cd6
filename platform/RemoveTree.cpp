// Removing a folder tree through open folder descriptors: every entry is reached from the
// folder that was opened, never through its path again, so a folder swapped for a link while
// the tree is being removed loses only the link, never the files the link leads to.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/TreeWalk.h"

namespace scalindo::platform {
namespace {

// Removes the entry `name` of the open folder `parent`: a folder with everything in it,
// anything else (a link too) by its name alone.
void RemoveEntryAt(int parent, const std::string& name) {
    int fd = openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // No folder (a file, a link) or one that cannot be opened: try it as either.
        if (unlinkat(parent, name.c_str(), 0) != 0) {
            unlinkat(parent, name.c_str(), AT_REMOVEDIR);
        }
        return;
    }
    // The names are read first: removing entries while reading a folder may skip some.
    for (const auto& entry : ListOpenFolder(fd)) {
        RemoveEntryAt(fd, entry);
    }
    close(fd);
    unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

}  // namespace

void RemoveTree(const std::string& path) {
    std::string name = FileNameOf(path);
    if (name.empty() || name == "." || name == "..") {
        return;  // "dir/" or "..": no entry of a folder to remove
    }
    int parent = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) {
        return;
    }
    RemoveEntryAt(parent, name);
    close(parent);
}

}  // namespace scalindo::platform
