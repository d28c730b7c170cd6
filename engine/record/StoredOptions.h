// The options a settings file or profile entry keeps after its 2680-byte record. The record is
// a file format that earlier versions read, so nothing in it moves: these options follow it as
// a block of their own, "SCX1" and then readable "key=value" lines (UTF-8, one per line, each
// ending in a newline). A reader that takes 2680 bytes never sees the block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/record/ConvertOptions.h"
#include "engine/record/ExistsRule.h"
#include "engine/record/OutputPresets.h"

namespace scalindo {

struct ProjectConfig;

struct StoredOptions {
    // Quality, metadata, background and colours; the orientation is not stored.
    ConvertOptions picture;
    // Only Replace, Skip or Number mean anything here: whether to ask at all is the record's
    // bAskOverwrite, so a reader of the record alone keeps asking when the user asked. Read it
    // through ExistsRuleOf.
    ExistsRule exists = ExistsRule::Ask;
    // Lines of a later version's block ("key=value"), written back as they were read.
    std::vector<std::string> unknownLines;
    // The outputs after the first (the record and `picture` make the first), in order.
    std::vector<OutputRecipe> moreOutputs;
    // The user's own named outputs (OutputPresets.h); the shipped ones are not stored.
    std::vector<OutputPreset> presets;
};

inline constexpr char kOptionsBlockMagic[4] = {'S', 'C', 'X', '1'};
// A longer block is not one this program wrote: it is ignored.
inline constexpr size_t kMaxOptionsBlockSize = 64 * 1024;

// The rule in force: "ask" when the record asks, else the block's own rule (Replace when the
// block has none).
ExistsRule ExistsRuleOf(const ProjectConfig& config, const StoredOptions& options);
// Sets the rule in both places: the record asks exactly when the rule is Ask.
void SetExistsRule(ProjectConfig& config, StoredOptions& options, ExistsRule rule);

// "ask", "replace", "skip", "number".
const char* ExistsRuleName(ExistsRule rule);

// The block for the record's options: the magic and one line per option, known keys first in
// a fixed order, then the kept unknown lines. The same options always give the same bytes.
std::string OptionsBlockBytes(const ProjectConfig& config, const StoredOptions& options);
// True when `data` starts with the block's magic.
bool StartsWithOptionsBlock(const uint8_t* data, size_t size);
// Reads the block from the bytes that follow the record. The defaults, and false, when there
// is no block or when it is damaged: not "SCX1" first, longer than kMaxOptionsBlockSize, not
// UTF-8, holding a NUL, a line that is no "key=value", or a known key whose value this version
// cannot read; `damage` (when given) then says why, in words that follow "the options after
// the record are damaged: ". The last line may lack its newline; an unknown key is kept.
// Never changes the record.
bool ReadOptionsBlock(const uint8_t* data, size_t size, StoredOptions& options,
                      std::string* damage = nullptr);

// Skip and Number live in the block alone.
bool IsRuleOnlyTheBlockHolds(ExistsRule rule);
// The record as stored before its block: a rule of Skip or Number stores "ask", so that a
// reader that misses the block (an earlier version, or a block lost) asks instead of replacing.
ProjectConfig RecordToStore(const ProjectConfig& config, const StoredOptions& options);
// Undoes RecordToStore on a record read back with its block: the block's Skip or Number is the
// rule in force again.
void TakeStoredRule(ProjectConfig& config, const StoredOptions& options);

// True when the options differ from the defaults of a record without a block, so a record
// stored without them would lose something.
bool NeedsOptionsBlock(const ProjectConfig& config, const StoredOptions& options);

}  // namespace scalindo
