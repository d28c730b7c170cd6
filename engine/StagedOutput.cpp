/*
 * Has a picture written into a folder beside the final file and publishes it by rename. The
 * constructor makes the folder and a link to it; the writer goes through the link, while Commit
 * lists the folder itself. When either step fails, error_ is set and magickPath_ stays empty, so
 * ok() comes before any writing. Commit belongs between the end of the writing and the destructor,
 * which deletes the link and whatever is still in the folder.
 */
#include "engine/StagedOutput.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/Magick.h"
#include "engine/OutputPath.h"
#include "platform/FileSystem.h"

namespace scalindo {
namespace {

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return platform::CurrentFolder();
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Absolute(const std::string& path) {
    return !path.empty() && path[0] == '/' ? path : platform::CurrentFolder() + "/" + path;
}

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
    // At most nine digits, so the value fits the int that Commit casts it to. With stem "out",
    // "out-12.png" gives 12, while "out-.png" and "out-1a.png" give -1.
    if (end == at || end - at > 9 || (end < name.size() && name[end] != '.')) {
        return -1;
    }
    return std::strtol(name.c_str() + at, nullptr, 10);
}

}  // namespace

StagedOutput::StagedOutput(const std::string& finalPath) : finalPath_(finalPath) {
    // Absolute because the link's target is this text: a relative target would be looked up from
    // the link's own folder, not from the current one.
    std::string pattern = Absolute(FolderOf(finalPath)) + "/.scalindo-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        error_ = "cannot write in the output folder: " + platform::ErrnoText(errno);
        return;
    }
    stagingFolder_ = pattern;
    link_ = MakePrivateName("out", "");
    if (symlink(stagingFolder_.c_str(), link_.c_str()) != 0) {
        error_ = "cannot make a private link: " + platform::ErrnoText(errno);
        // Emptied so that the destructor does not unlink a name this object failed to create.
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
    if (!stagingFolder_.empty()) {
        platform::RemoveTree(stagingFolder_);
    }
}

bool StagedOutput::Commit(std::string* reason) {
    std::string stem = stagedName_.substr(0, stagedName_.find('.'));
    bool wroteAny = false;
    for (const auto& name : platform::ListFolder(stagingFolder_)) {
        std::string target;
        if (name == stagedName_) {
            target = finalPath_;
        } else if (long frame = FrameNumber(name, stem); frame >= 0) {
            target = FramePath(finalPath_, static_cast<int>(frame));
        } else {
            continue;
        }
        // A read-only file stays as it is, as it would if it were written in place.
        auto existing = platform::ReadFileStatus(target);
        if (existing && existing->readOnly) {
            *reason = "\"" + target + "\" is read-only";
            return false;
        }
        std::string from = stagingFolder_ + "/" + name;
        if (std::rename(from.c_str(), target.c_str()) != 0) {
            *reason = "cannot replace \"" + target + "\": " + platform::ErrnoText(errno);
            return false;
        }
        // Recorded after each rename, so the list holds the files already moved even when a later
        // one makes Commit return false.
        committed_.push_back(target);
        wroteAny = true;
    }
    if (!wroteAny) {
        *reason = "nothing was written";
    }
    return wroteAny;
}

}  // namespace scalindo
