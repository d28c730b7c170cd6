// Naming of outputs: an input's output path under the record's format and folder options.
#pragma once

#include <string>

#include "engine/record/ProjectConfig.h"
#include "platform/PathNames.h"

namespace scalindo {

// The output path of an input under the record's format and folder options. With the format
// option on, the extension is the table's entry at nFormat (appended to a name without one);
// a record whose nFormat is not in the table throws std::invalid_argument, so that no output
// is ever named from anything but the table. Front ends refuse such records when loading them.
std::string MakeOutputPath(const std::string& inputPath, const ProjectConfig& config);
}  // namespace scalindo
