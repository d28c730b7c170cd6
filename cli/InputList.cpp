/*
 * Collects a list of input names in a vector: ReadInputList picks the stream and the separator,
 * and ReadNameList does the splitting for either source.
 */
#include "cli/InputList.h"

#include <cerrno>
#include <fstream>
#include <istream>

#include "platform/FileSystem.h"

namespace scalindo::cli {

std::vector<std::string> ReadNameList(std::istream& in, char separator) {
    std::vector<std::string> names;
    std::string name;
    while (std::getline(in, name, separator)) {
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

Status ReadInputList(const std::string& source, bool nulSeparated, std::istream& standardInput,
                     std::vector<std::string>& names) {
    const char separator = nulSeparated ? '\0' : '\n';
    if (source == "-") {
        names = ReadNameList(standardInput, separator);
        return Status::Ok();
    }
    const auto cannotRead = [&source] {
        return Status::Error("cannot read the list " + source + ": " + platform::ErrnoText(errno));
    };
    // Binary mode hands the bytes over untranslated, since names must stay exact.
    std::ifstream file(source, std::ios::binary);
    if (!file) {
        return cannotRead();
    }
    names = ReadNameList(file, separator);
    // The end of the file stops the reading loop too; bad() tells a read error from it, so part of
    // a list does not pass for the whole.
    if (file.bad()) {
        return cannotRead();
    }
    return Status::Ok();
}

}  // namespace scalindo::cli
