// The batch runner: converts a list of files with a pool of worker threads, for the window's
// progress dialog and for the command-line tool alike.
//
// One dispatcher (the thread that calls Run) walks the list in order. For each file it waits
// for an idle worker, reports the start, settles the rule for existing files (a question
// blocks only the dispatcher) and hands the file to a worker, which runs ConvertFile. So the
// overwrite answers act on every file not yet started, and a stop lets the files in flight finish
// and starts no other. Outputs are planned before the batch: files that share an output run one
// after the other in list order (the later one is decided only once the earlier is done), so the
// result equals a one-job run. Results are reported in list order.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/batch/ConvertFile.h"
#include "engine/output/Overwrite.h"
#include "engine/record/ExistsRule.h"
#include "engine/record/OutputPlan.h"
#include "engine/record/ProjectConfig.h"
#include "platform/ThreadSafety.h"

namespace scalindo {

struct BatchRequest;

// End code of a batch that the user stopped (a stop request or the Cancel answer).
constexpr int STOPPED_BY_USER = 16;

struct FileFailure {
    int index = 0;
    std::string inputPath;
    std::string reason;
};

struct BatchReport {
    int endCode = 0;         // 0, or STOPPED_BY_USER
    int total = 0;           // files in the list
    int outputsPerFile = 1;  // the outputs each file makes; each counts on its own below
    int started = 0;         // files the dispatcher reached
    int converted = 0;
    int withWarnings = 0;  // of the converted: read from a damaged input
    int skipped = 0;
    std::vector<FileFailure> failures;  // in list order
    std::vector<FileFailure> warnings;  // the converted with warnings, the warning as reason
    // The converted written as frame files, the files named as reason (FramesText).
    std::vector<FileFailure> framed;
    // The converted whose output a later file of the batch wrote over, that file as reason.
    std::vector<FileFailure> replaced;
};

// What a front end answers. OnFileStarted and OnAskOverwrite come from the dispatcher, which
// waits until they return; OnFileDone comes in list order from the dispatcher or a worker
// and must not wait for the front end; OnBatchFinished is the runner's last call. A file whose
// output a later file of the batch shares is reported once that later file is done, so its
// result can say whether its output was written over (ConvertResult::replacedBy).
class BatchObserver {
public:
    virtual ~BatchObserver() = default;
    // A file starts: its output path and zero-based index.
    virtual void OnFileStarted(const std::string& outputPath, int index) = 0;
    // The output exists and the rule is to ask: the user's answer.
    virtual OverwriteValue OnAskOverwrite(const std::string& outputPath) = 0;
    // One file is done (any outcome).
    virtual void OnFileDone(int index, const std::string& inputPath, const ConvertResult& result) {
        (void)index, (void)inputPath, (void)result;
    }
    virtual void OnBatchFinished(const BatchReport& report) = 0;
};

struct BatchOptions {
    unsigned jobs = 0;  // files converted at once; 0: one per core
    // What to do with an output name that is taken; the overwrite answers change it for the
    // files after them (No to all: Skip, Yes to all: Replace).
    ExistsRule exists = ExistsRule::Ask;
    // The output path of each file, planned by the front end (for example to keep the input's
    // folder tree); empty: MakeOutputPath of each input.
    std::vector<std::string> outputPaths;
    ConvertOptions picture;  // quality, metadata, background, colours, orientation
    // Make each output's folder, with its parents, before the file is converted.
    bool makeOutputFolders = false;
    // Files whose output is up to date (the front end checked it): skipped with the reason
    // "up to date" whatever the rule; empty: none.
    std::vector<bool> upToDate;
    // The outputs after the first: what makes each, and each file's planned paths for them
    // (morePaths[file][output]). Made from the same read as the first output.
    std::vector<OutputPlan> moreOutputs;
    std::vector<std::vector<std::string>> morePaths;
};

// The output paths under the record's options, one per input.
std::vector<std::string> PlanOutputPaths(const ProjectConfig& config, const PathList& files);
// "name (n).ext" for the output path "name.ext" ("name (n)" without an extension).
std::string NumberedPath(const std::string& path, int n);

class BatchRunner {
public:
    // The record, the list and the observer must outlive the runner.
    BatchRunner(const ProjectConfig& config, const PathList& files, BatchObserver& observer,
                BatchOptions options = {});
    // The batch a front end asked for (RunOptions); the request must outlive the runner.
    BatchRunner(const BatchRequest& request, BatchObserver& observer);
    ~BatchRunner();
    BatchRunner(const BatchRunner&) = delete;
    BatchRunner& operator=(const BatchRunner&) = delete;

    // Runs the whole batch on the calling thread (the dispatcher) and the workers; returns
    // after the last file in flight has finished and OnBatchFinished has been called.
    BatchReport Run();
    // Any thread: no new file starts; the files in flight finish.
    void RequestStop();

private:
    void StartWorkers(size_t count);
    void WorkerLoop();
    // Waits for an idle worker and for the earlier file with the same output; false on a stop.
    bool WaitToStart(size_t index);
    bool NameTaken(const std::string& path) const;
    bool LinksToAnInput(size_t index, const std::string& outputPath) const;
    std::string ChooseOutputPath(size_t index);
    // The further outputs of the file, their free names chosen under the Number rule.
    std::vector<OutputJob> ChooseMoreOutputs(size_t index);
    // The rule this file is converted under; none when an answer leaves it alone.
    std::optional<ExistsRule> SettleRule(const std::string& outputPath,
                                         const std::vector<OutputJob>& more);
    void Finish(size_t index, ConvertResult result, bool fromWorker);
    void DeliverInOrder();
    // Whether the result of `index` may be reported: every later file sharing its output is done
    // (or will never start). Sets the result's replacedBy. Called under mutex_.
    bool ReadyToDeliver(size_t index) REQUIRES(mutex_);
    BatchReport MakeReport(int started, bool stoppedEarly);
    // Every planned output path, the further outputs' too.
    std::vector<std::string> AllOutputPaths() const;

    // Set before the batch, then only read.
    const ProjectConfig& config_;
    const PathList& files_;
    BatchObserver& observer_;
    BatchOptions options_;
    std::vector<std::string> planned_;    // output path of each file before any renaming
    std::vector<long> previousSharer_;    // the last earlier file with the same output, or -1
    std::vector<long> nextSharer_;        // the next later file with the same output, or -1
    std::set<std::string> plannedNames_;  // every planned output: never a number's name
    // The dispatcher thread's alone: no worker reads or writes these.
    std::set<std::string> chosenNames_;        // output names chosen so far
    std::set<std::string> chosenFirstFrames_;  // the first frame file name of each chosen name
    ExistsRule rule_;         // the rule for the next file: the options', then the to-all answers
    bool cancelled_ = false;  // the question was answered Cancel
    std::vector<std::thread> workers_;  // started and joined by the dispatcher
    std::atomic<bool> stop_{false};     // any thread

    // Shared between the dispatcher and the workers.
    Mutex mutex_;
    std::condition_variable_any changed_;
    struct Handed {
        size_t index;
        std::string outputPath;
        ExistsRule rule;
        std::vector<OutputJob> more;
    };
    std::vector<Handed> queue_ GUARDED_BY(mutex_);  // files handed over
    size_t idleWorkers_ GUARDED_BY(mutex_) = 0;
    bool noMoreFiles_ GUARDED_BY(mutex_) = false;
    bool ended_ GUARDED_BY(mutex_) =
        false;  // every worker has finished: no later file will be done
    std::vector<bool> done_ GUARDED_BY(mutex_);
    std::vector<std::optional<ConvertResult>> results_ GUARDED_BY(mutex_);
    size_t nextToDeliver_ GUARDED_BY(mutex_) = 0;
    Mutex deliveryMutex_;  // one deliverer at a time keeps the list order
};

}  // namespace scalindo
