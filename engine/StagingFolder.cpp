#include "engine/StagingFolder.h"

#include "platform/FileSystem.h"

namespace scalindo {
namespace {

constexpr char kPrefix[] = ".scalindo-";

}  // namespace

StagingFolder::StagingFolder(const std::string& parent) : folder_(parent, kPrefix) {}

StagingFolder::~StagingFolder() {
    if (folder_.ok()) {
        platform::RemoveTree(folder_.path());
    }
}

bool IsStagingName(const std::string& name) {
    return platform::IsLockedFolderName(name, kPrefix);
}

int RemoveStaleStaging(const std::string& folder) {
    return platform::RemoveStaleLockedFolders(folder, kPrefix);
}

}  // namespace scalindo
