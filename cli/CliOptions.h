// The command line of scalindo-batch. Options apply in the order given onto a record that
// starts as the defaults, so "-s a.bsx -f png" loads a.bsx and then changes its format. What
// each option does is its row of the option table (OptionTable.cpp); the result is what the
// tool makes its BatchRequest of.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/Shard.h"
#include "engine/batch/BatchRequest.h"
#include "engine/picture/MemoryBudget.h"
#include "engine/record/ConvertOptions.h"
#include "engine/record/ProjectConfig.h"
#include "engine/record/StoredOptions.h"

namespace scalindo::cli {

struct CliOptions {
    ProjectConfig config;  // the record the options built
    // The options the record does not hold (picture options, the rule for existing files with
    // the record's ask-before-overwrite, a loaded block's unknown lines), as --save-settings
    // writes them; the orientation is the run's only.
    StoredOptions stored;
    // How the inputs become the batch's files and how it runs them (-R, -L, --keep-tree, --jobs).
    InputRules rules;
    std::string treeBase;  // --base: the folder --keep-tree keeps named files' folders below
    std::vector<std::string> inputs;         // FILE arguments as typed
    std::string saveSettingsPath;            // empty: do not save
    std::vector<std::string> settingsFiles;  // the settings files loaded, as typed
    bool dryRun = false;
    // --yes or --overwrite yes: originals may be replaced without the question on a terminal.
    bool replaceOriginalsAnswered = false;
    // --overwrite update: outputs up to date with their input and the options are kept.
    bool updateOutputs = false;
    // --memory-limit and --disk-limit: lower the budget of MemoryBudget.h; none: unchanged.
    std::optional<uint64_t> memoryLimit;
    std::optional<uint64_t> diskLimit;
    bool quiet = false;
    bool verbose = false;   // each file's line gives the decoder and the time taken
    std::string filesFrom;  // a list of inputs, "-" for standard input; empty: none
    bool filesFromNul = false;
    ShardSpec shard;
    // The outputs --and closed, the first output first; the options after the last --and make
    // the last output. Empty: one output, or the further outputs of a settings file only.
    std::vector<OutputRecipe> closedOutputs;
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

// After the options: the outputs --and made, as the record (the first) and the stored options'
// further outputs (appended to a loaded file's).
void GatherOutputs(CliOptions& options);

}  // namespace scalindo::cli
