// Settings files (".bsx"): one options record written out byte for byte, with no header of
// its own; the record's magic value is the only mark of the format. The options the record
// has no place for follow it as a block of their own (engine/StoredOptions.h). Plain
// functions, so the window and the command-line tool share them.
#pragma once

#include <string>

#include "engine/ProjectConfig.h"

namespace scalindo {

// Writes the record's 2680 bytes to `path`, replacing an existing file. Fails when the path is
// empty, the record's magic is wrong, or the file cannot be written; only a plain file the user
// may write is replaced. The bytes go to a new file beside the target that is renamed onto it
// only once complete, so a failure never leaves a truncated file in place of a good one. A
// link is written through to the file it names, which is created when missing.
bool SaveCurrentToFile(const ProjectConfig& current, const std::string& path);
// The same, with the options block after the record.
bool SaveCurrentToFile(const ProjectConfig& current, const StoredOptions& options,
                       const std::string& path);

// Reads a settings file into `current`. A file of 2680 bytes or more replaces the whole
// record; a shorter one only as many leading bytes as it holds. The magic is checked on a
// scratch record before anything is copied, and the input-list slot is kept. Fails, changing
// nothing, when the path is empty, either magic is wrong, or the file cannot be read.
bool LoadCurrentFromFile(ProjectConfig& current, const std::string& path);
// The same, and a record that would name an output format the table does not hold is refused
// too: then `refusal` (when given) receives the words to show, naming the file. It is left
// empty for the other failures.
bool LoadCurrentFromFile(ProjectConfig& current, const std::string& path, std::string* refusal);
// The words shown when a settings file names an output format the table does not hold.
// The same, and the options block after the record goes to `options`: the defaults when the
// file has none or a damaged one. Neither changes when the load fails.
bool LoadCurrentFromFile(ProjectConfig& current, StoredOptions& options, const std::string& path,
                         std::string* refusal = nullptr);
std::string UnknownFormatFileText(const std::string& path, int32_t nFormat);

// A filter text "Description/pattern//" prepared for a file dialog.
struct SettingsFilter {
    std::string filterList;        // every "/" turned into a NUL, length kept
    std::string defaultExtension;  // the first pattern from its dot on, lower case (".bsx")
};
SettingsFilter PrepareFilter(const std::string& filterText);
SettingsFilter PrepareSettingsFilter();  // from the settings-file filter text

// The same filter text as Qt filters: "Description (pattern pattern)", joined by ";;". A
// description that already ends with its patterns in brackets is used as it stands.
std::string QtFilterText(const std::string& filterText);
// "BSX File (*.bsx)".
std::string SettingsFileFilter();

// `path` with `extension` appended unless the lower-cased path holds it anywhere (not only at
// its end: "/x.bsx.d/f" is kept as it is). The path keeps its own case.
std::string AddDefaultExtension(const std::string& path, const std::string& extension);
// The rule above with the settings files' default extension.
std::string WithSettingsExtension(const std::string& path);

}  // namespace scalindo
