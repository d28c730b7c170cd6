// Settings files (".bsx"): one options record written out byte for byte, with no header of
// its own; the record's magic value is the only mark of the format. The options the record
// has no place for follow it as a block of their own (engine/record/StoredOptions.h). Plain
// functions, so the window and the command-line tool share them.
#pragma once

#include <string>

#include "engine/record/ProjectConfig.h"
#include "platform/Status.h"

namespace scalindo {

// Writes the record's 2680 bytes to `path`, replacing an existing file. Fails when the path is
// empty, the record's magic is wrong, or the file cannot be written; only a plain file the user
// may write is replaced. The bytes go to a new file beside the target that is renamed onto it
// only once complete, so a failure never leaves a truncated file in place of a good one. A
// link is written through to the file it names, which is created when missing. A failure's
// message is the "cannot save" text naming the file.
Status SaveCurrentToFile(const ProjectConfig& current, const std::string& path);
// The same, with the options block after the record.
Status SaveCurrentToFile(const ProjectConfig& current, const StoredOptions& options,
                         const std::string& path);

// Reads a settings file's record into `current`, ignoring what follows it (as an earlier
// version does). A file of 2680 bytes or more replaces the whole record; a shorter one only as
// many leading bytes as it holds. The magic is checked on a scratch record before anything is
// copied, and the input-list slot is kept. Fails, changing nothing, when the path is empty,
// either magic is wrong, the file cannot be read, or its record names an output format the
// table does not hold. The message is the words to show: the refusal naming the file and the
// format for the last case, the "cannot load" text naming the file for the others.
Status LoadCurrentFromFile(ProjectConfig& current, const std::string& path);
// The same, and the options block after the record goes to `options` (the defaults when the
// file has none); a block's Skip or Number is the rule in force again (TakeStoredRule). A block
// there but damaged refuses the file, saying why. Neither changes when the load fails.
Status LoadCurrentFromFile(ProjectConfig& current, StoredOptions& options, const std::string& path);
// The same, but a damaged block loads the record with the default options, and `blockDamage`
// gets the words that say so ("" when the block was read or there was none).
Status LoadCurrentFromFile(ProjectConfig& current, StoredOptions& options, const std::string& path,
                           std::string& blockDamage);
// The words shown when a settings file names an output format the table does not hold.
std::string UnknownFormatFileText(const std::string& path, int32_t nFormat);

// `path` with `extension` appended unless the lower-cased path holds it anywhere (not only at
// its end: "/x.bsx.d/f" is kept as it is). The path keeps its own case.
std::string AddDefaultExtension(const std::string& path, const std::string& extension);
// The rule above with the settings files' default extension.
std::string WithSettingsExtension(const std::string& path);

}  // namespace scalindo
