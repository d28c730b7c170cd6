#include "filelist/PictureTypes.h"

#include <algorithm>
#include <filesystem>

#include "resources/Strings.h"

namespace scalindo {
namespace {

// Only ASCII letters change: the list is ASCII, and a UTF-8 byte must never be altered.
std::string AsciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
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

std::vector<std::string> PicturesInFolder(const std::string& folder,
                                          const std::atomic<bool>* cancel) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    std::error_code code;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                        code);
    for (const fs::recursive_directory_iterator end; !code && it != end; it.increment(code)) {
        if (cancel != nullptr && cancel->load()) {
            break;
        }
        std::error_code kind;
        if (it->is_regular_file(kind) && HasPictureExtension(it->path().string())) {
            found.push_back(it->path().string());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace scalindo
