// Ctrl-C, SIGTERM, SIGHUP and SIGPIPE end a batch in two steps: the first asks it to stop
// (no new file starts, files in flight finish), the second removes the program's temporary
// files and ends the process at once with status 130.
//
// No work is done in a signal handler: the signals are blocked in every thread and one thread
// of its own takes them with sigwait. A write to a closed standard output raises SIGPIPE in
// the writing thread only, where it stays blocked: the write fails with EPIPE instead, and the
// tool stops the batch on that failure (a first stop, as on Ctrl-C).
#pragma once

#include <functional>

namespace scalindo::cli {

// Blocks the signals in the calling thread, and so in every thread started after it, and
// starts the thread that waits for them. Call first in main, before any other thread exists.
void WatchStopSignals(std::function<void()> onFirstSignal);

// Removes the private folder with everything in it, and the staging folders of outputs in
// flight (those this process holds open, or reaches through a link in the private folder).
void RemoveTemporaryFiles();

}  // namespace scalindo::cli
