#include "engine/batch/ConvertFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>

#include "engine/output/OutputPath.h"
#include "engine/output/StagedOutput.h"
#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "engine/picture/PicturePipeline.h"
#include "engine/picture/PixelRoad.h"
#include "engine/picture/ScaledRead.h"
#include "engine/picture/TargetLimits.h"
#include "platform/AsciiText.h"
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

// The one ping of the open input: what it saw is what gets converted, and a file swapped
// under its name in between cannot matter.
ImagePtr PingInput(const InputFile& input, Status* why) {
    OpenReport report;
    ImagePtr image = OpenImage(input, OpenRequest{OpenMode::Ping, 0, 0}, &report);
    if (!image) {
        *why = Status::Error(report.reason);
    }
    return image;
}

// `targets` says whether the sizes planned may be made (the picture itself was readable).
void PlanFromPing(const Image* pinged, const std::string& inputPath, const std::string& outputPath,
                  const ProjectConfig& config, const ConvertOptions& options, ConvertPlan& plan,
                  Status* targets) {
    plan.inputPath = inputPath;
    plan.outputPath = outputPath;
    plan.steps = DecideSteps(pinged, config, options, PathExtension(outputPath));
    const FrameStep& first = plan.steps.frames.front();
    Size stored{static_cast<int32_t>(pinged->columns), static_cast<int32_t>(pinged->rows)};
    plan.original = SwapsSides(first.orientation) ? Size{stored.cy, stored.cx} : stored;
    plan.target = first.target;
    *targets = CheckFrameTargets(pinged, plan.steps);
}

// The final paths a commit wrote, and those it left alone because they existed.
struct CommittedFiles {
    std::vector<std::string> written;
    std::vector<std::string> kept;
};

// The plan whose output is at least as large as every other's on both sides; none when no
// plan is.
const ConvertPlan* LargestPlan(const std::vector<const ConvertPlan*>& plans) {
    for (const ConvertPlan* candidate : plans) {
        const Size size = candidate->target.size;
        bool coversAll = true;
        for (const ConvertPlan* other : plans) {
            coversAll = coversAll && size.cx >= other->target.size.cx &&
                        size.cy >= other->target.size.cy &&
                        candidate->steps.frames.front().orientation ==
                            other->steps.frames.front().orientation;
        }
        if (coversAll) {
            return candidate;
        }
    }
    return nullptr;
}

// The read that serves every plan: the smallest decode that is large enough for each. One
// plan may take a scaled read (JPEG, WebP, PNG), which comes already sized.
ImagePtr ReadForPlans(const InputFile& input, const std::vector<const ConvertPlan*>& plans,
                      OpenReport& report) {
    // The scaled read made for the largest output serves the smaller ones too: they are
    // made smaller again from its 8-bit pixels, as a run of that output alone would be.
    if (const ConvertPlan* largest = LargestPlan(plans)) {
        if (ImagePtr images = ReadScaled(input, largest->steps)) {
            report.coder = input.content().coder;
            return images;
        }
    }
    OpenRequest request{OpenMode::Read, 0, 0};
    for (const ConvertPlan* plan : plans) {
        const Size hint = plan->steps.decodeHint;
        if (hint.cx <= 0 || hint.cy <= 0) {  // this output needs the whole picture
            request.hintWidth = request.hintHeight = 0;
            break;
        }
        request.hintWidth = std::max(request.hintWidth, static_cast<size_t>(hint.cx));
        request.hintHeight = std::max(request.hintHeight, static_cast<size_t>(hint.cy));
    }
    return OpenImage(input, request, &report);
}

ImagePtr CopyOf(const Image* images) {
    ExceptionPtr exception = NewException();
    return ImagePtr(CloneImageList(images, exception.get()));
}

// Never larger: a file that would be the input again, only larger, is the input's bytes.
// Only where nothing of the input would show that the output was to drop.
bool MayKeepInputBytes(const ConvertPlan& plan, const ConvertOptions& options,
                       const std::string& coder) {
    if (!options.neverLarger || options.strip || plan.target.resize || plan.steps.crop.cx > 0 ||
        plan.steps.colour != ColourStep::Keep || plan.steps.removeAlpha ||
        plan.steps.frames.size() != 1 ||
        plan.steps.frames.front().orientation != TopLeftOrientation) {
        return false;
    }
    std::string extension = AsciiLower(PathExtension(plan.outputPath));
    std::string format = AsciiLower(coder);
    if (extension == "jpeg" || extension == "jpe") {
        extension = "jpg";
    }
    if (extension == "tiff") {
        extension = "tif";
    }
    return (format == "jpeg" && extension == "jpg") || (format == "tiff" && extension == "tif") ||
           format == extension;
}

Status KeepInputBytesIfSmaller(const InputFile& input, const std::string& staged, bool* kept) {
    auto written = platform::ReadFileStatus(staged);
    if (!written || static_cast<uint64_t>(written->size) <= input.size()) {
        return Status::Ok();
    }
    std::string bytes;
    if (!input.ReadAt(0, input.size(), bytes)) {
        return Status::Error("the input could not be read again: " + platform::ErrnoText(EIO));
    }
    *kept = true;
    return platform::WriteWholeFile(staged, bytes);
}

// Makes one output from the decoded picture; `decoded` is taken when it is the last use.
Status WritePlan(const InputFile& input, ImagePtr& decoded, bool lastUse, const ConvertPlan& plan,
                 const ConvertOptions& options, bool keepExisting, const OpenReport& report,
                 CommittedFiles* files, bool* keptInputBytes) {
    // A damaged picture is converted as far as it decodes, but never over itself: what could
    // not be read would be lost for good.
    if (!report.warning.empty() && platform::SameFile(plan.outputPath, input.path())) {
        return Status::Error(report.warning +
                             "; its output would replace it, so it was kept as it was");
    }
    StagedOutput output(plan.outputPath);
    if (!output.status().ok()) {
        return output.status();
    }
    ImagePtr images = lastUse ? std::move(decoded) : CopyOf(decoded.get());
    if (!images) {
        return Status::Error("the picture could not be copied for this output");
    }
    Status written = ApplySteps(images, plan.steps);
    if (written.ok()) {
        written = WritePicture(images.get(), plan.steps, output.magickPath());
    }
    if (written.ok() && MayKeepInputBytes(plan, options, report.coder)) {
        written = KeepInputBytesIfSmaller(input, output.magickPath(), keptInputBytes);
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

Status PlanOutputs(const std::string& inputPath, const std::vector<OutputPlan>& outputs,
                   std::vector<ConvertPlan>& plans, std::vector<Status>& fits) {
    const InputFile input(inputPath);
    Status why;
    ImagePtr pinged = PingInput(input, &why);
    if (!pinged) {
        return why;
    }
    plans.assign(outputs.size(), ConvertPlan());
    fits.assign(outputs.size(), Status::Ok());
    std::vector<const ConvertPlan*> all;
    for (size_t k = 0; k < outputs.size(); ++k) {
        PlanFromPing(pinged.get(), input.path(), MakeOutputPath(input.path(), outputs[k].config),
                     outputs[k].config, outputs[k].picture, plans[k], &fits[k]);
        all.push_back(&plans[k]);
    }
    // As ReadForPlans reads: the largest output's own road, the others from its picture.
    const ConvertPlan* largest = outputs.size() > 1 ? LargestPlan(all) : &plans.front();
    for (size_t k = 0; k < plans.size(); ++k) {
        ConvertPlan& plan = plans[k];
        const std::string extension = PathExtension(plan.outputPath);
        if (largest == nullptr || largest == &plan) {
            const PixelRoad road = ChooseRoad(pinged.get(), plan.steps, largest == nullptr);
            plan.roadWords = RoadWords(road, pinged.get(), plan.steps, extension);
            continue;
        }
        const size_t from = static_cast<size_t>(largest - plans.data());
        const PixelRoad road = ChooseRoad(pinged.get(), plan.steps, true);
        plan.roadWords = RoadWords(road, pinged.get(), plan.steps, extension,
                                   SharedReadWords(from + 1, largest->target.size));
    }
    return Status::Ok();
}

Status PlanConversion(const std::string& inputPath, const ProjectConfig& config, ConvertPlan& plan,
                      const ConvertOptions& options) {
    std::vector<ConvertPlan> plans;
    std::vector<Status> fits;
    Status pinged = PlanOutputs(inputPath, {OutputPlan{config, options}}, plans, fits);
    if (!pinged.ok()) {
        return pinged;
    }
    plan = std::move(plans.front());
    return fits.front();
}

std::string ExistingOutput(const std::string& outputPath) {
    if (platform::PathExists(outputPath)) {
        return outputPath;
    }
    std::string firstFrame = FramePath(outputPath, 0);
    return platform::PathExists(firstFrame) ? firstFrame : std::string();
}

namespace {

// One output of the file: its job, its plan and what became of it.
struct OutputWork {
    OutputJob job;
    ConvertPlan plan;
    ConvertResult result;
    bool pending = true;  // still to be made
};

void Settle(OutputWork& work, ConvertOutcome outcome, const std::string& reason) {
    work.result.outcome = outcome;
    work.result.reason = reason;
    work.pending = false;
}

// Only what this conversion wrote takes the input's times: a kept file is not touched.
// Without the input's status there is nothing valid to copy: leave the output as written.
void KeepTimes(const std::optional<platform::FileStatus>& inputStatus, ConvertResult& result) {
    for (const auto& path : result.written) {
        if (Status kept = platform::ApplyFileStatus(*inputStatus, path); !kept.ok()) {
            result.warning += (result.warning.empty() ? "" : "; ") + kept.message();
        }
    }
}

void MakeOutputs(const InputFile& input, std::vector<OutputWork>& outputs, bool keepExisting) {
    Status why;
    ImagePtr pinged = PingInput(input, &why);
    std::vector<const ConvertPlan*> plans;
    for (OutputWork& work : outputs) {
        if (!work.pending) {
            continue;
        }
        if (!pinged) {
            Settle(work, ConvertOutcome::NotAnImage, why.message());
            continue;
        }
        Status targets;
        PlanFromPing(pinged.get(), input.path(), work.job.path, work.job.config, work.job.options,
                     work.plan, &targets);
        if (!targets.ok()) {
            Settle(work, ConvertOutcome::Failed, targets.message());
        } else {
            plans.push_back(&work.plan);
        }
    }
    pinged.reset();
    if (plans.empty()) {
        return;
    }
    OpenReport report;
    ImagePtr decoded = ReadForPlans(input, plans, report);
    size_t left = plans.size();
    for (OutputWork& work : outputs) {
        if (!work.pending) {
            continue;
        }
        work.result.coder = report.coder;
        if (!decoded) {
            Settle(work, report.notAPicture ? ConvertOutcome::NotAnImage : ConvertOutcome::Failed,
                   report.reason);
            continue;
        }
        CommittedFiles files;
        Status written = WritePlan(input, decoded, --left == 0, work.plan, work.job.options,
                                   keepExisting, report, &files, &work.result.keptInputBytes);
        if (!written.ok()) {
            Settle(work, ConvertOutcome::Failed, written.message());
            continue;
        }
        // Every output file existed and the rule kept them all.
        const bool wroteAny = !files.written.empty();
        Settle(work, wroteAny ? ConvertOutcome::Converted : ConvertOutcome::Skipped, {});
        if (wroteAny) {
            work.result.warning = report.warning;  // damage shows only in what was written
            work.result.written = files.written;
        }
    }
}

ConvertResult ConvertUnguarded(const std::string& inputPath, const std::string& outputPath,
                               const ProjectConfig& config, ExistsRule rule,
                               const ConvertOptions& options, const std::vector<OutputJob>& more) {
    const bool keepExisting = rule != ExistsRule::Replace;
    std::vector<OutputWork> outputs;
    outputs.push_back({{outputPath, config, options}, {}, {}});
    for (const OutputJob& job : more) {
        outputs.push_back({job, {}, {}});
    }
    bool anyPending = false;
    for (OutputWork& work : outputs) {
        work.result.outputPath = work.job.path;
        if (keepExisting && !ExistingOutput(work.job.path).empty()) {
            Settle(work, ConvertOutcome::Skipped, {});
        }
        anyPending = anyPending || work.pending;
    }
    if (anyPending) {
        auto inputStatus = platform::ReadFileStatus(inputPath);
        MakeOutputs(InputFile(inputPath), outputs, keepExisting);
        for (OutputWork& work : outputs) {
            if (config.bKeepTime && inputStatus) {
                KeepTimes(inputStatus, work.result);
            }
        }
    }
    ConvertResult result = std::move(outputs.front().result);
    for (size_t i = 1; i < outputs.size(); ++i) {
        result.more.push_back(std::move(outputs[i].result));
    }
    return result;
}

}  // namespace

ConvertResult ConvertFile(const std::string& inputPath, const std::string& outputPath,
                          const ProjectConfig& config, ExistsRule rule,
                          const ConvertOptions& options, const std::vector<OutputJob>& more) {
    const auto start = std::chrono::steady_clock::now();
    ConvertResult result;
    try {
        result = ConvertUnguarded(inputPath, outputPath, config, rule, options, more);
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
