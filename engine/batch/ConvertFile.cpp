#include "engine/batch/ConvertFile.h"

#include <chrono>
#include <cstdio>
#include <exception>

#include "engine/output/OutputPath.h"
#include "engine/output/StagedOutput.h"
#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "engine/picture/PicturePipeline.h"
#include "engine/picture/ScaledJpegRead.h"
#include "engine/picture/TargetLimits.h"
#include "platform/FileSystem.h"

namespace scalindo {
std::vector<std::string> ConvertArguments(const std::string& input, const TargetSize& target,
                                          const std::string& output) {
    std::vector<std::string> arguments = {"convert", input};
    if (target.resize) {
        arguments.push_back("-resize");
        arguments.push_back(SizeText(target.size, "!%dx%d"));
    }
    arguments.push_back(output);
    return arguments;
}

std::vector<std::string> ConvertArguments(const ConvertPlan& plan) {
    return StepsCommand(plan.steps, plan.inputPath, plan.outputPath);
}

namespace {

// Every frame's target within what the program makes, checked before anything is decoded.
Status CheckFrameTargets(const Image* pinged, const PictureSteps& steps) {
    size_t n = 0;
    for (const Image* frame = pinged; frame != nullptr; frame = GetNextImageInList(frame), ++n) {
        const FrameStep& step = steps.Frame(n);
        Size stored{static_cast<int32_t>(frame->columns), static_cast<int32_t>(frame->rows)};
        if (steps.coalesce && pinged->page.width > 0 && pinged->page.height > 0) {
            stored = {static_cast<int32_t>(pinged->page.width),
                      static_cast<int32_t>(pinged->page.height)};
        }
        Size upright = SwapsSides(step.orientation) ? Size{stored.cy, stored.cx} : stored;
        if (Status checked = CheckTargetSize(upright, step.target.size); !checked.ok()) {
            return checked;
        }
    }
    return Status::Ok();
}

// Planning and writing read the one open input: what the ping saw is what gets converted, and
// a file swapped under its name in between cannot matter.
// `targets` says whether the sizes planned may be made (the picture itself was readable).
Status PlanFromInput(const InputFile& input, const ProjectConfig& config, ConvertPlan& plan,
                     const ConvertOptions& options, Status* targets) {
    OpenReport report;
    ImagePtr image = OpenImage(input, OpenRequest{OpenMode::Ping, 0, 0}, &report);
    if (!image) {
        return Status::Error(report.reason);
    }
    plan.inputPath = input.path();
    plan.outputPath = MakeOutputPath(input.path(), config);
    plan.steps = DecideSteps(image.get(), config, options, PathExtension(plan.outputPath));
    const FrameStep& first = plan.steps.frames.front();
    Size stored{static_cast<int32_t>(image->columns), static_cast<int32_t>(image->rows)};
    plan.original = SwapsSides(first.orientation) ? Size{stored.cy, stored.cx} : stored;
    plan.target = first.target;
    *targets = CheckFrameTargets(image.get(), plan.steps);
    return Status::Ok();
}

// The final paths a commit wrote, and those it left alone because they existed.
struct CommittedFiles {
    std::vector<std::string> written;
    std::vector<std::string> kept;
};

// `report` tells which decoder read the input and whether it found damage.
Status WriteFromInput(const InputFile& input, const ConvertPlan& plan, bool keepExisting,
                      CommittedFiles* files, OpenReport& report) {
    StagedOutput output(plan.outputPath);
    if (!output.status().ok()) {
        return output.status();
    }
    Size hint = plan.steps.decodeHint;
    OpenRequest request{OpenMode::Read, 0, 0};
    if (hint.cx > 0) {
        request.hintWidth = static_cast<size_t>(hint.cx);
        request.hintHeight = static_cast<size_t>(hint.cy);
    }
    // The common JPEG made smaller comes already sized; ImageMagick reads the rest.
    ImagePtr images = ReadScaledJpeg(input, plan.steps);
    if (images) {
        report.coder = "JPEG";
    } else {
        images = OpenImage(input, request, &report);
    }
    if (!images) {
        return Status::Error(report.reason);
    }
    // A damaged picture is converted as far as it decodes, but never over itself: what could
    // not be read would be lost for good.
    if (!report.warning.empty() && platform::SameFile(plan.outputPath, input.path())) {
        return Status::Error(report.warning +
                             "; its output would replace it, so it was kept as it was");
    }
    Status written = ApplySteps(images, plan.steps);
    if (written.ok()) {
        written = WritePicture(images.get(), plan.steps, output.magickPath());
    }
    if (!written.ok()) {
        // ImageMagick's messages name the private paths; the user knows the real ones.
        return Status::Error(NameRealFile(written.message(), output.magickPath(), plan.outputPath));
    }
    images.reset();  // the memory of a large picture goes before the next one comes
    output.KeepExistingTargets(keepExisting);
    if (Status committed = output.Commit(); !committed.ok()) {
        return committed;
    }
    files->written = output.committed();
    files->kept = output.skipped();
    return Status::Ok();
}

}  // namespace

Status PlanConversion(const std::string& inputPath, const ProjectConfig& config, ConvertPlan& plan,
                      const ConvertOptions& options) {
    Status targets;
    Status planned = PlanFromInput(InputFile(inputPath), config, plan, options, &targets);
    return planned.ok() ? targets : planned;
}

std::string ExistingOutput(const std::string& outputPath) {
    if (platform::PathExists(outputPath)) {
        return outputPath;
    }
    std::string firstFrame = FramePath(outputPath, 0);
    return platform::PathExists(firstFrame) ? firstFrame : std::string();
}

namespace {

ConvertResult ConvertUnguarded(const std::string& inputPath, const std::string& outputPath,
                               const ProjectConfig& config, ExistsRule rule,
                               const ConvertOptions& options) {
    const bool keepExisting = rule != ExistsRule::Replace;
    if (keepExisting && !ExistingOutput(outputPath).empty()) {
        return {ConvertOutcome::Skipped, outputPath, {}};
    }
    ConvertResult result;
    auto inputStatus = platform::ReadFileStatus(inputPath);
    result.outputPath = outputPath;
    InputFile input(inputPath);
    ConvertPlan plan;
    Status targets;
    if (Status planned = PlanFromInput(input, config, plan, options, &targets); !planned.ok()) {
        result.outcome = ConvertOutcome::NotAnImage;
        result.reason = planned.message();
        return result;
    }
    if (!targets.ok()) {
        result.outcome = ConvertOutcome::Failed;
        result.reason = targets.message();
        return result;
    }
    plan.outputPath = outputPath;
    CommittedFiles files;
    OpenReport report;
    Status written = WriteFromInput(input, plan, keepExisting, &files, report);
    result.coder = report.coder;
    if (!written.ok()) {
        result.outcome = ConvertOutcome::Failed;
        result.reason = written.message();
        return result;
    }
    // Every output file existed and the rule kept them all.
    result.outcome = files.written.empty() ? ConvertOutcome::Skipped : ConvertOutcome::Converted;
    if (result.outcome == ConvertOutcome::Converted) {
        result.warning = report.warning;  // a damaged input shows only in what was written
        result.written = files.written;
    }
    // Only what this conversion wrote takes the input's times: a kept file is not touched.
    // Without the input's status there is nothing valid to copy: leave the output as written.
    if (config.bKeepTime && inputStatus) {
        for (const auto& path : files.written) {
            if (Status kept = platform::ApplyFileStatus(*inputStatus, path); !kept.ok()) {
                result.warning += (result.warning.empty() ? "" : "; ") + kept.message();
            }
        }
    }
    return result;
}

}  // namespace

ConvertResult ConvertFile(const std::string& inputPath, const std::string& outputPath,
                          const ProjectConfig& config, ExistsRule rule,
                          const ConvertOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    ConvertResult result;
    try {
        result = ConvertUnguarded(inputPath, outputPath, config, rule, options);
    } catch (const std::exception& error) {
        result = {ConvertOutcome::Failed, outputPath,
                  std::string("unexpected error: ") + error.what()};
    } catch (...) {
        result = {ConvertOutcome::Failed, outputPath, "unexpected error"};
    }
    result.milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count();
    return result;
}

}  // namespace scalindo
