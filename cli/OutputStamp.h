// What --overwrite update compares: an output carries, in an extended attribute, the options
// fingerprint and the input's size and time it was made from. The same command run again
// finds every output up to date and converts nothing; a changed input or option redoes what
// it changed. Where the file system keeps no extended attributes, every output is redone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Status.h"

namespace scalindo::cli {

// The extended attribute that holds the stamp.
extern const char kStampAttribute[];

// "1 <fingerprint> <input bytes> <input mtime s>.<ns>"; none when the input cannot be read.
std::optional<std::string> InputStamp(const std::string& inputPath, const std::string& fingerprint);

// True when `outputPath` exists and carries exactly `stamp`.
bool CarriesStamp(const std::string& outputPath, const std::string& stamp);

// Puts `stamp` on every file; fails with the system's reason for the first it could not mark.
Status WriteStamp(const std::vector<std::string>& files, const std::string& stamp);

}  // namespace scalindo::cli
