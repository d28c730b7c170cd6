// Converts a list of files with several worker threads at once while handing the results
// back in list order. Each worker takes the next file, as the window's batch does: it stops
// before a new file once a stop is requested or the overwrite state holds Cancel.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/ConvertFile.h"

namespace scalindo::cli {

class OrderedBatch {
public:
    using ResultHandler = std::function<void(size_t index, const ConvertResult& result)>;

    // `observer` is called from the workers; with more than one job it must be thread-safe.
    OrderedBatch(const ProjectConfig& config, const std::vector<std::string>& paths, unsigned jobs,
                 ConvertObserver& observer, const ConvertOptions& options = ConvertOptions());

    // Runs the batch; `onResult` is called on the calling thread, in list order, for every
    // file that was converted. Returns false when the batch was stopped early.
    bool Run(const ResultHandler& onResult, const std::atomic<bool>& stopRequested);

private:
    const ProjectConfig& config_;
    const std::vector<std::string>& paths_;
    unsigned jobs_;
    ConvertObserver& observer_;
    ConvertOptions options_;
};

// One word of a command line, quoted for a POSIX shell when it needs it.
std::string ShellQuote(const std::string& word);

}  // namespace scalindo::cli
