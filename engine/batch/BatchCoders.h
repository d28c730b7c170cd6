// The ImageMagick coders one batch needs, opened before its workers start (MagickPreload.h).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/record/ProjectConfig.h"

namespace scalindo {

// The decoders the content of `files` calls for (each sniffed, as its conversion will) and
// the writers of `outputPaths`' extensions.
std::set<std::string> BatchCoders(const PathList& files,
                                  const std::vector<std::string>& outputPaths);

}  // namespace scalindo
