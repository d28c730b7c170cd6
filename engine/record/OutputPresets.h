// Named outputs to pick from: the shipped ones and the user's own (kept with the stored
// options). Picking one adds its recipe as a further output of the batch.
#pragma once

#include <string>
#include <vector>

#include "engine/record/OutputRecipe.h"

namespace scalindo {

struct OutputPreset {
    std::string name;  // as shown and as --preset takes it
    OutputRecipe recipe;
};

// "Web 1920", "Email 1280", "Thumbnail 256 square", "Feed 1080 × 1350", "4K 3840".
const std::vector<OutputPreset>& ShippedPresets();

// The preset called `name` among the user's and then the shipped ones: letter case, spaces
// and "x" for "×" do not matter. Null when there is none.
const OutputPreset* FindPreset(const std::string& name, const std::vector<OutputPreset>& own);

}  // namespace scalindo
