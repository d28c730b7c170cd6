// An output written under a temporary name and moved onto its final name only after the
// write succeeded, so a failed conversion never destroys or truncates an existing file.
//
// Replacing a file keeps what the user set on it: the new file gets the old one's permission
// bits (and owner and group where the system allows), a symbolic link at the final name is
// followed and its target replaced, and a file the user may not write is left alone. A rename
// makes a new file, so other hard links to the old one keep the old picture. When the folder
// cannot take a new file but the file itself is writable, the result is made in the private
// folder and then written over the file in place; so is another user's writable file, which a
// rename would take from them.
//
// Use: construct with the final path, let ImageMagick write to magickPath(), then optionally
// look at PlannedTargets() and set KeepExistingTargets(), and call Commit().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Status.h"

namespace scalindo {

class StagingFolder;

class StagedOutput {
public:
    // Makes a staging folder beside the file that `finalPath` names (beside a link's target,
    // so the move is a rename on one file system) and a private link to it. On first use of a
    // folder in this process, removes the staging folders that killed runs left there.
    explicit StagedOutput(const std::string& finalPath);
    // Removes the staging folder with whatever a failed or skipped write left in it.
    ~StagedOutput();
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    // Whether the staging folder and the private link were made, and if not, why.
    const Status& status() const { return status_; }
    // The name ImageMagick writes to; it keeps a plain extension, which selects the format.
    const std::string& magickPath() const { return magickPath_; }

    // After a failed write: what the file system says about it, when it tells more than the
    // writer's own message ("cannot write \"<final path>\": No space left on device" when the
    // disk is as good as full), else empty.
    std::string WriteFailure() const;

    // After the write, before Commit: the final names that Commit would give the written
    // files, the final path itself or the frame names "base-0.ext", "base-1.ext", ... in frame
    // order. Nothing has been moved yet, so the caller can apply its overwrite rule to each.
    std::vector<std::string> PlannedTargets() const;
    // With `keep` on, Commit leaves every planned target that exists (a file, folder or link
    // of that name) as it is and lists it in skipped(); the others are written. Off by default.
    // The check and the move are one step: a name taken after the check is kept all the same.
    void KeepExistingTargets(bool keep) { keepExisting_ = keep; }
    // Called by Commit after every target was checked, before the first move (a test takes a
    // name there, as another run could).
    void OnTargetsChecked(std::function<void()> call) { targetsChecked_ = std::move(call); }

    // Moves what was written onto the final names. Every target is checked first (read-only,
    // not writable by this user, not a plain file, folder not writable and no file to write
    // in place) and nothing is moved when any is refused. An error naming the real path when
    // nothing was written, a target is refused or a move fails; ok when every target was
    // written or skipped.
    Status Commit();
    // The final paths (as named by the caller, links not resolved) that Commit wrote.
    const std::vector<std::string>& committed() const { return committed_; }
    // The final paths that Commit left alone because they existed (KeepExistingTargets).
    const std::vector<std::string>& skipped() const { return skipped_; }

private:
    struct Staged {
        std::string file;    // path inside the staging folder
        std::string target;  // final path as the caller names it
    };
    std::vector<Staged> StagedFiles() const;

    std::string finalPath_;
    std::unique_ptr<StagingFolder> home_;  // where ImageMagick writes
    std::string link_;
    std::string stagedName_;  // file name inside the staging folder
    std::string magickPath_;
    Status status_;
    bool keepExisting_ = false;
    std::function<void()> targetsChecked_;
    std::vector<std::string> committed_;
    std::vector<std::string> skipped_;
};

}  // namespace scalindo
