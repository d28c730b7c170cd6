// Every option of scalindo-batch in one table: the parser finds names, short forms, whether a
// value follows and what the option does here, and --help, the manual page and the shell
// completion are written from it, so none of them can drift from what the parser accepts.
// A new option is one row (and, when the batch needs it, a field of the request).
#pragma once

#include <string>
#include <vector>

namespace scalindo::cli {

struct CliOptions;
struct ParseResult;

// What an option does to the options given before it, with its value ("" for a flag): the
// result is Ok, or the refusal with its words.
using ApplyOption = ParseResult (*)(CliOptions& options, const std::string& value);

struct OptionSpec {
    const char* longName;   // "--format"
    char shortName;         // 'f', or 0 when there is none
    const char* valueName;  // "EXT" when a value follows, nullptr for a flag
    const char* help;       // one line: what the option does
    ApplyOption apply;      // what it does; every row has one
};

// In the order --help lists them.
const std::vector<OptionSpec>& OptionTable();
const OptionSpec* FindShortOption(char shortName);

// The words a value of the option can take, for completion ("jpg", "png", …); empty when free.
std::vector<std::string> OptionValueWords(const OptionSpec& option);

}  // namespace scalindo::cli
