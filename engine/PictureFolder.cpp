/*
 * Recognises pictures by extension alone and collects them from a folder tree. The extension set
 * is built once from the file-type list and then kept. All levels of the recursive walk append to
 * the same two lists, pictures and unreadable folders, and only the pictures are sorted at the
 * end.
 */
#include "engine/PictureFolder.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/AsciiText.h"
#include "engine/OutputPath.h"
#include "engine/StagingFolder.h"
#include "platform/FileSystem.h"
#include "resources/Strings.h"

namespace scalindo {
namespace {

namespace fs = std::filesystem;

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

// Asked for subfolders only; the folder a walk starts in is not tested.
bool Enters(const fs::path& folder, const FolderWalk& walk) {
    return !IsStagingName(folder.filename().string()) &&
           !(!walk.leaveOut.empty() && platform::SameFile(folder.string(), walk.leaveOut));
}

void Walk(const fs::path& folder, const FolderWalk& walk, std::vector<std::string>& found,
          std::vector<std::string>& unread) {
    std::error_code code;
    fs::directory_iterator it(folder, code), end;
    // Entered only after this folder's listing has finished, so its directory handle is not held
    // open through the recursion.
    std::vector<fs::path> subfolders;
    for (; !code && it != end && !Cancelled(walk); it.increment(code)) {
        std::error_code kind;
        const fs::path& path = it->path();
        // Links are tested first because is_directory follows them: a link to a parent folder
        // would otherwise be walked in circles.
        if (it->is_symlink(kind)) {
            if (it->is_regular_file(kind) && IsPictureFileName(path.string()))
                found.push_back(path.string());
        } else if (it->is_directory(kind)) {
            if (Enters(path, walk))
                subfolders.push_back(path);
        } else if (it->is_regular_file(kind) && IsPictureFileName(path.string())) {
            found.push_back(path.string());
        }
    }
    if (code) {
        unread.push_back(folder.string() + ": " + code.message());
    }
    for (const auto& subfolder : subfolders) {
        Walk(subfolder, walk, found, unread);
    }
}

}  // namespace

bool IsPictureFileName(const std::string& path) {
    static const std::set<std::string> extensions = SupportedExtensions();
    return extensions.count(AsciiLower(PathExtension(path))) != 0;
}

std::vector<std::string> PicturesBelow(const std::string& folder, const FolderWalk& walk,
                                       std::vector<std::string>& unread) {
    std::vector<std::string> found;
    Walk(folder, walk, found, unread);
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace scalindo
