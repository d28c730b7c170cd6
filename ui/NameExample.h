// The live example under an output's name template: what the first listed file would be
// called inside the output folder, by the engine's own template rules.
#pragma once

#include <QString>
#include <string>

#include "engine/record/OutputRecipe.h"

namespace scalindo::ui {

// `shown`: "thumbs/photo.webp" for the recipe's template and `path` (empty: an example name);
// or false, and why the template is refused. The example does not read the picture: its
// size is the rule's own box, its date the file's time.
bool NameExample(const std::string& path, const OutputRecipe& recipe, QString& shown);

}  // namespace scalindo::ui
