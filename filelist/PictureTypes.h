// Which dropped files count as pictures by their name. The rule for the pictures of a folder
// (IsPictureFileName) and the walk that applies it are the engine's.
#pragma once

#include <string>

#include "engine/batch/PictureFolder.h"

namespace scalindo {

// The extension occurs anywhere in the lower-cased file-type list (IDS_IMAGE_FILTER; a plain
// substring search, descriptions included). Letter case does not matter.
bool HasPictureExtension(const std::string& path);

}  // namespace scalindo
