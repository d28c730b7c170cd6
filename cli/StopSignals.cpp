#include "cli/StopSignals.h"

#include <signal.h>
#include <unistd.h>

#include <thread>

#include "engine/output/StagingRegistry.h"
#include "engine/picture/Magick.h"

namespace scalindo::cli {
namespace {

sigset_t StopSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        sigaddset(&set, signal);
    }
    return set;
}

std::mutex g_phaseLock;
bool g_finishFiles = false;  // guarded by g_phaseLock: the batch has started

[[noreturn]] void EndNow() {
    RemoveTemporaryFiles();
    _exit(130);
}

}  // namespace

void FinishFilesOnStop() {
    std::lock_guard<std::mutex> lock(g_phaseLock);
    g_finishFiles = true;
}

StopsWait::StopsWait() : lock_(g_phaseLock) {}
StopsWait::~StopsWait() = default;

void HoldStopsToTheEnd() {
    g_phaseLock.lock();  // never let go; the signal thread waits on it until the process ends
}

void RemoveTemporaryFiles() {
    RemoveRegisteredFoldersForExit();
    const std::string& folder = MagickRuntime::PrivateFolder();
    if (!folder.empty()) {
        RemoveUntilGone(folder);
    }
}

void WatchStopSignals(std::function<void()> onFirstSignal) {
    sigset_t set = StopSignalSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set, onFirstSignal = std::move(onFirstSignal)] {
        for (int received = 0;;) {
            int signal = 0;
            if (sigwait(&set, &signal) != 0) {
                continue;
            }
            // Held to the end when the process ends: nothing the lock guards starts meanwhile.
            std::unique_lock<std::mutex> lock(g_phaseLock);
            if (++received == 1 && g_finishFiles) {
                lock.unlock();
                onFirstSignal();
                continue;
            }
            // Files in flight go on until the process ends; their staging folders go first,
            // and no new one is made after that.
            EndNow();
        }
    }).detach();
}

}  // namespace scalindo::cli
