// Which files count as pictures by their name: the test used for dropped files and for the
// folders the command-line tool walks.
#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace scalindo {

// The text after the last '.' of the whole path, without the dot; empty without a '.'.
std::string GetFileExtension(const std::string& path);

// The extension occurs anywhere in the lower-cased file-type list (IDS_IMAGE_FILTER; a plain
// substring search, descriptions included). Letter case does not matter.
bool HasPictureExtension(const std::string& path);

// The file name ends in one of the picture types' real extensions (the patterns of "All
// Supported files" in the file-type list), compared without regard to letter case: "notes.c" or
// "x.s" are no pictures, as "a.jpe" is none.
bool IsPictureFileName(const std::string& path);

// The plain files with a picture file name (IsPictureFileName) anywhere under `folder`, sorted by
// path (bytes). Links inside it, to files or folders, are not followed; folders that cannot be
// read are passed over.
// Stops early, with what it found, once `cancel` is set.
std::vector<std::string> PicturesInFolder(const std::string& folder,
                                          const std::atomic<bool>* cancel = nullptr);

}  // namespace scalindo
