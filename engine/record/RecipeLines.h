// An output's options as "key=value" lines of the options block, and back. The first output
// writes its picture options under the plain keys (the record holds its shape); a further
// output or a preset writes every key, shape included, under a prefix such as "output.2.".
#pragma once

#include <string>
#include <vector>

#include "engine/record/OutputRecipe.h"

namespace scalindo {

enum class LineUse { Applied, Unknown, Unreadable };

// The lines of `recipe`, each "prefix" + key + "=" + value + "\n". `withShape` adds the
// record's output fields. The keys that older versions wrote are always written; the later
// ones only where they differ from the defaults, so a block without them keeps its bytes.
std::string RecipeLines(const std::string& prefix, const OutputRecipe& recipe, bool withShape);

// The lines of the keys later versions added, only those that differ from the defaults ("" for
// an output as older versions made it).
std::string LaterKeyLines(const std::string& prefix, const ConvertOptions& picture);

// Applies one line's key (prefix removed) and value: Unknown when the key is none of an
// output's, Unreadable when the value is none this version reads.
LineUse ApplyRecipeLine(const std::string& key, const std::string& value, OutputRecipe& recipe,
                        bool withShape);

// True when the picture options differ from the defaults of a record without a block.
bool PictureDiffersFromDefaults(const ConvertOptions& picture);

// Printable ASCII only: it stays on its line and means the same to every reader.
bool IsPlainText(const std::string& text);
// A colour a block may hold: plain, short, and one ImageMagick knows.
bool IsStorableColour(const std::string& text);

// "record", "long:N", "short:N", "fill:WxH": the size rule's stored and typed form.
std::string SizeRuleText(const SizeRule& rule);
bool ParseSizeRule(const std::string& text, SizeRule& rule);
// "centre", "north", ..., "northwest", "attention".
const char* GravityName(Gravity gravity);
bool ParseGravity(const std::string& text, Gravity& gravity);
// "auto", "4:2:0", "4:4:4".
const char* ChromaName(Chroma chroma);
bool ParseChroma(const std::string& text, Chroma& chroma);
// ImageMagick's name of a filter, lower case ("lanczos", "catrom", ...), and its reading
// (any letter case); every name, the default first.
const char* FilterName(ResizeFilter filter);
bool ParseFilter(const std::string& text, ResizeFilter& filter);
std::vector<std::string> FilterNames();

}  // namespace scalindo
