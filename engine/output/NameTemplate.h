// Output names from a template: "{name}" is the input's own name (the default, which names
// outputs exactly as before templates existed); "{name}-{width}" or "thumbs/{name}" name them
// from what is known of the input and the output. "/" makes folders inside the output
// folder, never outside it.
//
// Tokens: {name} {ext} (the input's name without and its extension without the dot),
// {width} {height} (the output's size), {date} or {date:FORMAT} (EXIF DateTimeOriginal, else
// the file's time; strftime fields, "%Y-%m-%d" by default), {counter} or {counter:N} (the
// input's place in the list from 1, N digits at least), {folder} (the input's folder's name),
// {output} (the output's label, else its number).
#pragma once

#include <cstdint>
#include <string>

#include "engine/record/Geometry.h"
#include "platform/Status.h"

namespace scalindo {

// What a template may name.
struct NameFacts {
    std::string inputPath;
    Size size;             // the output's size; 0 x 0 when not known
    std::string exifDate;  // "YYYY:MM:DD HH:MM:SS" as EXIF writes it; "" when none
    int64_t fileTime = 0;  // the input's modification time, seconds since 1970
    size_t counter = 0;    // the input's place in the list, from 1
    std::string label;     // the output's label, or its number
};

// Ok when the template can name files: known tokens, closed braces, no absolute name, no ".."
// or empty folder, no control characters; else the reason.
Status CheckNameTemplate(const std::string& text);

// True when the template names the output's size or the picture's date, which are known only
// once the input was read.
bool TemplateNeedsPicture(const std::string& text);

// The output path for `planned` (MakeOutputPath's) under the template: its folder and
// extension stay, the name becomes the expansion. The default template gives `planned`.
Status PathFromTemplate(const std::string& planned, const std::string& text, const NameFacts& facts,
                        std::string& path);

}  // namespace scalindo
