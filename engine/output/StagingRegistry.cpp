#include "engine/output/StagingRegistry.h"

#include <set>

#include "platform/FileSystem.h"
#include "platform/ThreadSafety.h"

namespace scalindo {
namespace {

struct Registry {
    Mutex mutex;
    std::set<std::string> folders GUARDED_BY(mutex);
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::string MakeRegisteredFolder(const std::function<std::string()>& make) {
    Registry& registry = TheRegistry();
    MutexLock lock(registry.mutex);
    std::string path = make();
    if (!path.empty()) {
        registry.folders.insert(path);
    }
    return path;
}

void ForgetRegisteredFolder(const std::string& path) {
    Registry& registry = TheRegistry();
    MutexLock lock(registry.mutex);
    registry.folders.erase(path);
}

// The analysis cannot follow a lock held until the process ends.
void RemoveRegisteredFoldersForExit() NO_THREAD_SAFETY_ANALYSIS {
    Registry& registry = TheRegistry();
    registry.mutex.lock();  // never let go: the process ends while holding it
    for (const auto& path : registry.folders) {
        RemoveUntilGone(path);
    }
}

void RemoveUntilGone(const std::string& path) {
    // A writer adds a file or two between a listing and the folder's removal; one that keeps
    // adding (a frame per file) loses the race to the folder's removal soon.
    constexpr int kAttempts = 1000;
    for (int attempt = 0; attempt < kAttempts && platform::PathExists(path); ++attempt) {
        platform::RemoveTree(path);
    }
}

}  // namespace scalindo
