// Converting one input file with the options of a record onto the output the batch runner
// chose, under the rule it settled for existing files: the size decision, the picture pipeline,
// and the input's times on the output. Runs on a batch worker thread; never asks anything.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/picture/PictureSteps.h"
#include "engine/record/ConvertOptions.h"
#include "engine/record/ExistsRule.h"
#include "engine/record/Geometry.h"
#include "engine/record/OutputPlan.h"
#include "engine/record/ProjectConfig.h"
#include "platform/Status.h"

namespace scalindo {

enum class ConvertOutcome {
    Converted,   // the output was written
    Skipped,     // the rule for existing files left an existing output alone
    NotAnImage,  // the input cannot be read as a picture; nothing was written
    Failed,      // ImageMagick could not convert it; any existing output is unchanged
};

struct ConvertResult {
    ConvertOutcome outcome = ConvertOutcome::Failed;
    std::string outputPath;
    std::string reason;        // why, for NotAnImage and Failed
    std::string warning{};     // converted, but from a damaged input: "the picture is damaged: ..."
    std::string coder{};       // the decoder the input's content called for ("JPEG", "RAW", ...)
    int64_t milliseconds = 0;  // how long the conversion took, when the batch measured it
    std::vector<std::string> written{};  // the files written, in frame order
    int replacedBy = -1;  // the later file of the batch that wrote over this output; -1: none
    bool keptInputBytes = false;        // never-larger: the input's own bytes were smaller
    std::vector<ConvertResult> more{};  // the further outputs' results, in order
};

// A further output of the same input: where it goes and what makes it (OutputPlan.h).
struct OutputJob {
    std::string path;
    ProjectConfig config;
    ConvertOptions options;
};

// What the conversion of one picture is to do, with the real paths.
struct ConvertPlan {
    std::string inputPath;
    std::string outputPath;
    Size original;      // the first frame, upright
    TargetSize target;  // the first frame's resize, upright; a fill then cuts it to
                        // FinalSize(steps.frames.front()), the size written
    PictureSteps steps;
    // Where the program's own road makes the pixels instead of ImageMagick: that road in words
    // (PixelRoad.h), one line starting "# "; empty where the convert command's road is taken.
    std::string roadWords;
};

// The argument list of the plain convert command: "convert", the input, "-resize" and "!WxH"
// when a resize is requested, and the output.
std::vector<std::string> ConvertArguments(const std::string& input, const TargetSize& target,
                                          const std::string& output);
// The convert command that makes the same file as ConvertFile does for `plan`, on the real
// paths: size hint, orientation, frames, sizes, background, colours, metadata and quality.
std::vector<std::string> ConvertArguments(const ConvertPlan& plan);
// Pings the input and decides the output size and steps; an error saying why when it is no
// picture.
Status PlanConversion(const std::string& inputPath, const ProjectConfig& config, ConvertPlan& plan,
                      const ConvertOptions& options = ConvertOptions());

// Every output of one input planned from one ping, as ConvertFile makes them: the largest
// output (at least as large as every other on both sides) takes its own road and the others
// are made from its picture, and each plan's road words say so. One plan per output, in order,
// and whether its sizes may be made in `fits`; an error saying why when the input is no
// picture.
Status PlanOutputs(const std::string& inputPath, const std::vector<OutputPlan>& outputs,
                   std::vector<ConvertPlan>& plans, std::vector<Status>& fits);

// The existing file that an overwrite question about `outputPath` names: the output itself
// or else its first frame file "base-0.ext"; empty when neither exists.
std::string ExistingOutput(const std::string& outputPath);

// The batch runner's conversion of one file onto `outputPath`. `rule` is the rule the runner
// settled for this file: Replace writes every output file over what is there; any other rule
// keeps every file that is there (the output, or its first frame file, skips the file; a frame
// file found later stays and only the missing ones are written; when none is missing the file
// counts as skipped). Ask means no Yes was given. With keep-time on, only the files it wrote
// take the input's times. An exception that escapes the conversion fails this file only; the
// time taken is measured.
// Further outputs (`more`) are made from the same read: the input is decoded once, at the
// scale the largest of them needs, and each output is sized, turned and written from that
// picture under the same rule.
ConvertResult ConvertFile(const std::string& inputPath, const std::string& outputPath,
                          const ProjectConfig& config, ExistsRule rule,
                          const ConvertOptions& options = ConvertOptions(),
                          const std::vector<OutputJob>& more = {});

}  // namespace scalindo
