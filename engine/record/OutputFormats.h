// The output format table, cut from the string table's list of output formats
// (IDS_OUTPUT_FORMATS). Choosing an entry only decides the
// extension the output gets: the written format follows from that extension alone.
#pragma once

#include <string>
#include <vector>

#include "engine/record/ProjectConfig.h"

namespace scalindo {

struct OutputFormatTable {
    std::vector<std::string> names;     // as shown in the "Output Format:" box
    std::vector<OutputFormat> entries;  // index-parallel to names
};

// Cuts a "name/name/.../" text into names; a '/' directly after a '/' is never a separator,
// and text after the last separator is dropped.
std::vector<std::string> SplitFormatNames(const std::string& text);
// The extension of a name: after its last '.', up to (not including) its last ')'.
OutputFormat MakeOutputFormat(const std::string& name);
// The table built from the list of output formats: seven entries, "jpg" to "ico".
OutputFormatTable LoadOutputFormats();
// The shared table, built once.
const OutputFormatTable& OutputFormats();
// The shared table's entry at `index`; nullptr when the table has none there. A record's
// nFormat is only ever used through this: its own copy of the entry is never trusted.
const OutputFormat* FindOutputFormat(int32_t index);
// Why a record whose nFormat is `index` cannot be used, in words for the user.
std::string UnknownFormatText(int32_t index);

}  // namespace scalindo
