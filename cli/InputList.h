// Input lists read from a file or standard input: one name a line, or NUL-separated as
// "find -print0" writes them. Names are taken as they are: spaces, leading dashes and
// quotes are part of the name; only the separator ends one.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/Status.h"

namespace scalindo::cli {

// Splits the stream at `separator` ('\n' or '\0'); empty names (blank lines, a final
// separator) are dropped, since no file has an empty name.
std::vector<std::string> ReadNameList(std::istream& in, char separator);

// Reads the list named by `source`: a file, or "-" for `standardInput`. Fails with a
// message when the file cannot be read.
Status ReadInputList(const std::string& source, bool nulSeparated, std::istream& standardInput,
                     std::vector<std::string>& names);

}  // namespace scalindo::cli
