// The command line of scalindo-batch. Options apply in the order given onto a record that
// starts as the defaults, so "-s a.bsx -f png" loads a.bsx and then changes its format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/Shard.h"
#include "engine/ConvertOptions.h"
#include "engine/MemoryBudget.h"
#include "engine/ProjectConfig.h"
#include "engine/StoredOptions.h"

namespace scalindo::cli {

enum class OverwriteMode { FromRecord, Ask, Yes, No, Rename };

struct CliOptions {
    ProjectConfig config;    // the record the options built
    ConvertOptions convert;  // picture options the record does not hold
    // Lines of a loaded options block that this version does not know, saved back as read.
    std::vector<std::string> keptOptionLines;
    std::vector<std::string> inputs;  // FILE arguments as typed
    OverwriteMode overwrite = OverwriteMode::FromRecord;
    std::string saveSettingsPath;            // empty: do not save
    std::vector<std::string> settingsFiles;  // the settings files loaded, as typed
    bool dryRun = false;
    bool recursive = false;
    bool followLinks = false;  // -R also follows the links inside the walked folders
    bool keepTree = false;     // outputs keep the input's folder below the walked folder
    unsigned jobs = 0;         // 0: one per core
    // --memory-limit and --disk-limit: lower the budget of MemoryBudget.h; none: unchanged.
    std::optional<uint64_t> memoryLimit;
    std::optional<uint64_t> diskLimit;
    bool quiet = false;
    bool verbose = false;   // each file's line gives the decoder and the time taken
    std::string filesFrom;  // a list of inputs, "-" for standard input; empty: none
    bool filesFromNul = false;
    ShardSpec shard;
    std::string reportPath;  // empty: no report
    bool help = false;
    bool version = false;
};

enum class ParseStatus { Ok, UsageError, SettingsRefused };

struct ParseResult {
    ParseStatus status = ParseStatus::Ok;
    std::string message;  // the one-line error for UsageError and SettingsRefused
};

// Reads the options; the record loads from settings files and the profile as it goes.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments, CliOptions& options);

std::string UsageText();

// What --save-settings writes: the options block for the tool's options, and the record's
// ask-before-overwrite set to match the rule (`config` is the record to save).
StoredOptions OptionsToStore(const CliOptions& options, ProjectConfig& config);

}  // namespace scalindo::cli
