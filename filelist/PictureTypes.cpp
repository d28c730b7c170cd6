#include "filelist/PictureTypes.h"

#include "platform/AsciiText.h"
#include "platform/PathNames.h"
#include "resources/Strings.h"

namespace scalindo {

bool HasPictureExtension(const std::string& path) {
    // A dot in a folder name is no extension: "x.bmp/gif" could otherwise be found in the type
    // list, which is itself cut by '/'.
    const std::string extension = PathExtension(path);
    if (extension.empty()) {
        return false;
    }
    static const std::string types = AsciiLower(LoadStringText(IDS_IMAGE_FILTER));
    return types.find(AsciiLower(extension)) != std::string::npos;
}

}  // namespace scalindo
