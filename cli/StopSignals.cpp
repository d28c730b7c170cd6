#include "cli/StopSignals.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/Magick.h"
#include "platform/FileSystem.h"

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

// Staging folders beside the outputs are made with this prefix.
bool IsStagingFolderName(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.rfind(".scalindo-", 0) == 0;
}

std::string LinkTarget(const std::string& path) {
    char target[4096];
    ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
    return length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string();
}

}  // namespace

void RemoveTemporaryFiles() {
    const std::string& folder = MagickRuntime::PrivateFolder();
    if (folder.empty()) {
        return;
    }
    for (const auto& name : platform::ListFolder(folder)) {
        std::string target = LinkTarget(folder + "/" + name);
        if (!target.empty() && target[0] == '/' && IsStagingFolderName(target)) {
            platform::RemoveTree(target);
        }
    }
    platform::RemoveTree(folder);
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
            if (++received == 1) {
                onFirstSignal();
                continue;
            }
            RemoveTemporaryFiles();
            _exit(130);
        }
    }).detach();
}

}  // namespace scalindo::cli
