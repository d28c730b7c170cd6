/*
 * Converts one picture: decides whether an existing output may be replaced, pings the input for
 * its size, computes the target size and runs ImageMagick's convert command into a staged output
 * that is committed only on success. ConvertFile announces the file and settles the overwrite
 * question, then passes the path to ConvertFileTo, which plans, writes and finally copies the
 * input's times. Overwrite answers live in the shared OverwriteState(), so a to-all answer also
 * decides later files. Failures come back as an outcome with a reason text.
 */
#include "engine/ConvertFile.h"

#include <climits>
#include <cstdio>

#include "engine/Magick.h"
#include "engine/OutputPath.h"
#include "engine/Overwrite.h"
#include "engine/StagedOutput.h"

namespace scalindo {
namespace {

std::string SizeText(Size size, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format, size.cx, size.cy);
    return text;
}

// The output exists and the user's answers say to leave it alone.
bool SkipExistingOutput(const std::string& outputPath, const ProjectConfig& config,
                        ConvertObserver& observer) {
    // With asking turned off an existing output is no reason to skip, so the conversion goes on
    // and replaces it.
    if (!config.bAskOverwrite || !platform::PathExists(outputPath)) {
        return false;
    }
    auto& state = OverwriteState();
    if (state == OverwriteNoToAll) {
        return true;
    }
    if (state == OverwriteYesToAll) {
        return false;
    }
    observer.OnAskOverwrite(outputPath);
    // The observer stores its answer before it returns, and state refers to that shared value, so
    // it must be read again here. A plain No skips this file only: the next existing output is
    // asked about again.
    int32_t answer = state;
    return answer == OverwriteNo || answer == OverwriteCancel || answer == OverwriteNoToAll;
}

// The decoder of a large JPEG can skip most of its work when told the size needed; twice the
// target keeps the result as sharp as a full decode.
void AddSizeHint(ImageInfo* info, const ConvertPlan& plan) {
    Size target = plan.target.size;
    if (!plan.target.resize || target.cx <= 0 || target.cy <= 0) {
        return;
    }
    // The hint must not exceed the original. From 6000x4000 to 1500x1000 the hint is 3000x2000; to
    // 4000x2667 there is none, as 8000 > 6000. The 64-bit products cannot overflow, and past this
    // test the doubled sides fit in 32 bits.
    if (int64_t{target.cx} * 2 > plan.original.cx || int64_t{target.cy} * 2 > plan.original.cy) {
        return;
    }
    Size hint{target.cx * 2, target.cy * 2};
    SetImageOption(info, "jpeg:size", SizeText(hint, "%dx%d").c_str());
}

}  // namespace

std::vector<std::string> ConvertArguments(const std::string& input, const TargetSize& target,
                                          const std::string& output) {
    std::vector<std::string> arguments = {"convert", input};
    if (target.resize) {
        arguments.push_back("-resize");
        // The "!" makes ImageMagick take width and height exactly, without fitting the picture
        // into them by its aspect ratio.
        arguments.push_back(SizeText(target.size, "!%dx%d"));
    }
    arguments.push_back(output);
    return arguments;
}

bool PlanConversion(const std::string& inputPath, const ProjectConfig& config, ConvertPlan& plan,
                    std::string* reason) {
    // A ping reads the picture's attributes without decoding its pixels, which is enough for the
    // size decision.
    ImagePtr image = OpenImage(inputPath, OpenMode::Ping, reason);
    if (!image) {
        return false;
    }
    plan.inputPath = inputPath;
    plan.outputPath = MakeOutputPath(inputPath, config);
    plan.original = {static_cast<int32_t>(image->columns), static_cast<int32_t>(image->rows)};
    plan.target = ComputeTargetSize(plan.original, config);
    return true;
}

bool WriteOutput(const ConvertPlan& plan, std::string* reason) {
    SafeName input(plan.inputPath, PathExtension(plan.inputPath));
    if (!input.ok()) {
        *reason = "cannot reach the input file";
        return false;
    }
    StagedOutput output(plan.outputPath);
    if (!output.ok()) {
        *reason = output.error();
        return false;
    }
    ImageInfoPtr info = NewImageInfo();
    AddSizeHint(info.get(), plan);
    auto arguments = ConvertArguments(input.path(), plan.target, output.magickPath());
    bool converted = RunConvertCommand(arguments, info.get(), reason);
    // ImageMagick's messages name the private paths; the user knows the real ones.
    *reason = NameRealFile(*reason, input.path(), plan.inputPath);
    *reason = NameRealFile(*reason, output.magickPath(), plan.outputPath);
    if (!converted) {
        if (reason->empty()) {
            *reason = "ImageMagick could not convert the file";
        }
        return false;
    }
    // Only a successful conversion gets this far; every earlier return leaves the staged output
    // uncommitted.
    return output.Commit(reason);
}

ConvertResult ConvertFile(const std::string& inputPath, const ProjectConfig& config,
                          ConvertObserver& observer, int index) {
    std::string outputPath = MakeOutputPath(inputPath, config);
    observer.OnFileStarted(outputPath, index);
    if (SkipExistingOutput(outputPath, config, observer)) {
        return {ConvertOutcome::Skipped, outputPath, {}};
    }
    return ConvertFileTo(inputPath, outputPath, config);
}

ConvertResult ConvertFileTo(const std::string& inputPath, const std::string& outputPath,
                            const ProjectConfig& config) {
    ConvertResult result;
    // Read before anything is written: if the output path is the input itself, the original times
    // would be gone afterwards.
    auto inputStatus = platform::ReadFileStatus(inputPath);
    result.outputPath = outputPath;
    ConvertPlan plan;
    if (!PlanConversion(inputPath, config, plan, &result.reason)) {
        result.outcome = ConvertOutcome::NotAnImage;
        return result;
    }
    // PlanConversion filled in the path derived from the record; the caller's choice takes
    // precedence.
    plan.outputPath = outputPath;
    if (!WriteOutput(plan, &result.reason)) {
        result.outcome = ConvertOutcome::Failed;
        return result;
    }
    // A successful conversion may still have left a message in the reason, which is meant for
    // failures.
    result.reason.clear();
    result.outcome = ConvertOutcome::Converted;
    // Without the input's status there is nothing valid to copy: leave the output as written.
    if (config.bKeepTime && inputStatus) {
        CopyFileStatus(*inputStatus, result.outputPath);
    }
    return result;
}

void CopyFileStatus(const platform::FileStatus& status, const std::string& outputPath) {
    if (platform::ApplyFileStatus(status, outputPath)) {
        return;
    }
    // A picture with several frames may be written as numbered files instead of the one output
    // path. They are numbered from 0 without gaps, so the first one that cannot be updated ends
    // the loop.
    for (int n = 0; n < INT_MAX; ++n) {
        if (!platform::ApplyFileStatus(status, FramePath(outputPath, n))) {
            return;
        }
    }
}

}  // namespace scalindo
