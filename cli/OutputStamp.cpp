/*
 * Ties an output to what it was made from, so that a later run can tell whether to redo it.
 * InputStamp builds the text, WriteStamp stores it on the outputs, and CarriesStamp compares it
 * byte for byte. A change to its layout therefore makes every stored stamp mismatch.
 */
#include "cli/OutputStamp.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>

#include "platform/FileSystem.h"

namespace scalindo::cli {

const char kStampAttribute[] = "user.scalindo.made";

std::optional<std::string> InputStamp(const std::string& inputPath,
                                      const std::string& fingerprint) {
    struct stat status {};
    if (::stat(inputPath.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return "1 " + fingerprint + " " + std::to_string(status.st_size) + " " +
           std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
}

bool CarriesStamp(const std::string& outputPath, const std::string& stamp) {
    std::string stored(stamp.size() + 1, '\0');  // one more: a longer stamp does not match
    const ssize_t length =
        ::getxattr(outputPath.c_str(), kStampAttribute, stored.data(), stored.size());
    // getxattr gives -1 for a missing file, a missing attribute or a value too long for the
    // buffer, which no stamp size equals.
    return length == static_cast<ssize_t>(stamp.size()) &&
           stored.compare(0, stamp.size(), stamp) == 0;
}

Status WriteStamp(const std::vector<std::string>& files, const std::string& stamp) {
    // Stops at the first failure; files before it keep their new stamp.
    for (const auto& file : files) {
        if (::setxattr(file.c_str(), kStampAttribute, stamp.data(), stamp.size(), 0) != 0) {
            return Status::Error("cannot mark " + file +
                                 " for --overwrite update: " + platform::ErrnoText(errno));
        }
    }
    return Status::Ok();
}

}  // namespace scalindo::cli
