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

#include "engine/ConvertFile.h"
#include "engine/ExistsRule.h"
#include "engine/Overwrite.h"
#include "engine/ProjectConfig.h"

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
    int endCode = 0;  // 0, or STOPPED_BY_USER
    int total = 0;    // files in the list
    int started = 0;  // files the dispatcher reached
    int converted = 0;
    int withWarnings = 0;  // of the converted: read from a damaged input
    int skipped = 0;
    std::vector<FileFailure> failures;  // in list order
    std::vector<FileFailure> warnings;  // the converted with warnings, the warning as reason
};

// What a front end answers. OnFileStarted and OnAskOverwrite come from the dispatcher, which
// waits until they return; OnFileDone comes in list order from the dispatcher or a worker
// and must not wait for the front end; OnBatchFinished is the runner's last call.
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
    // The rule this file is converted under; none when an answer leaves it alone.
    std::optional<ExistsRule> SettleRule(const std::string& outputPath);
    void Finish(size_t index, ConvertResult result, bool fromWorker);
    void DeliverInOrder();
    BatchReport MakeReport(int started, bool stoppedEarly);

    const ProjectConfig& config_;
    const PathList& files_;
    BatchObserver& observer_;
    BatchOptions options_;
    std::vector<std::string> planned_;         // output path of each file before any renaming
    std::vector<long> previousSharer_;         // the last earlier file with the same output, or -1
    std::set<std::string> plannedNames_;       // every planned output: never a number's name
    std::set<std::string> chosenNames_;        // output names chosen so far
    std::set<std::string> chosenFirstFrames_;  // the first frame file name of each chosen name
    ExistsRule rule_;         // the rule for the next file: the options', then the to-all answers
    bool cancelled_ = false;  // the question was answered Cancel
    std::atomic<bool> stop_{false};

    std::mutex mutex_;  // guards everything below
    std::condition_variable changed_;
    std::vector<std::thread> workers_;
    struct Handed {
        size_t index;
        std::string outputPath;
        ExistsRule rule;
    };
    std::vector<Handed> queue_;  // files handed over
    size_t idleWorkers_ = 0;
    bool noMoreFiles_ = false;
    std::vector<bool> done_;
    std::vector<std::optional<ConvertResult>> results_;
    size_t nextToDeliver_ = 0;
    std::mutex deliveryMutex_;  // one deliverer at a time keeps the list order
};

}  // namespace scalindo
