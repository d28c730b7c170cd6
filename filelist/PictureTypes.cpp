#include "filelist/PictureTypes.h"

#include "engine/AsciiText.h"
#include "resources/Strings.h"

namespace scalindo {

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

}  // namespace scalindo
