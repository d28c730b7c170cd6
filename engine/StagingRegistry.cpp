#include "engine/StagingRegistry.h"

#include <mutex>
#include <set>

#include "platform/FileSystem.h"

namespace scalindo {
namespace {

std::mutex& RegistryLock() {
    static std::mutex lock;
    return lock;
}

std::set<std::string>& Registered() {  // guarded by RegistryLock
    static std::set<std::string> folders;
    return folders;
}

}  // namespace

std::string MakeRegisteredFolder(const std::function<std::string()>& make) {
    std::lock_guard<std::mutex> lock(RegistryLock());
    std::string path = make();
    if (!path.empty()) {
        Registered().insert(path);
    }
    return path;
}

void ForgetRegisteredFolder(const std::string& path) {
    std::lock_guard<std::mutex> lock(RegistryLock());
    Registered().erase(path);
}

void RemoveRegisteredFoldersForExit() {
    RegistryLock().lock();  // never let go: the process ends while holding it
    for (const auto& path : Registered()) {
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
