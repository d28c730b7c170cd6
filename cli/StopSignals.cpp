#include "cli/StopSignals.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <set>
#include <thread>

#include "engine/Magick.h"
#include "engine/StagingFolder.h"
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

std::string LinkTarget(const std::string& path) {
    char target[4096];
    ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
    return length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string();
}

bool IsStagingFolderPath(const std::string& path) {
    return !path.empty() && path[0] == '/' && IsStagingName(platform::FileNameOf(path));
}

// The staging folders this process uses: each is held open (for its lock) while it exists,
// and reached through a link in the private folder while ImageMagick writes in it.
std::set<std::string> StagingFoldersInUse(const std::string& privateFolder) {
    std::set<std::string> folders;
    for (const auto& name : platform::ListFolder("/proc/self/fd")) {
        std::string target = LinkTarget("/proc/self/fd/" + name);
        if (IsStagingFolderPath(target)) {
            folders.insert(target);
        }
    }
    if (!privateFolder.empty()) {
        for (const auto& name : platform::ListFolder(privateFolder)) {
            std::string target = LinkTarget(privateFolder + "/" + name);
            if (IsStagingFolderPath(target)) {
                folders.insert(target);
            }
        }
    }
    return folders;
}

}  // namespace

void RemoveTemporaryFiles() {
    const std::string& folder = MagickRuntime::PrivateFolder();
    for (const auto& staging : StagingFoldersInUse(folder)) {
        platform::RemoveTree(staging);
    }
    if (!folder.empty()) {
        platform::RemoveTree(folder);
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
            if (++received == 1) {
                onFirstSignal();
                continue;
            }
            // Files in flight go on until the process ends. Without the private folder a new
            // staging folder loses its link at once and its owner removes it; the pause lets
            // that happen, the second pass takes what was made meanwhile.
            RemoveTemporaryFiles();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            RemoveTemporaryFiles();
            _exit(130);
        }
    }).detach();
}

}  // namespace scalindo::cli
