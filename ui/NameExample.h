// The live example under an output's name template: what the first listed file would be
// called. The template's tokens are expanded here by a small stand-in until the engine's own
// expansion is there to call.
#pragma once

#include <QString>
#include <string>

#include "engine/record/OutputRecipe.h"

namespace scalindo::ui {

// What one expansion knows of the input and the output.
struct NameFields {
    std::string name;        // the input's name without its extension
    std::string ext;         // the output's extension
    std::string folder;      // the input's folder name
    std::string output;      // the output's label
    long long fileTime = 0;  // seconds since the epoch: {date} when there is no EXIF date
    int width = 0;
    int height = 0;
    int counter = 1;
};

// The name `pattern` gives, or false with `why` in words for the user: an unknown token, an
// unclosed brace, an empty result, an absolute name or one that climbs out with "..".
bool ExpandName(const std::string& pattern, const NameFields& fields, std::string& name,
                std::string& why);

// The fields of `path` (empty: an example name) for `recipe`; the sizes are the rule's own
// box, since the example does not read the picture.
NameFields ExampleFields(const std::string& path, const OutputRecipe& recipe);

// `shown`: "photo-web.jpg" for the recipe's template and the first listed file; or false, and
// why the template is refused.
bool NameExample(const std::string& path, const OutputRecipe& recipe, QString& shown);

}  // namespace scalindo::ui
