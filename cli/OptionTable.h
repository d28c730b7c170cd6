// Every option of scalindo-batch in one table: the parser finds names, short forms and
// whether a value follows here, and --help, the manual page and the shell completion are
// written from it, so none of them can drift from what the parser accepts.
#pragma once

#include <string>
#include <vector>

namespace scalindo::cli {

struct OptionSpec {
    const char* longName;   // "--format"
    char shortName;         // 'f', or 0 when there is none
    const char* valueName;  // "EXT" when a value follows, nullptr for a flag
    const char* help;       // one line: what the option does
};

// In the order --help lists them.
const std::vector<OptionSpec>& OptionTable();
const OptionSpec* FindLongOption(const std::string& longName);
const OptionSpec* FindShortOption(char shortName);

// The words a value of the option can take, for completion ("jpg", "png", …); empty when free.
std::vector<std::string> OptionValueWords(const OptionSpec& option);

}  // namespace scalindo::cli
