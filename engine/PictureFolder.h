// Which files count as pictures by their name, and the one walk that finds them below a folder:
// the window's loader and scalindo-batch -R take a folder's pictures through it.
#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace scalindo {

// The file name ends in one of the picture types' real extensions (the patterns of "All
// Supported files" in the file-type list), compared without regard to letter case: "notes.c" or
// "x.s" are no pictures, as "a.jpe" is none.
bool IsPictureFileName(const std::string& path);

// What a walk leaves out besides what it always does.
struct FolderWalk {
    std::string leaveOut;  // a folder not entered (the output folder); "": none
    const std::atomic<bool>* cancel = nullptr;  // once set, the walk stops with what it found
};

// The files with a picture file name (IsPictureFileName) anywhere under `folder`, sorted by path
// (bytes): plain files and links to plain files. Links to folders are not followed, and the
// program's own staging folders (".scalindo-XXXXXX", half-written outputs of a killed run) are
// never entered. A folder that cannot be read is named in `unread` with its reason
// ("folder: reason"), and the walk goes on.
std::vector<std::string> PicturesBelow(const std::string& folder, const FolderWalk& walk,
                                       std::vector<std::string>& unread);

}  // namespace scalindo
