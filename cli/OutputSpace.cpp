#include "cli/OutputSpace.h"

#include <cerrno>

#include "platform/FileSystem.h"

namespace scalindo::cli {

bool IsOutputSpaceFailure(const std::string& reason) {
    // The engine words every write failure with the system's reason (ErrnoText).
    static const std::string words[] = {platform::ErrnoText(ENOSPC), platform::ErrnoText(EDQUOT),
                                        platform::ErrnoText(EROFS)};
    for (const auto& text : words) {
        if (reason.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace scalindo::cli
