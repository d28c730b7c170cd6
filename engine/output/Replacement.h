// One written file on its way from a staging folder to its final name. Prepare checks the
// target and readies the move without touching it, so that a caller with several files
// (the frames of one picture) can check all of them before it moves any; Finish moves it.
#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>

#include "platform/Status.h"

namespace scalindo {

class StagingFolder;

class Replacement {
public:
    // `staged` is the written file, `name` the final path as the caller names it.
    Replacement(std::string staged, std::string name);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // Follows a link at the final name, refuses a target that may not be replaced and decides
    // how to write it: by a rename from a staging folder in the target's own folder (a copy
    // is made there first when `stagingParent`, the folder the staged file's staging folder
    // is in, is another one), or in place when that folder cannot take a new file. The
    // renamed file gets the old one's mode, and owner and group where allowed.
    Status Prepare(const std::string& stagingParent);
    Status Finish();

    // With `onlyNew` on, the file only takes a name that is free: a link at the name is not
    // followed, and a name that is taken by the time of the move (another run wrote it
    // meanwhile) is left as it is and reported by taken(). Off by default.
    void OnlyNew(bool onlyNew) { onlyNew_ = onlyNew; }
    // After Prepare or Finish: the name was taken, so nothing was moved.
    bool taken() const { return taken_; }

    const std::string& name() const { return name_; }

private:
    Status PrepareMove(const std::string& stagingParent);
    Status PrepareRename(const std::string& from);
    Status PrepareInPlace();
    Status WriteInPlace();

    std::string staged_;
    std::string name_;
    std::string target_;  // the file the name leads to, links followed
    bool exists_ = false;
    struct stat old_ {};
    std::unique_ptr<StagingFolder> beside_;  // a copy in the target's folder
    std::string renameFrom_;
    int inPlaceFd_ = -1;  // the open target when it is written in place
    bool onlyNew_ = false;
    bool taken_ = false;
};

// The error says the folder cannot take a new file (as opposed to a missing folder).
bool IsFolderRefusal(int error);

}  // namespace scalindo
