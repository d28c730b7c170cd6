// The private folders ".scalindo-XXXXXX" that outputs are written in before they take their
// final names. Each holds a lock for as long as it is in use, so that a later run can tell a
// folder that a killed run left behind from one that another run is writing in.
#pragma once

#include <optional>
#include <string>

#include "platform/LockedFolder.h"

namespace scalindo {

class StagingFolder {
public:
    // Makes a new folder (mode 0700) of the program's naming inside `parent` and locks it.
    explicit StagingFolder(const std::string& parent);
    // Removes the folder with everything in it, then lets go of the lock.
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    bool ok() const { return folder_->ok(); }
    // The errno value of the failure when !ok().
    int error() const { return folder_->error(); }
    const std::string& path() const { return folder_->path(); }

private:
    // Made under the staging registry's lock, always (the registry runs the making at once).
    std::optional<platform::LockedFolder> folder_;
};

// ".scalindo-" followed by exactly six letters or digits: the names StagingFolder makes.
bool IsStagingName(const std::string& name);

// Removes what killed runs left in `folder`: folders (never links or files) of exactly the
// staging naming, owned by this user, whose lock no process holds. Anything else stays.
// Returns how many were removed. Cheap enough to call once per output folder per batch;
// StagedOutput already calls it on its first use of each folder.
int RemoveStaleStaging(const std::string& folder);

}  // namespace scalindo
