// The values scalindo-batch's options take, read into the record and its stored options: the
// option table's rows call these, so each option's meaning is written once.
#pragma once

#include <cstdint>
#include <string>

#include "engine/record/ProjectConfig.h"
#include "engine/record/StoredOptions.h"

namespace scalindo::cli {

// A whole decimal number.
bool ParseInt(const std::string& text, int32_t& value);
// The size forms people type elsewhere: "800x600", "800x600>" (never enlarge), "800" (width;
// height from the aspect) and "x600" (height; width from the aspect).
bool ParseSize(const std::string& text, ProjectConfig& config);
// A factor ("0.5") or a percentage ("50%").
bool ParseFactor(const std::string& text, float& factor);
// The row of the output format table for an extension ("jpeg" and "tiff" too); -1 for none.
int FormatIndex(const std::string& name);
// The output extensions of the table, for messages: "jpg, bmp, ... or heic".
std::string FormatChoices();
// "", "dir/", "." or "..": a folder or nothing, where a file name is wanted.
bool NamesNoFile(const std::string& path);
// A shell user means an output folder relative to where they are.
std::string FromCurrentFolder(const std::string& path);

// The options a settings file or the profile stored, taken as if they had been typed: they
// replace those given before, as the record does; the orientation is not stored and stays.
void TakeStoredOptions(StoredOptions& options, const StoredOptions& stored);
// The window's current record; false with the words to show when it cannot be used.
bool LoadProfileRecord(ProjectConfig& config, StoredOptions& stored, std::string& refusal);

}  // namespace scalindo::cli
