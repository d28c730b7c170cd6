// The words both front ends use for what a conversion wrote: the tool's lines, its report and
// the window's details name the same files the same way.
#pragma once

#include <string>

#include "engine/batch/ConvertFile.h"

namespace scalindo {

// The conversion wrote frame files ("name-0.ext", ...) rather than its output's own name.
// Never-larger kept the input's own bytes.
inline constexpr char kKeptInputBytesText[] = "the input's own bytes: a new encoding was larger";

bool WrittenAsFrames(const ConvertResult& result);
// The frame files written: "out/a-0.jpg … out/a-5.jpg (6 frames)".
std::string FramesText(const ConvertResult& result);
// What a line names as written: the frame files, or else the output.
std::string OutputsText(const ConvertResult& result);
// The note on an output that a later file of the batch wrote over.
std::string ReplacedText(const std::string& laterInput);
// The summary's count of such outputs: "1 replaced by a later file of the batch".
std::string ReplacedCountText(size_t count);

}  // namespace scalindo
