// What names a run in its report, and the fingerprint of the options that decide what an
// output holds: two runs with one fingerprint write the same output from the same input.
#pragma once

#include <vector>

#include "engine/record/OutputPlan.h"

#include <string>

#include "cli/RunReport.h"
#include "engine/record/ConvertOptions.h"
#include "engine/record/ProjectConfig.h"

namespace scalindo::cli {

// 16 hexadecimal digits over the format, the resize options, keep-time and the picture
// options; the output folder and the rule for existing files are left out (they decide where
// and whether, not what).
std::string OptionsFingerprint(const ProjectConfig& config, const ConvertOptions& picture);
// The fingerprint of a batch's outputs: the one output's, or one of all of them together.
std::string OutputsFingerprint(const std::vector<OutputPlan>& outputs);

// The first line of this run's part of the report: now, this host, this process.
RunHeader DescribeRun(const std::string& fingerprint, const std::string& task);

}  // namespace scalindo::cli
