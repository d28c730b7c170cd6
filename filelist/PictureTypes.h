// Which dropped files count as pictures by their name. The rule for the pictures of a folder
// (IsPictureFileName) and the walk that applies it are the engine's.
#pragma once

#include <string>

#include "engine/PictureFolder.h"

namespace scalindo {

// The text after the last '.' of the whole path, without the dot; empty without a '.'.
std::string GetFileExtension(const std::string& path);

// The extension occurs anywhere in the lower-cased file-type list (IDS_IMAGE_FILTER; a plain
// substring search, descriptions included). Letter case does not matter.
bool HasPictureExtension(const std::string& path);

}  // namespace scalindo
