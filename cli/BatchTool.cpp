#include "cli/BatchTool.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <thread>

#include "cli/CliOptions.h"
#include "cli/InputList.h"
#include "cli/NamedShare.h"
#include "cli/OutputCollisions.h"
#include "cli/OutputSpace.h"
#include "cli/OutputStamp.h"
#include "cli/PrintableText.h"
#include "cli/RunIdentity.h"
#include "cli/RunReport.h"
#include "cli/Shard.h"
#include "cli/StopSignals.h"
#include "engine/batch/BatchRequest.h"
#include "engine/batch/BatchRunner.h"
#include "engine/batch/OutputNames.h"
#include "engine/batch/PictureFolder.h"
#include "engine/batch/ReplacedInputs.h"
#include "engine/batch/ResultText.h"
#include "engine/batch/ValidateConvert.h"
#include "engine/output/OutputPath.h"
#include "engine/output/StagingFolder.h"
#include "engine/picture/Magick.h"
#include "engine/picture/MagickPreload.h"
#include "engine/picture/PictureLimits.h"
#include "engine/picture/SizeTarget.h"
#include "platform/AsciiText.h"
#include "platform/FileSystem.h"
#include "platform/ThreadSafety.h"
#include "resources/Version.h"
#include "settings/SettingsFile.h"

namespace scalindo::cli {
namespace {

// A stop may come from the signal thread at any time: before, during or after the batch.
std::atomic<bool> g_stopRequested{false};
Mutex g_runnerMutex;
BatchRunner* g_runner GUARDED_BY(g_runnerMutex) = nullptr;  // the batch running now

// Makes `runner` the one that RequestStop reaches (nullptr: none), and passes on a stop that
// came before it.
void SetCurrentRunner(BatchRunner* runner) {
    MutexLock lock(g_runnerMutex);
    g_runner = runner;
    if (runner != nullptr && g_stopRequested) {
        runner->RequestStop();
    }
}

// A line of the tool's own on standard error: "scalindo-batch: " and the text, its names
// escaped for the terminal.
void Complain(std::ostream& err, const std::string& text) {
    err << "scalindo-batch: " << Printable(text) << "\n";
}

// Refusals go to standard error; a missing folder is created (or, in a dry run, would be).
class ToolValidation : public ValidateConvertFrontEnd {
public:
    ToolValidation(std::ostream& err, bool dryRun) : err_(err), dryRun_(dryRun) {}
    void ShowMessage(const ConvertMessage& message) override { Complain(err_, message.text); }
    FolderAnswer AskYesNo(const ConvertMessage&) override { return FolderAnswer::Yes; }
    void FocusControl(ConvertControl) override {}
    void ShowOutputFolder(const std::string&) override {}
    void AddOutputFolder(const std::string&) override {}
    bool MakeFolder(const std::string& folder) override {
        Complain(err_,
                 (dryRun_ ? "would create" : "creating") + std::string(" the folder ") + folder);
        return dryRun_ || ValidateConvertFrontEnd::MakeFolder(folder);
    }

private:
    std::ostream& err_;
    bool dryRun_;
};

// The tool's side of a batch: overwrite questions on the terminal (No when there is nobody to
// ask), one line per result in list order, the progress bar. A result that arrives while a
// question waits for its answer is held and printed after it, so the question stays whole.
class ToolObserver : public BatchObserver {
public:
    ToolObserver(const CliOptions& options, const BatchRequest& request, Terminal& terminal,
                 RunReport& report)
        : options_(options),
          request_(request),
          terminal_(terminal),
          report_(report),
          showProgress_(terminal.errIsTerminal && !options.quiet) {}

    // --overwrite update: what each converted output is marked with (none: not marked).
    void MarkOutputsWith(std::vector<std::optional<std::string>> stamps) {
        stamps_ = std::move(stamps);
    }
    // The report's line that names this run, before any file's.
    void StartReport(const RunHeader& header) {
        if (report_.IsOpen())
            Noted(report_.AddRun(header));
    }
    void OnFileStarted(const std::string&, int index) override { clock_.Started(index); }
    OverwriteValue OnAskOverwrite(const std::string& outputPath) override {
        if (!terminal_.inIsTerminal) {
            ++unasked;
            return OverwriteNo;
        }
        {
            MutexLock lock(mutex_);
            asking_ = true;
        }
        OverwriteValue answer = Ask(outputPath);
        MutexLock lock(mutex_);
        asking_ = false;
        for (const auto& [index, result] : held_)
            PrintEveryOutput(index, result);
        held_.clear();
        return answer;
    }
    void OnFileDone(int index, const std::string&, const ConvertResult& result) override {
        MutexLock lock(mutex_);
        if (asking_) {
            held_.emplace_back(index, result);
        } else {
            PrintEveryOutput(index, result);
        }
    }
    void OnBatchFinished(const BatchReport&) override {
        if (showProgress_)
            terminal_.err << "\r\033[K" << std::flush;
    }

    // Each output counts once: a picture converted from a damaged input is counted apart.
    int converted = 0, withWarnings = 0, skipped = 0, failed = 0;
    int filesDone = 0;               // each file once, however many outputs it has
    int replaced = 0;                // of the converted: outputs a later file wrote over
    int unasked = 0;                 // only the dispatcher asks
    bool reportIncomplete = false;   // a line of the report could not be written
    bool outputUnavailable = false;  // an output's file system was full or read-only

private:
    // One line (and one report line) per output of the file.
    void PrintEveryOutput(int index, const ConvertResult& result) {
        ++filesDone;
        Print(index, result);
        for (const ConvertResult& more : result.more) {
            Print(index, more);
        }
    }
    void Print(int index, const ConvertResult& result) {
        if (showProgress_)
            terminal_.err << "\r\033[K";
        const std::string shown = Printable(request_.shown[static_cast<size_t>(index)]);
        const std::string output = Printable(result.outputPath);
        if (report_.IsOpen()) {
            AddToReport(static_cast<size_t>(index), result);
        }
        switch (result.outcome) {
            case ConvertOutcome::Converted:
                Stamp(static_cast<size_t>(index), result.outputPath);
                if (result.warning.empty())
                    ++converted;
                else
                    ++withWarnings;
                if (result.replacedBy >= 0)
                    ++replaced;
                if (!options_.quiet) {
                    terminal_.out << "converted " << shown << " -> "
                                  << Printable(OutputsText(result)) << Details(result);
                    if (result.replacedBy >= 0)
                        terminal_.out
                            << " ("
                            << Printable(ReplacedText(
                                   request_.shown[static_cast<size_t>(result.replacedBy)]))
                            << ")";
                    if (result.keptInputBytes)
                        terminal_.out << " (" << kKeptInputBytesText << ")";
                    if (!result.warning.empty())
                        terminal_.out << " (warning: " << Printable(result.warning) << ")";
                    terminal_.out << "\n";
                }
                break;
            case ConvertOutcome::Skipped:
                ++skipped;
                if (!options_.quiet)
                    terminal_.out << "skipped " << shown << " -> " << output << " ("
                                  << (result.reason.empty() ? "exists" : result.reason) << ")\n";
                break;
            default:
                ++failed;
                terminal_.out << "failed " << shown << Details(result) << ": "
                              << Printable(result.reason) << "\n";
                if (IsOutputSpaceFailure(result.reason)) {
                    outputUnavailable = true;
                    RequestStop();  // every later output would fail alike
                }
        }
        terminal_.out << std::flush;
        if (!terminal_.out)
            RequestStop();  // nobody reads the results any more (a closed pipe)
        if (showProgress_)
            DrawProgress(terminal_, filesDone, request_.shown.size());
    }
    // With --verbose: " (JPEG, 41 ms)", the decoder and the time the conversion took.
    std::string Details(const ConvertResult& result) const {
        if (!options_.verbose)
            return {};
        std::string coder = result.coder.empty() ? std::string() : result.coder + ", ";
        return " (" + coder + std::to_string(result.milliseconds) + " ms)";
    }
    void AddToReport(size_t index, const ConvertResult& result) {
        ReportEntry entry =
            DescribeResult(request_.record.files[index], result, clock_.MillisecondsSince(index));
        if (result.replacedBy >= 0)
            entry.reason =
                ReplacedText(request_.record.files[static_cast<size_t>(result.replacedBy)]);
        Noted(report_.Add(entry));
    }
    void Stamp(size_t index, const std::string& outputPath) {
        if (index >= stamps_.size() || !stamps_[index])
            return;
        if (Status marked = WriteStamp(WrittenFiles(outputPath), *stamps_[index]);
            !marked.ok() && !stampRefused_) {
            Complain(terminal_.err, marked.message() + " (it will be converted again)");
            stampRefused_ = true;  // once: a file system without the attribute refuses them all
        }
    }
    void Noted(const Status& added) {
        if (!added.ok()) {
            if (!reportIncomplete)  // once: the same words for every later file say nothing new
                Complain(terminal_.err, added.message());
            reportIncomplete = true;
        }
    }
    OverwriteValue Ask(const std::string& outputPath) {
        for (;;) {
            terminal_.err << "\r\033[K\"" << Printable(outputPath)
                          << "\" exists. Overwrite? [y]es, [n]o, [c]ancel, n[o] to all, "
                             "y[e]s to all: "
                          << std::flush;
            std::string line;
            if (!std::getline(terminal_.in, line)) {
                return OverwriteCancel;
            }
            line = AsciiLower(line);
            line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
            if (line == "y" || line == "yes")
                return OverwriteYes;
            if (line == "n" || line == "no")
                return OverwriteNo;
            if (line == "c" || line == "cancel")
                return OverwriteCancel;
            if (line == "o" || line == "notoall")
                return OverwriteNoToAll;
            if (line == "e" || line == "yestoall")
                return OverwriteYesToAll;
        }
    }
    static void DrawProgress(Terminal& terminal, size_t done, size_t total) {
        const int width = 30;
        int filled = total == 0 ? width : static_cast<int>(done * width / total);
        terminal.err << "\r[" << std::string(filled, '#') << std::string(width - filled, ' ')
                     << "] " << done << "/" << total << std::flush;
    }

    const CliOptions& options_;
    const BatchRequest& request_;
    Terminal& terminal_;
    RunReport& report_;
    FileClock clock_;
    bool showProgress_;
    Mutex mutex_;
    bool asking_ GUARDED_BY(mutex_) = false;
    std::vector<std::pair<int, ConvertResult>> held_ GUARDED_BY(mutex_);
    std::vector<std::optional<std::string>> stamps_;
    bool stampRefused_ = false;
};

// --overwrite update: each file's stamp, and whether its output carries it already.
// A file is up to date when every one of its outputs carries its mark.
std::vector<std::optional<std::string>> StampOutputs(BatchRequest& request) {
    const std::vector<OutputPlan> plans = RequestOutputs(request);
    const std::string fingerprint = OutputsFingerprint(plans);
    std::vector<std::vector<std::string>> outputs;
    for (size_t k = 0; k < plans.size(); ++k) {
        outputs.push_back(OutputNamesFor(request, plans[k], k + 1));
    }
    std::vector<std::optional<std::string>> stamps;
    request.upToDate.assign(request.record.files.size(), false);
    for (size_t i = 0; i < request.record.files.size(); ++i) {
        stamps.push_back(InputStamp(request.record.files[i], fingerprint));
        bool marked = stamps.back().has_value();
        for (size_t k = 0; marked && k < outputs.size(); ++k) {
            const std::string existing = ExistingOutput(outputs[k][i]);
            marked = !existing.empty() && CarriesStamp(existing, *stamps.back());
        }
        request.upToDate[i] = marked;
    }
    return stamps;
}

int DryRun(const BatchRequest& request, Terminal& terminal) {
    int failed = 0;
    const std::vector<OutputPlan> outputs = RequestOutputs(request);
    std::vector<std::vector<std::string>> names;
    for (size_t k = 0; k < outputs.size(); ++k) {
        names.push_back(OutputNamesFor(request, outputs[k], k + 1));
    }
    FinishFilesOnStop();  // the lines printed so far stay whole
    for (size_t i = 0; i < request.record.files.size(); ++i) {
        if (g_stopRequested) {
            return kExitStopped;
        }
        std::vector<ConvertPlan> plans;
        std::vector<Status> fits;
        Status pinged = PlanOutputs(request.record.files[i], outputs, plans, fits);
        for (size_t k = 0; k < outputs.size(); ++k) {
            const Status& planned = pinged.ok() ? fits[k] : pinged;
            if (!planned.ok()) {
                terminal.out << "failed " << Printable(request.shown[i]) << ": "
                             << Printable(planned.message()) << "\n";
                ++failed;
                break;
            }
            ConvertPlan& plan = plans[k];
            plan.outputPath = names[k][i];
            std::string line;
            for (const auto& word : ConvertArguments(plan)) {
                line += (line.empty() ? "" : " ") + ShellQuote(word);
            }
            // A shell comment: the line still runs, and says what convert cannot do.
            if (const std::string note = SizeTargetNote(plan.steps, plan.outputPath);
                !note.empty()) {
                line += "  # " + note;
            }
            terminal.out << line << "\n";
            if (!plan.roadWords.empty()) {  // a shell comment: the lines still run as printed
                terminal.out << Printable(plan.roadWords) << "\n";
            }
        }
    }
    return failed == 0 ? kExitOk : kExitSomeFailed;
}

// A failure before any file is converted: its words, and the exit status of a misuse.
int StopBeforeStart(Terminal& terminal, const Status& failure) {
    Complain(terminal.err, failure.message());
    return kExitUsage;
}

// Adds the listed inputs to the typed ones; a list on standard input leaves nobody to ask.
Status AddListedInputs(CliOptions& options, Terminal& terminal) {
    std::vector<std::string> listed;
    Status read = ReadInputList(options.filesFrom, options.filesFromNul, terminal.in, listed);
    if (!read.ok()) {
        return read;
    }
    options.inputs.insert(options.inputs.end(), listed.begin(), listed.end());
    if (options.filesFrom == "-") {
        terminal.inIsTerminal = false;
    }
    return Status::Ok();
}

// The share a run took, as its report names it.
std::string TaskText(const CliOptions& options, const ShardChoice& choice) {
    if (!options.shard.Active())
        return "";
    return "shard " + std::to_string(choice.index) + "/" + std::to_string(choice.count) + " from " +
           choice.source;
}

void SayShare(const CliOptions& options, const ShardChoice& choice, size_t kept, size_t all,
              std::ostream& err) {
    if (!options.quiet) {
        err << "scalindo-batch: shard " << choice.index << "/" << choice.count << " from "
            << choice.source << ": " << kept << " of " << all << " files\n";
    }
}

// Keeps this run's share of the named inputs, chosen from their names before any file is
// looked at: a run's work grows with its share, not with the list.
void KeepNamedShare(CliOptions& options, const ShardChoice& choice, const NamedTree& tree,
                    std::ostream& err) {
    const std::vector<size_t> kept =
        ChooseNamedShare(options.inputs, options.config, options.rules.keepTree, tree, choice);
    SayShare(options, choice, kept.size(), options.inputs.size(), err);
    std::vector<std::string> share;
    share.reserve(kept.size());
    for (size_t index : kept)
        share.push_back(std::move(options.inputs[index]));
    options.inputs.swap(share);
}

// Keeps this run's share of the files walked below named folders (-R), by the same keys.
void KeepWalkedShare(const CliOptions& options, const ShardChoice& choice, BatchRequest& request,
                     std::ostream& err) {
    const ShareKeys keys(request.record.config, options.rules.keepTree);
    std::vector<size_t> kept;
    for (size_t i = 0; i < request.shown.size(); ++i) {
        if (ShardOfKey(keys.KeyOf(request.shown[i], request.subtrees[i]), choice.count) ==
            choice.index)
            kept.push_back(i);
    }
    SayShare(options, choice, kept.size(), request.shown.size(), err);
    KeepFiles(request, kept);
}

// Inputs that would write one output: said before the batch starts, with what the rule for
// existing files will do with the later ones, so that none is skipped unnoticed.
void SayCollisions(const BatchRequest& request, std::ostream& err) {
    const ExistsRule rule = ExistsRuleOf(request.record.config, request.record.options);
    if (rule == ExistsRule::Number) {
        return;  // every output gets a name of its own
    }
    const std::vector<std::string> outputs = PlannedOutputs(request);
    const OutputCollisions collisions = FindOutputCollisions(outputs);
    if (collisions.count == 0) {
        return;
    }
    const char* outcome = rule == ExistsRule::Replace ? "the later replaces the earlier"
                          : rule == ExistsRule::Skip  ? "the later is skipped"
                                                      : "the later is asked about";
    Complain(err, CollisionText(collisions, request.shown, outputs) + "; " + outcome +
                      " (--keep-tree keeps their folders apart, --overwrite rename numbers them)");
}

// Checks the options as the window would; a share with no file is checked as if it held the
// list's first name, so every share of one command refuses alike.
bool CheckRequest(BatchRequest& request, const std::string& firstName,
                  ValidateConvertFrontEnd& validation) {
    const bool emptyShare = request.record.files.empty() && !firstName.empty();
    if (emptyShare)
        request.record.files.push_back(platform::AbsolutePath(firstName));
    const bool valid = ValidateConvert(request.record, validation);
    if (emptyShare)
        request.record.files.clear();
    return valid;
}

// The files the run reads its options and inputs from, beside the inputs themselves.
std::vector<std::string> FilesOfTheRun(const CliOptions& options) {
    std::vector<std::string> files = options.settingsFiles;
    if (!options.saveSettingsPath.empty())
        files.push_back(WithSettingsExtension(options.saveSettingsPath));
    return files;
}

// "--report *.jpg" makes the first picture the report, and opening the report empties it: a
// report never goes over an input (a picture under any name), an output of the run (which
// would replace the report in turn), the list, a settings file of the run (the same file by
// any name), an existing picture, nor any file that is not a report.
Status CheckReportPath(const CliOptions& options, const BatchRequest& request) {
    const std::string& reportPath = options.reportPath;
    if (reportPath == "-") {
        return Status::Ok();  // standard output
    }
    bool overPicture = platform::PathExists(reportPath) && IsPictureFileName(reportPath);
    for (const auto& input : request.record.files)
        overPicture = overPicture || platform::SameFile(reportPath, input);
    // Outputs need not exist yet: compared by the place a write reaches.
    auto writtenAt = [](const std::string& path) {
        const std::string end = platform::FollowLinks(platform::AbsolutePath(path)).path;
        return std::filesystem::path(end).lexically_normal().string();
    };
    const std::string reportAt = writtenAt(reportPath);
    for (const auto& output : PlannedOutputs(request))
        overPicture = overPicture || reportAt == writtenAt(output);
    if (overPicture) {
        return Status::Error("--report " + reportPath + " would write over a picture");
    }
    if (options.filesFrom != "-" && platform::SameFile(reportPath, options.filesFrom)) {
        return Status::Error("--report " + reportPath +
                             " would write over the list of inputs (--files-from)");
    }
    for (const auto& settings : FilesOfTheRun(options)) {
        if (platform::SameFile(reportPath, settings)) {
            return Status::Error("--report " + reportPath +
                                 " would write over a settings file of this run");
        }
    }
    return CheckReportTarget(reportPath);
}

// Before a batch that would write over its own inputs with nobody asked per file: one question
// when there is a terminal to ask (--overwrite yes and -y answer it; a script without a
// terminal keeps the old way). True when the batch may start.
bool MayReplaceOriginals(const CliOptions& options, const BatchRequest& request,
                         Terminal& terminal) {
    if (options.replaceOriginalsAnswered || !terminal.inIsTerminal) {
        return true;
    }
    const size_t count = OriginalsReplacedWithoutAsking(request.record, PlannedOutputs(request));
    if (count == 0) {
        return true;
    }
    terminal.err << ReplaceOriginalsQuestion(count) << " [y/N] " << std::flush;
    std::string answer;
    std::getline(terminal.in, answer);
    if (answer == "y" || answer == "Y" || answer == "yes") {
        return true;
    }
    terminal.err << "scalindo-batch: nothing converted\n";
    return false;
}

int Convert(const CliOptions& options, BatchRequest& request, Terminal& terminal, RunReport& report,
            const std::string& task) {
    if (!MayReplaceOriginals(options, request, terminal)) {
        return kExitStopped;
    }
    ToolObserver observer(options, request, terminal, report);
    if (options.updateOutputs)
        observer.MarkOutputsWith(StampOutputs(request));
    observer.StartReport(DescribeRun(OutputsFingerprint(RequestOutputs(request)), task));
    LowerPictureLimits(BudgetRequest{options.memoryLimit, options.diskLimit});
    BatchRunner runner(request, observer);
    FinishFilesOnStop();
    SetCurrentRunner(&runner);
    runner.Run();
    SetCurrentRunner(nullptr);
    size_t notReached = request.record.files.size() - static_cast<size_t>(observer.filesDone);
    if (!options.quiet) {
        terminal.out << observer.converted << " converted, ";
        if (observer.withWarnings > 0)
            terminal.out << observer.withWarnings << " with warnings, ";
        terminal.out << observer.skipped << " skipped, " << observer.failed << " failed";
        if (notReached > 0)
            terminal.out << ", " << notReached
                         << (observer.outputUnavailable
                                 ? " not started (the output's file system is full or read-only)"
                                 : " not started (stopped)");
        if (observer.replaced > 0)
            terminal.out << ", " << ReplacedCountText(static_cast<size_t>(observer.replaced));
        if (observer.unasked > 0)
            terminal.out << " (" << observer.unasked
                         << " existing outputs kept: no terminal to ask)";
        terminal.out << "\n";
    }
    if (observer.outputUnavailable)
        return kExitTryLater;
    if (notReached > 0)
        return kExitStopped;
    // A report that misses lines would pass for the record of the run: the run did not succeed.
    return observer.failed == 0 && !observer.reportIncomplete ? kExitOk : kExitSomeFailed;
}

int RunParsed(CliOptions& options, Terminal& terminal) {
    if (!options.filesFrom.empty()) {
        if (Status listed = AddListedInputs(options, terminal); !listed.ok()) {
            return StopBeforeStart(terminal, listed);
        }
    }
    ShardChoice shard;
    if (options.shard.Active()) {
        if (Status resolved = ResolveShard(options.shard, ProcessEnvironment(), shard);
            !resolved.ok()) {
            return StopBeforeStart(terminal, resolved);
        }
    }
    if (!options.saveSettingsPath.empty()) {
        std::string path = WithSettingsExtension(options.saveSettingsPath);
        ProjectConfig saved = options.config;
        TakeSelectedFormat(saved);
        StopsWait wait;  // a settings file is written whole
        if (Status written = SaveCurrentToFile(saved, options.stored, path); !written.ok()) {
            return StopBeforeStart(terminal, written);
        }
        if (options.inputs.empty()) {
            return kExitOk;
        }
    }
    NamedTree tree;
    if (options.rules.keepTree || options.shard.Active()) {
        if (Status made = tree.Make(options.inputs, options.treeBase, options.rules.keepTree);
            !made.ok()) {
            return StopBeforeStart(terminal, made);
        }
    }
    if (options.rules.keepTree) {
        options.rules.namedSubtree = [&tree](const std::string& name) {
            return tree.SubtreeOf(name);
        };
    }
    const std::string firstName = options.inputs.empty() ? "" : options.inputs.front();
    if (options.shard.Active() && !options.rules.walkFolders) {
        KeepNamedShare(options, shard, tree, terminal.err);
    }
    BatchRequest request;
    const ProjectRecord record{options.config, {}, options.stored};
    if (Status made = MakeBatchRequest(record, options.inputs, options.rules, request);
        !made.ok()) {
        // Without -R the only refusal is a folder named as a file.
        return StopBeforeStart(
            terminal,
            options.rules.walkFolders
                ? made
                : Status::Error(made.message() + " (use --recursive to take the pictures inside)"));
    }
    if (Status named = CheckRequestOutputs(request); !named.ok()) {
        return StopBeforeStart(terminal, named);
    }
    for (const auto& skipped : request.skips.unread)
        terminal.out << "skipped folder " << Printable(skipped) << "\n";
    for (const auto& link : request.skips.links)
        terminal.out << "skipped " << Printable(link) << ": a symbolic link\n";
    SayCollisions(request, terminal.err);
    ToolValidation validation(terminal.err, options.dryRun);
    if (!CheckRequest(request, firstName, validation)) {
        return kExitUsage;
    }
    if (options.shard.Active() && options.rules.walkFolders) {
        KeepWalkedShare(options, shard, request, terminal.err);
    }
    int status = kExitOk;
    if (options.dryRun) {
        status = DryRun(request, terminal);
    } else {
        RunReport report;
        if (!options.reportPath.empty()) {
            if (Status checked = CheckReportPath(options, request); !checked.ok()) {
                return StopBeforeStart(terminal, checked);
            }
            terminal.out << std::flush;  // a stop while a pipe waits for its reader ends at once
            if (Status opened = report.Open(options.reportPath); !opened.ok()) {
                return StopBeforeStart(terminal, opened);
            }
        }
        status = Convert(options, request, terminal, report, TaskText(options, shard));
    }
    // The pictures of a folder that could not be read were not converted.
    return status == kExitOk && !request.skips.unread.empty() ? kExitSomeFailed : status;
}

}  // namespace

void RequestStop() {
    g_stopRequested = true;
    MutexLock lock(g_runnerMutex);
    if (g_runner != nullptr) {
        g_runner->RequestStop();
    }
}

std::string ShellQuote(const std::string& word) {
    // A control character stays out of the terminal: the shell's $'...' takes the same escapes.
    if (HasUnprintable(word)) {
        std::string quoted = "$'";
        for (char c : Printable(word)) {
            quoted += c == '\'' ? std::string("\\'") : std::string(1, c);
        }
        return quoted + "'";
    }
    const std::string safe =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_@%+=:,./-";
    if (!word.empty() && word.find_first_not_of(safe) == std::string::npos) {
        return word;
    }
    std::string quoted = "'";
    for (char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

int RunBatchTool(const std::vector<std::string>& arguments, Terminal& terminal) {
    CliOptions options;
    ParseResult parsed = ParseCommandLine(arguments, options);
    if (parsed.status != ParseStatus::Ok) {
        Complain(terminal.err, parsed.message);
        if (parsed.status == ParseStatus::UsageError)
            terminal.err << "Try 'scalindo-batch --help'.\n";
        return kExitUsage;
    }
    if (options.help) {
        terminal.out << UsageText();
        return kExitOk;
    }
    if (options.version) {
        terminal.out << "scalindo-batch " << kVersion << "\n";
        return kExitOk;
    }
    if (options.reportPath == "-") {
        // Standard output carries the report: the result lines go to standard error.
        Terminal results{terminal.in, terminal.err, terminal.err, terminal.inIsTerminal,
                         terminal.errIsTerminal};
        return RunParsed(options, results);
    }
    return RunParsed(options, terminal);
}

}  // namespace scalindo::cli
