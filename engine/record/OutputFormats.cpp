/*
 * Turns one slash-separated resource string into the table of output formats and answers lookups
 * by index. LoadOutputFormats cuts the text into names and derives one entry from each. The first
 * call of OutputFormats builds the table and keeps it until the program ends; FindOutputFormat and
 * UnknownFormatText both read that copy.
 */
#include "engine/record/OutputFormats.h"

#include <algorithm>
#include <cstring>

#include "resources/Strings.h"

namespace scalindo {

// "a/b/" gives "a" and "b"; "a//b/" gives "a" and "/b", since the second '/' is stepped over and
// stays in the next piece.
std::vector<std::string> SplitFormatNames(const std::string& text) {
    std::vector<std::string> names;
    size_t pieceStart = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '/') {
            ++i;
            continue;
        }
        if (i > pieceStart) {
            names.push_back(text.substr(pieceStart, i - pieceStart));
        }
        pieceStart = i + 1;
        i += 2;  // the character right after a '/' is never a separator
    }
    return names;
}

OutputFormat MakeOutputFormat(const std::string& name) {
    OutputFormat format{};
    format.nReserved = -1;
    auto dot = name.rfind('.');
    auto paren = name.rfind(')');
    // Without a ')' after the last '.', the extension stays empty; "x (*.jpg)" gives "jpg".
    if (dot != std::string::npos && paren != std::string::npos && paren > dot) {
        std::string ext = name.substr(dot + 1, paren - dot - 1);
        // Cut to 7 bytes so that the copy below, NUL included, fits szExt.
        ext.resize(std::min(ext.size(), sizeof format.szExt - 1));
        std::memcpy(format.szExt, ext.c_str(), ext.size() + 1);
    }
    return format;
}

OutputFormatTable LoadOutputFormats() {
    OutputFormatTable table;
    table.names = SplitFormatNames(LoadStringText(IDS_OUTPUT_FORMATS));
    for (const auto& name : table.names) {
        table.entries.push_back(MakeOutputFormat(name));
    }
    return table;
}

const OutputFormatTable& OutputFormats() {
    static const OutputFormatTable table = LoadOutputFormats();
    return table;
}

const OutputFormat* FindOutputFormat(int32_t index) {
    const auto& entries = OutputFormats().entries;
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) {
        return nullptr;
    }
    return &entries[static_cast<size_t>(index)];
}

std::string UnknownFormatText(int32_t index) {
    const size_t count = OutputFormats().entries.size();
    // An empty table is handled apart because count - 1 would wrap around.
    const std::string known = count == 0 ? "it has none" : "0 to " + std::to_string(count - 1);
    return "output format number " + std::to_string(index) +
           " is not one of this program's formats (" + known + ")";
}

}  // namespace scalindo
