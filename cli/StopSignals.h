// Ctrl-C, SIGTERM, SIGHUP and SIGPIPE end a batch in two steps: the first asks it to stop
// (no new file starts, files in flight finish), the second removes the program's temporary
// files and ends the process at once with status 130. Before the batch starts there is nothing
// to finish: the first signal ends the process at once, also while it waits on a list or a
// report that is a pipe nobody writes to or reads.
//
// No work is done in a signal handler: the signals are blocked in every thread and one thread
// of its own takes them with sigwait. A write to a closed standard output raises SIGPIPE in
// the writing thread only, where it stays blocked: the write fails with EPIPE instead, and the
// tool stops the batch on that failure (a first stop, as on Ctrl-C).
#pragma once

#include <functional>
#include <mutex>

namespace scalindo::cli {

// Blocks the signals in the calling thread, and so in every thread started after it, and
// starts the thread that waits for them. Call first in main, before any other thread exists.
void WatchStopSignals(std::function<void()> onFirstSignal);

// From now on the first signal calls onFirstSignal (the batch starts); before, it ends the
// process at once.
void FinishFilesOnStop();

// While one lives, a signal that would end the process at once waits for its end: a file
// written meanwhile is written whole, and the private folder is either made and known or
// not made at all.
class StopsWait {
public:
    StopsWait();
    ~StopsWait();
    StopsWait(const StopsWait&) = delete;
    StopsWait& operator=(const StopsWait&) = delete;

private:
    std::lock_guard<std::mutex> lock_;
};

// The process ends on its own now: a later signal changes nothing, and never meets the
// program's state half taken down.
void HoldStopsToTheEnd();

// Removes the staging folders of outputs in flight and the private folder with everything in
// it; from then on no staging folder is made. Only just before the process ends.
void RemoveTemporaryFiles();

}  // namespace scalindo::cli
