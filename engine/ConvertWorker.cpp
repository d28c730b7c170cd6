/*
 * Runs a batch on one thread, converting file after file, tallying each outcome into a report and
 * telling the observer. BatchThread owns that thread and the stop flag, which the loop checks
 * between files, so a file in progress is finished first. The shared OverwriteState() is the
 * second way to end the loop, through a Cancel answer.
 */
#include "engine/ConvertWorker.h"

#include <exception>
#include <system_error>

#include "engine/Overwrite.h"

namespace scalindo {
namespace {

void Count(BatchReport& report, int index, const std::string& path, const ConvertResult& result) {
    switch (result.outcome) {
        case ConvertOutcome::Converted:
            ++report.converted;
            break;
        case ConvertOutcome::Skipped:
            ++report.skipped;
            break;
        case ConvertOutcome::NotAnImage:
        case ConvertOutcome::Failed:
            report.failures.push_back({index, path, result.reason});
            break;
    }
}

}  // namespace

ConvertResult ConvertFileCatchingAll(const std::string& path, const ProjectConfig& config,
                                     ConvertObserver& observer, int index,
                                     const ConvertOptions& options) {
    // An exception leaving the thread's function would terminate the whole process. Those thrown
    // by observer calls inside ConvertFile are caught here too.
    try {
        return ConvertFile(path, config, observer, index, options);
    } catch (const std::exception& error) {
        return {ConvertOutcome::Failed, {}, std::string("unexpected error: ") + error.what()};
    } catch (...) {
        return {ConvertOutcome::Failed, {}, "unexpected error"};
    }
}

void ConvertWorker(const ProjectConfig& config, const PathList& files, BatchObserver& observer,
                   const std::atomic<bool>& stopRequested) {
    BatchReport report;
    report.total = static_cast<int>(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        // The file whose question was answered Cancel has already been counted as skipped. Cancel
        // at index 2 of 10 files thus gives started 3 and end code 16.
        if (stopRequested || OverwriteState() == OverwriteCancel) {
            report.endCode = STOPPED_BY_USER;
            break;
        }
        int index = static_cast<int>(i);
        ConvertResult result = ConvertFileCatchingAll(files[i], config, observer, index);
        ++report.started;
        Count(report, index, files[i], result);
        observer.OnFileDone(index, files[i], result);
    }
    observer.OnBatchFinished(report);
}

BatchThread::~BatchThread() {
    // The stop comes first so that the join waits for the current file at most, not for the rest
    // of the list.
    RequestStop();
    Join();
}

bool BatchThread::Start(const ProjectConfig& config, const PathList& files,
                        BatchObserver& observer) {
    // A finished thread stays joinable, so Join must be called before another batch can start.
    if (thread_.joinable()) {
        return false;
    }
    stop_ = false;
    OverwriteState() = OverwriteAsk;
    try {
        thread_ = std::thread(
            [&config, &files, &observer, this] { ConvertWorker(config, files, observer, stop_); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void BatchThread::Join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace scalindo
