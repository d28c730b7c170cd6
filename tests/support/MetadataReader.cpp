/*
 * Runs exiftool once over a list of files and splits its text into one reading per file, from
 * which single values are then looked up by group and tag. A non-zero exit status fails the test,
 * but whatever was printed is still returned.
 */
#include "support/MetadataReader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/ToolRun.h"

namespace scalindo::test {

std::map<std::string, std::string> ReadTagsOfFiles(const std::string& folder,
                                                   const std::vector<std::string>& names,
                                                   const std::vector<std::string>& options) {
    std::vector<std::string> words = {"exiftool"};
    words.insert(words.end(), options.begin(), options.end());
    words.insert(words.end(), names.begin(), names.end());
    ToolRun read = RunShellCommand(folder, ShellWords(words));
    EXPECT_EQ(read.status, 0) << read.err;
    // exiftool prints its "========" heading only when given several names, so a single file's
    // output is stored whole.
    if (names.size() == 1) {
        return {{names[0], read.out}};
    }
    std::map<std::string, std::string> byName;
    std::istringstream lines(read.out);
    // Points into the map; std::map does not move its elements, so adding later files leaves it
    // valid.
    std::string* current = nullptr;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("======== ", 0) == 0) {
            current = &byName[line.substr(9)];
        } else if (current != nullptr) {
            *current += line + "\n";
        }
    }
    return byName;
}

// The first match wins. The closing bracket is part of the prefix, so "IFD0" cannot match a longer
// group name. Only the first word after the group is compared, which drops the padding: "[IFD0]
// Artist   : Test" gives "Test" for "Artist".
std::string TagValue(const std::string& reading, const std::string& group, const std::string& tag) {
    std::istringstream lines(reading);
    const std::string prefix = "[" + group + "]";
    for (std::string line; std::getline(lines, line);) {
        const size_t colon = line.find(" : ");
        if (line.rfind(prefix, 0) != 0 || colon == std::string::npos) {
            continue;
        }
        std::istringstream name(line.substr(prefix.size(), colon - prefix.size()));
        std::string word;
        name >> word;
        if (word == tag) {
            return line.substr(colon + 3);
        }
    }
    return {};
}

}  // namespace scalindo::test
