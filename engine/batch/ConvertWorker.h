// The window's batch: the batch runner on a thread of its own, so that the UI thread stays
// free to answer the runner's blocking calls.
#pragma once

#include <memory>
#include <thread>

#include "engine/batch/BatchRequest.h"
#include "engine/batch/BatchRunner.h"

namespace scalindo {

// Owns the thread, the request and the runner of one batch. The observer must outlive the
// thread.
class BatchThread {
public:
    BatchThread() = default;
    ~BatchThread();  // requests a stop and joins
    BatchThread(const BatchThread&) = delete;
    BatchThread& operator=(const BatchThread&) = delete;

    // Starts the runner on the request. False when no thread could be started (the observer
    // then hears nothing).
    bool Start(BatchRequest request, BatchObserver& observer);
    void RequestStop();
    void Join();
    bool Running() const { return thread_.joinable(); }

private:
    BatchRequest request_;
    std::unique_ptr<BatchRunner> runner_;
    std::thread thread_;
};

}  // namespace scalindo
