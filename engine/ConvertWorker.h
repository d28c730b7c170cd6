// The batch: every input path converted in list order on a worker thread of its own.
//
// Threads: ConvertWorker runs on the worker. The observer's OnFileStarted and OnAskOverwrite
// block the worker until the front end has handled them; OnFileDone and OnBatchFinished must
// not wait for the front end (queue them). The stop request is polled once per file.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/ConvertFile.h"
#include "engine/ProjectConfig.h"

namespace scalindo {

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
    int started = 0;  // files the worker reached
    int converted = 0;
    int skipped = 0;
    std::vector<FileFailure> failures;  // in list order
};

class BatchObserver : public ConvertObserver {
public:
    // One file is done (any outcome). Must not wait for the front end.
    virtual void OnFileDone(int index, const std::string& inputPath, const ConvertResult& result) {
        (void)index, (void)inputPath, (void)result;
    }
    // The batch ended. Must not wait for the front end; the worker returns right after it.
    virtual void OnBatchFinished(const BatchReport& report) = 0;
};

// ConvertFile, with any exception that escapes it turned into a failure of that file only.
ConvertResult ConvertFileCatchingAll(const std::string& path, const ProjectConfig& config,
                                     ConvertObserver& observer, int index,
                                     const ConvertOptions& options = ConvertOptions());

// The worker's body: converts `files` one by one until the list ends, a stop is requested
// or OverwriteState() holds OverwriteCancel; always reports the end through the observer.
void ConvertWorker(const ProjectConfig& config, const PathList& files, BatchObserver& observer,
                   const std::atomic<bool>& stopRequested);

// Owns the worker thread of one batch. The record and list must outlive the thread.
class BatchThread {
public:
    BatchThread() = default;
    ~BatchThread();  // requests a stop and joins
    BatchThread(const BatchThread&) = delete;
    BatchThread& operator=(const BatchThread&) = delete;

    // Sets OverwriteState() to OverwriteAsk and starts the worker. False when no thread
    // could be started (the observer then hears nothing).
    bool Start(const ProjectConfig& config, const PathList& files, BatchObserver& observer);
    void RequestStop() { stop_ = true; }
    void Join();
    bool Running() const { return thread_.joinable(); }

private:
    std::thread thread_;
    std::atomic<bool> stop_{false};
};

}  // namespace scalindo
