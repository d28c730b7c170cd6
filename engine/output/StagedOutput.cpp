#include "engine/output/StagedOutput.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <set>

#include "engine/output/OutputPath.h"
#include "engine/output/Replacement.h"
#include "engine/output/StagingFolder.h"
#include "engine/picture/Magick.h"
#include "platform/FileSystem.h"

namespace scalindo {
namespace {

// The frame number of a per-frame name "stem-N" or "stem-N.ext"; -1 for any other name.
long FrameNumber(const std::string& name, const std::string& stem) {
    if (name.compare(0, stem.size() + 1, stem + "-") != 0) {
        return -1;
    }
    size_t at = stem.size() + 1;
    size_t end = at;
    while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) {
        ++end;
    }
    if (end == at || end - at > 9 || (end < name.size() && name[end] != '.')) {
        return -1;
    }
    return std::strtol(name.c_str() + at, nullptr, 10);
}

// Staging folders that a killed run left are removed once per folder and process.
void RemoveStaleStagingOnce(const std::string& folder) {
    static std::mutex mutex;
    static std::set<std::string> cleaned;
    std::lock_guard<std::mutex> lock(mutex);
    if (cleaned.insert(folder).second) {
        RemoveStaleStaging(folder);
    }
}

}  // namespace

StagedOutput::StagedOutput(const std::string& finalPath) : finalPath_(finalPath) {
    // A link another user planted is refused here, before anything is made beside its target.
    platform::LinkEnd end = platform::FollowLinks(finalPath);
    if (end.path.empty()) {
        status_ = Status::Error("cannot write \"" + finalPath + "\": " + end.refusal);
        return;
    }
    const std::string& target = end.path;
    std::string folder = platform::AbsolutePath(platform::FolderOf(target));
    RemoveStaleStagingOnce(folder);
    home_ = std::make_unique<StagingFolder>(folder);
    int refusal = home_->error();
    // A folder that cannot take a new file may still hold a file that can be written over:
    // the picture is then made in the private folder and written in place by Commit.
    bool existing = platform::PathExists(target) || platform::PathExists(FramePath(target, 0));
    if (!home_->ok() && IsFolderRefusal(refusal) && existing &&
        !MagickRuntime::PrivateFolder().empty()) {
        home_ = std::make_unique<StagingFolder>(MagickRuntime::PrivateFolder());
    }
    if (!home_->ok()) {
        status_ = Status::Error("cannot write in the output folder \"" + folder +
                                "\": " + platform::ErrnoText(refusal));
        home_.reset();
        return;
    }
    link_ = MakePrivateName("out", "");
    if (symlink(home_->path().c_str(), link_.c_str()) != 0) {
        status_ = Status::Error("cannot make a private link: " + platform::ErrnoText(errno));
        link_.clear();
        return;
    }
    std::string extension = PathExtension(finalPath);
    stagedName_ = IsPlainExtension(extension) ? "out." + extension : "out";
    magickPath_ = link_ + "/" + stagedName_;
}

StagedOutput::~StagedOutput() {
    if (!link_.empty()) {
        unlink(link_.c_str());
    }
}

std::string StagedOutput::WriteFailure() const {
    // Picture writers report only that the write failed; a disk with less free space left
    // than a picture takes is the likely cause, and the one the user can act on.
    constexpr unsigned long long kNearlyFull = 1 << 20;
    struct statvfs disk {};
    if (!home_ || statvfs(home_->path().c_str(), &disk) != 0) {
        return {};
    }
    // The superuser may also use the blocks kept back for it.
    unsigned long long blocks = geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
    bool noFileLeft = disk.f_files > 0 && disk.f_favail == 0;  // some report no file count
    if (blocks * disk.f_frsize >= kNearlyFull && !noFileLeft) {
        return {};
    }
    return "cannot write \"" + finalPath_ + "\": " + platform::ErrnoText(ENOSPC);
}

std::vector<StagedOutput::Staged> StagedOutput::StagedFiles() const {
    std::vector<std::pair<long, Staged>> found;  // -1 for the output's own name
    if (!home_) {
        return {};
    }
    std::string stem = stagedName_.substr(0, stagedName_.find('.'));
    for (const auto& name : platform::ListFolder(home_->path())) {
        std::string file = home_->path() + "/" + name;
        if (name == stagedName_) {
            found.push_back({-1, {file, finalPath_}});
        } else if (long frame = FrameNumber(name, stem); frame >= 0) {
            found.push_back({frame, {file, FramePath(finalPath_, static_cast<int>(frame))}});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Staged> files;
    for (auto& entry : found) {
        files.push_back(std::move(entry.second));
    }
    return files;
}

std::vector<std::string> StagedOutput::PlannedTargets() const {
    std::vector<std::string> targets;
    for (const auto& staged : StagedFiles()) {
        targets.push_back(staged.target);
    }
    return targets;
}

Status StagedOutput::Commit() {
    auto staged = StagedFiles();
    if (staged.empty()) {
        return Status::Error("nothing was written");
    }
    std::string stagingParent = platform::FolderOf(home_->path());
    // Every target is checked and readied before the first is moved, so that a refusal
    // leaves all of them as they were.
    std::vector<std::unique_ptr<Replacement>> moves;
    for (const auto& file : staged) {
        moves.push_back(std::make_unique<Replacement>(file.file, file.target));
        moves.back()->OnlyNew(keepExisting_);
        if (Status prepared = moves.back()->Prepare(stagingParent); !prepared.ok()) {
            return prepared;
        }
    }
    if (targetsChecked_) {
        targetsChecked_();
    }
    // Keeping what exists holds until the last move: a name taken after the check is kept.
    for (const auto& move : moves) {
        if (Status moved = move->Finish(); !moved.ok()) {
            return moved;
        }
        (move->taken() ? skipped_ : committed_).push_back(move->name());
    }
    return Status::Ok();
}

}  // namespace scalindo
