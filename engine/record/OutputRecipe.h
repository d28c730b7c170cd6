// One output of a batch. The record and its stored options make the first output, exactly as
// before there were more; each further output is a recipe: the record's fields that shape an
// output (format and size rule) and the picture options. The folder, the times and the rule
// for existing files belong to the batch and are the record's for every output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/record/ConvertOptions.h"

namespace scalindo {

struct ProjectConfig;

// The record's fields that belong to one output.
struct OutputShape {
    int32_t bChangeFormat = 1;
    int32_t nFormat = 0;
    int32_t bResize = 1;
    int32_t nResizeMode = 0;  // kResizePixels
    int32_t nWidth = 640;
    int32_t nHeight = 480;
    int32_t bMatchLongSides = 0;
    int32_t bKeepAspect = 1;
    int32_t bNoEnlarge = 1;
    float fScale = 0.5f;
};

struct OutputRecipe {
    OutputShape shape;
    ConvertOptions picture;
};

// A batch makes at most this many outputs of each input.
inline constexpr size_t kMaxOutputs = 16;

OutputShape ShapeOf(const ProjectConfig& config);
// `config` with the output's fields of `shape` (the format entry refreshed from the table).
ProjectConfig WithShape(ProjectConfig config, const OutputShape& shape);

// The first output as a recipe: the record's shape and the stored picture options.
OutputRecipe FirstOutput(const ProjectConfig& config, const ConvertOptions& picture);

}  // namespace scalindo
