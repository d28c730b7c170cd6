// Which files count as pictures by their name, and the one walk that finds them below a folder:
// the window's loader and scalindo-batch -R take a folder's pictures through it.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/Status.h"

namespace scalindo {

// The file name ends in one of the picture types' real extensions (the patterns of "All
// Supported files" in the file-type list), compared without regard to letter case: "notes.c" or
// "x.s" are no pictures, as "a.jpe" is none.
bool IsPictureFileName(const std::string& path);

// What a walk leaves out besides what it always does.
struct FolderWalk {
    std::string leaveOut;  // a folder not entered (the output folder); "": none
    const std::atomic<bool>* cancel = nullptr;  // once set, the walk stops with what it found
    bool followLinks = false;  // links inside the folder are followed too, as find -L does
};

// What a walk passed over and says so.
struct WalkSkips {
    std::vector<std::string> unread;  // a folder that could not be read: "folder: reason"
    std::vector<std::string> links;   // a link not followed, to a folder or by a picture's name
};

// The files with a picture file name (IsPictureFileName) anywhere under `folder`, sorted by path
// (bytes), walked as find -P does: a link inside the folder may be another user's, leading to a
// picture only this user may read, so it is not followed but named in `skips` (followLinks:
// followed, and a link back up the tree is an unread folder). The program's own staging folders
// (".scalindo-XXXXXX", half-written outputs of a killed run) are never entered. A folder below
// that cannot be read is named in `skips` with its reason and the walk goes on; `skips` stays
// sorted. An error with the words to show when `folder` itself cannot be read.
Status PicturesBelow(const std::string& folder, const FolderWalk& walk,
                     std::vector<std::string>& found, WalkSkips& skips);

}  // namespace scalindo
