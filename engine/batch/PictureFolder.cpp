/*
 * Gathers the pictures below a folder by steering a tree walk through callbacks: one refuses
 * folders, one filters files by extension, two record what was passed over. The extension set
 * comes from a resource string and is built once. Sorting after the walk keeps the result
 * independent of directory order.
 */
#include "engine/batch/PictureFolder.h"

#include <algorithm>
#include <set>

#include "engine/output/StagingFolder.h"
#include "platform/AsciiText.h"
#include "platform/FileSystem.h"
#include "platform/PathNames.h"
#include "platform/TreeWalk.h"
#include "resources/Strings.h"

namespace scalindo {
namespace {

// The extensions of the first pair's patterns ("*.bmp;*.gif;..."), lower-cased.
std::set<std::string> SupportedExtensions() {
    const std::string& types = LoadStringText(IDS_IMAGE_FILTER);
    const size_t begin = types.find('/') + 1;
    const std::string patterns = AsciiLower(types.substr(begin, types.find('/', begin) - begin));
    std::set<std::string> extensions;
    for (size_t at = 0; at < patterns.size();) {
        size_t end = patterns.find(';', at);
        if (end == std::string::npos)
            end = patterns.size();
        const std::string pattern = patterns.substr(at, end - at);
        if (pattern.rfind("*.", 0) == 0)
            extensions.insert(pattern.substr(2));
        at = end + 1;
    }
    return extensions;
}

bool Cancelled(const FolderWalk& walk) {
    return walk.cancel != nullptr && walk.cancel->load();
}

bool Enters(const std::string& folder, const FolderWalk& walk) {
    return !Cancelled(walk) && !IsStagingName(platform::FileNameOf(folder)) &&
           !(!walk.leaveOut.empty() && platform::SameFile(folder, walk.leaveOut));
}

}  // namespace

bool IsPictureFileName(const std::string& path) {
    static const std::set<std::string> extensions = SupportedExtensions();
    return extensions.count(AsciiLower(PathExtension(path))) != 0;
}

Status PicturesBelow(const std::string& folder, const FolderWalk& walk,
                     std::vector<std::string>& found, WalkSkips& skips) {
    // Only found starts empty; skips keeps what the caller already had in it, and the sorts below
    // mix old and new entries.
    found.clear();
    platform::TreeWalkCalls calls;
    calls.enterFolder = [&](const std::string& path) { return Enters(path, walk); };
    calls.file = [&](const std::string& path) {
        // Cancelling does not abort WalkTree: further folders and files are refused, and the call
        // can still return Ok with a partial list, so a caller must check the flag itself.
        if (!Cancelled(walk) && IsPictureFileName(path))
            found.push_back(path);
    };
    calls.link = [&](const std::string& path, bool toFolder) {
        if (toFolder || IsPictureFileName(path))
            skips.links.push_back(path);
    };
    calls.unreadable = [&](const std::string& path, int error) {
        skips.unread.push_back(path + ": " + platform::ErrnoText(error));
    };
    if (int error = platform::WalkTree(folder, walk.followLinks, calls); error != 0) {
        return Status::Error("cannot read the folder " + folder + ": " +
                             platform::ErrnoText(error));
    }
    std::sort(found.begin(), found.end());
    std::sort(skips.unread.begin(), skips.unread.end());
    std::sort(skips.links.begin(), skips.links.end());
    return Status::Ok();
}

}  // namespace scalindo
