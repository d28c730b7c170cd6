#include "filelist/PictureTypes.h"

#include <algorithm>
#include <set>

#include "engine/AsciiText.h"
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

}  // namespace

std::string GetFileExtension(const std::string& path) {
    auto dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

bool HasPictureExtension(const std::string& path) {
    const std::string extension = GetFileExtension(path);
    // A '/' means the only dot is in a folder name. The type list itself is cut by '/', so
    // such a text ("bmp/gif") could be found in it and must be refused here.
    if (extension.empty() || extension.find('/') != std::string::npos) {
        return false;
    }
    static const std::string types = AsciiLower(LoadStringText(IDS_IMAGE_FILTER));
    return types.find(AsciiLower(extension)) != std::string::npos;
}

bool IsPictureFileName(const std::string& path) {
    const std::string extension = GetFileExtension(path);
    if (extension.find('/') != std::string::npos) {
        return false;  // the only dot is in a folder name
    }
    static const std::set<std::string> extensions = SupportedExtensions();
    return extensions.count(AsciiLower(extension)) != 0;
}

std::vector<std::string> PicturesInFolder(const std::string& folder,
                                          const std::atomic<bool>* cancel) {
    auto cancelled = [cancel] { return cancel != nullptr && cancel->load(); };
    std::vector<std::string> found;
    // Links inside the folder are not followed: one another user placed there may lead to a
    // picture only this user may read.
    platform::TreeWalkCalls calls;
    calls.enterFolder = [&](const std::string&) { return !cancelled(); };
    calls.file = [&](const std::string& path) {
        if (!cancelled() && IsPictureFileName(path)) {
            found.push_back(path);
        }
    };
    platform::WalkTree(folder, false, calls);
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace scalindo
