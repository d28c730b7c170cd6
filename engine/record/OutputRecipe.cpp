/*
 * Moves the per-output fields between a full record and an OutputShape, and expands a batch into
 * one record and option set per output. ShapeOf and WithShape mirror each other: a field added to
 * OutputShape has to be copied in both, or it is lost on the way.
 */
#include "engine/record/OutputRecipe.h"

#include "engine/record/OutputFormats.h"
#include "engine/record/OutputPlan.h"
#include "engine/record/ProjectConfig.h"

namespace scalindo {

OutputShape ShapeOf(const ProjectConfig& config) {
    OutputShape shape;
    shape.bChangeFormat = config.bChangeFormat;
    shape.nFormat = config.nFormat;
    shape.bResize = config.bResize;
    shape.nResizeMode = config.nResizeMode;
    shape.nWidth = config.nWidth;
    shape.nHeight = config.nHeight;
    shape.bMatchLongSides = config.bMatchLongSides;
    shape.bKeepAspect = config.bKeepAspect;
    shape.bNoEnlarge = config.bNoEnlarge;
    shape.fScale = config.fScale;
    return shape;
}

ProjectConfig WithShape(ProjectConfig config, const OutputShape& shape) {
    config.bChangeFormat = shape.bChangeFormat;
    config.nFormat = shape.nFormat;
    config.bResize = shape.bResize;
    config.nResizeMode = shape.nResizeMode;
    config.nWidth = shape.nWidth;
    config.nHeight = shape.nHeight;
    config.bMatchLongSides = shape.bMatchLongSides;
    config.bKeepAspect = shape.bKeepAspect;
    config.bNoEnlarge = shape.bNoEnlarge;
    config.fScale = shape.fScale;
    const auto& entries = OutputFormats().entries;
    // An index outside the table leaves outFormat as the passed record had it; FindOutputFormat
    // returns null for such an index.
    if (config.nFormat >= 0 && static_cast<size_t>(config.nFormat) < entries.size()) {
        config.outFormat = entries[static_cast<size_t>(config.nFormat)];
    }
    return config;
}

OutputRecipe FirstOutput(const ProjectConfig& config, const ConvertOptions& picture) {
    return {ShapeOf(config), picture};
}

std::vector<OutputPlan> OutputPlans(const ProjectConfig& config, const ConvertOptions& first,
                                    const std::vector<OutputRecipe>& more) {
    // The first output takes the record as it is, without WithShape, so its outFormat is not
    // refreshed. Two further recipes give three plans, and kMaxOutputs is not applied here.
    std::vector<OutputPlan> plans{{config, first}};
    for (const OutputRecipe& recipe : more) {
        plans.push_back({WithShape(config, recipe.shape), recipe.picture});
    }
    return plans;
}

}  // namespace scalindo
