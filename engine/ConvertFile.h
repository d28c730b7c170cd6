// Converting one input file with the options of a record: output naming, the overwrite rule,
// the size decision, the picture pipeline, and the input's times on the output.
// Runs on the batch worker thread; talks to the front end only through ConvertObserver.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ConvertOptions.h"
#include "engine/Geometry.h"
#include "engine/PictureSteps.h"
#include "engine/ProjectConfig.h"
#include "engine/Status.h"

namespace scalindo {

// What the front end of a batch (progress dialog, command-line tool, tests) answers. Both
// calls come from the worker thread, which waits until they return.
class ConvertObserver {
public:
    virtual ~ConvertObserver() = default;
    // A file starts: show the output path, the count and the progress.
    virtual void OnFileStarted(const std::string& outputPath, int index) = 0;
    // The output exists: ask the user and store the answer in OverwriteState() before
    // returning.
    virtual void OnAskOverwrite(const std::string& outputPath) = 0;
};

enum class ConvertOutcome {
    Converted,   // the output was written
    Skipped,     // the overwrite rule left an existing output alone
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
};

// What the conversion of one picture is to do, with the real paths.
struct ConvertPlan {
    std::string inputPath;
    std::string outputPath;
    Size original;      // the first frame, upright
    TargetSize target;  // the first frame's output size, upright
    PictureSteps steps;
};

// The argument list of the plain convert command: "convert", the input, "-resize" and "!WxH"
// when a resize is requested, and the output.
std::vector<std::string> ConvertArguments(const std::string& input, const TargetSize& target,
                                          const std::string& output);
// The convert command that makes the same file as WriteOutput does for `plan`, on the real
// paths: size hint, orientation, frames, sizes, background, colours, metadata and quality.
std::vector<std::string> ConvertArguments(const ConvertPlan& plan);
// Pings the input and decides the output size and steps; an error saying why when it is no
// picture.
Status PlanConversion(const std::string& inputPath, const ProjectConfig& config, ConvertPlan& plan,
                      const ConvertOptions& options = ConvertOptions());
// Writes the planned output (through staging, so a failure leaves any existing file alone).
Status WriteOutput(const ConvertPlan& plan);

// The existing file that an overwrite question about `outputPath` names: the output itself
// or else its first frame file "base-0.ext"; empty when neither exists.
std::string ExistingOutput(const std::string& outputPath);

ConvertResult ConvertFile(const std::string& inputPath, const ProjectConfig& config,
                          ConvertObserver& observer, int index,
                          const ConvertOptions& options = ConvertOptions());
// The conversion alone, onto an output path chosen by the caller (the batch runner): no
// notification, no question; options.keepExistingOutputs carries the caller's overwrite rule.
// With keep-time on, only the files it wrote take the input's times.
ConvertResult ConvertFileTo(const std::string& inputPath, const std::string& outputPath,
                            const ProjectConfig& config,
                            const ConvertOptions& options = ConvertOptions());

}  // namespace scalindo
