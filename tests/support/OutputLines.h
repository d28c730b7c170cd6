// A program's output, or a report, cut into its lines.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace scalindo::test {

// The lines of `text`, without their newlines.
inline std::vector<std::string> OutputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace scalindo::test
