/*
 * Runs one batch at a time on its own thread; the thread holds only a raw pointer to the runner
 * kept here, so the runner must outlive it.
 */
#include "engine/batch/ConvertWorker.h"

#include <system_error>

namespace scalindo {

BatchThread::~BatchThread() {
    RequestStop();
    Join();
}

bool BatchThread::Start(BatchRequest request, BatchObserver& observer) {
    // A finished thread stays joinable until Join, so starting another batch needs Join first.
    if (thread_.joinable()) {
        return false;
    }
    request_ = std::move(request);
    runner_ = std::make_unique<BatchRunner>(request_, observer);
    try {
        thread_ = std::thread([runner = runner_.get()] { runner->Run(); });
    } catch (const std::system_error&) {
        runner_.reset();
        return false;
    }
    return true;
}

void BatchThread::RequestStop() {
    if (runner_) {
        runner_->RequestStop();
    }
}

void BatchThread::Join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace scalindo
