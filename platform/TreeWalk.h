// Walking a folder tree the way `find -P` does: a symbolic link met inside the tree is
// reported, not followed, unless the caller asks for links to be followed (`find -L`). Every
// folder is entered through the open folder above it, so a folder swapped for a link while
// the walk goes on is not entered either.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace scalindo::platform {

struct TreeWalkCalls {
    // A folder found inside the tree: true to enter it. Unset: every folder is entered.
    std::function<bool(const std::string& folder)> enterFolder;
    // A plain file (with links followed, also a link to one).
    std::function<void(const std::string& file)> file;
    // A link not followed; `toFolder` when it leads to a folder. Unset: links pass unseen.
    std::function<void(const std::string& link, bool toFolder)> link;
    // A folder inside the tree that could not be read, with the errno value; the walk goes
    // on. With links followed, a link back to a folder the walk is in gives ELOOP.
    std::function<void(const std::string& folder, int error)> unreadable;
};

// Walks the folder `top` (a link there is followed: the caller named it). Entries come in
// no particular order. 0, or the errno value when `top` itself cannot be read.
int WalkTree(const std::string& top, bool followLinks, const TreeWalkCalls& calls);

// The names in the open folder `fd` (no "." or ".."); `fd` stays open and is not moved on.
std::vector<std::string> ListOpenFolder(int fd);

}  // namespace scalindo::platform
