// The record and the picture options each output of a batch converts with.
#pragma once

#include <vector>

#include "engine/record/OutputRecipe.h"
#include "engine/record/ProjectConfig.h"

namespace scalindo {

// The record and options each output of a batch converts with, the first output first.
struct OutputPlan {
    ProjectConfig config;
    ConvertOptions picture;
};
std::vector<OutputPlan> OutputPlans(const ProjectConfig& config, const ConvertOptions& first,
                                    const std::vector<OutputRecipe>& more);

}  // namespace scalindo
