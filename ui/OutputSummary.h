// One line that says what an output makes, as the list of outputs shows it:
// "thumb: JPG, fill 256 x 256, subject, quality 80, {name}-thumb".
#pragma once

#include <QString>

#include "engine/record/OutputRecipe.h"

namespace scalindo::ui {

// The crop placements in the order the editor offers them, with their shown names.
QString GravityText(Gravity gravity);

QString SizeSummary(const OutputRecipe& recipe);
QString OutputSummary(const OutputRecipe& recipe);

// "Outputs per file: 2"; empty for the first output alone.
QString OutputCountText(size_t outputs);

}  // namespace scalindo::ui
