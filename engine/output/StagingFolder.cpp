#include "engine/output/StagingFolder.h"

#include "engine/output/StagingRegistry.h"
#include "platform/FileSystem.h"

namespace scalindo {
namespace {

constexpr char kPrefix[] = ".scalindo-";

}  // namespace

StagingFolder::StagingFolder(const std::string& parent) {
    // Made under the registry's lock, so that a second stop signal finds this folder even
    // before its lock is taken.
    MakeRegisteredFolder([&] {
        folder_.emplace(parent, kPrefix);
        return folder_->ok() ? folder_->path() : std::string();
    });
}

StagingFolder::~StagingFolder() {
    if (ok()) {
        platform::RemoveTree(path());
        ForgetRegisteredFolder(path());
    }
}

bool IsStagingName(const std::string& name) {
    return platform::IsLockedFolderName(name, kPrefix);
}

int RemoveStaleStaging(const std::string& folder) {
    return platform::RemoveStaleLockedFolders(folder, kPrefix);
}

}  // namespace scalindo
