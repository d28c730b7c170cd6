// The batch runner's one-file conversion, for tests that drive it without a batch.
#pragma once

#include <string>

#include "engine/batch/ConvertFile.h"
#include "engine/output/OutputPath.h"

namespace scalindo::test {

// ConvertFile onto the record's own output name, replacing what is there (the rule a Yes to
// the overwrite question, or questions off, gives).
inline ConvertResult ConvertOne(const std::string& input, const ProjectConfig& config,
                                const ConvertOptions& options = ConvertOptions()) {
    return ConvertFile(input, MakeOutputPath(input, config), config, ExistsRule::Replace, options);
}

}  // namespace scalindo::test
