// The staging folders this process has made and not yet removed. A second stop signal ends
// the process at once, while workers still write: it must find every folder in flight,
// including one made a moment ago and not yet locked, and no new one may appear after it
// looked.
#pragma once

#include <functional>
#include <string>

namespace scalindo {

// Runs `make` (which makes a folder and returns its path, or "" when it could not) under the
// registry's lock and records the folder it made. Once the process is ending (see below) it
// waits for the end instead.
std::string MakeRegisteredFolder(const std::function<std::string()>& make);
// The folder is gone, or no longer this process's to remove.
void ForgetRegisteredFolder(const std::string& path);

// Removes every registered folder with what is in it, again while a worker still writing adds
// files, and keeps the lock: no folder is made or forgotten after this. Only for the last
// moment before the process ends.
void RemoveRegisteredFoldersForExit();

// Removes the tree, again while something still adds to it, until it is gone (a bounded
// number of times).
void RemoveUntilGone(const std::string& path);

}  // namespace scalindo
