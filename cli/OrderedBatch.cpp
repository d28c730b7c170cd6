/*
 * Converts files on worker threads while the calling thread hands the results back in list order;
 * also quotes words for a shell. Workers claim indices from an atomic counter and leave each
 * result in its own slot, and the caller waits on the slots from first to last. One mutex guards
 * the slots and the count of running workers.
 */
#include "cli/OrderedBatch.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/ConvertWorker.h"
#include "engine/Overwrite.h"

namespace scalindo::cli {
// Zero jobs counts as one, since without a worker nothing would be converted. The config, paths
// and observer are held by reference and must outlive the batch.
OrderedBatch::OrderedBatch(const ProjectConfig& config, const std::vector<std::string>& paths,
                           unsigned jobs, ConvertObserver& observer)
    : config_(config), paths_(paths), jobs_(jobs == 0 ? 1 : jobs), observer_(observer) {}

bool OrderedBatch::Run(const ResultHandler& onResult, const std::atomic<bool>& stopRequested) {
    std::vector<std::optional<ConvertResult>> results(paths_.size());
    std::atomic<size_t> nextFile{0};
    std::atomic<bool> stopped{false};
    const size_t workerCount = std::min<size_t>(jobs_, paths_.size());
    size_t workersLeft = workerCount;  // guarded by `mutex`
    std::mutex mutex;
    std::condition_variable changed;

    auto work = [&] {
        for (;;) {
            if (stopRequested || OverwriteState() == OverwriteCancel) {
                stopped = true;
                break;
            }
            size_t index = nextFile++;
            if (index >= paths_.size()) {
                break;
            }
            ConvertResult result =
                ConvertFileCatchingAll(paths_[index], config_, observer_, static_cast<int>(index));
            std::lock_guard<std::mutex> lock(mutex);
            results[index] = std::move(result);
            changed.notify_all();
        }
        // Leaving must wake the caller too: after a stop, the slot it waits on may stay empty for
        // good.
        std::lock_guard<std::mutex> lock(mutex);
        --workersLeft;
        changed.notify_all();
    };
    std::vector<std::thread> workers;
    for (size_t i = 0; i < workerCount; ++i) {
        workers.emplace_back(work);
    }
    // Hand results over in list order, each as soon as it and all before it are done.
    for (size_t index = 0; index < paths_.size(); ++index) {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return results[index].has_value() || workersLeft == 0; });
        if (!results[index]) {
            break;  // stopped before this file
        }
        ConvertResult result = std::move(*results[index]);
        // Released first, so that a slow handler does not keep workers from storing results.
        lock.unlock();
        onResult(index, result);
    }
    for (auto& worker : workers) {
        worker.join();
    }
    return !stopped;
}

std::string ShellQuote(const std::string& word) {
    const std::string safe =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_@%+=:,./-";
    if (!word.empty() && word.find_first_not_of(safe) == std::string::npos) {
        return word;
    }
    std::string quoted = "'";
    for (char c : word) {
        // Nothing can be escaped inside single quotes, so the quote closes, an escaped one follows
        // and a new quote opens: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace scalindo::cli
