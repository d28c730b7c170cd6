/*
 * Writes and reads the block of text options that follows the fixed record, and keeps the
 * overwrite rule consistent between the two. Reading checks the raw bytes first, then splits them
 * into lines, sends each line to the overwrite rule, a numbered output, a numbered preset or the
 * first output, and hands over the result only if no line failed. Writing produces the same keys
 * through RecipeLines and adds the unknown lines at the end. When saving, OptionsBlockBytes must
 * see the config as it is in use, not the one RecordToStore returns; when loading, TakeStoredRule
 * has to run after ReadOptionsBlock.
 */
#include "engine/record/StoredOptions.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>

#include "engine/record/ProjectConfig.h"
#include "engine/record/RecipeLines.h"
#include "platform/Utf8Text.h"

namespace scalindo {
namespace {

constexpr char kExistsKey[] = "when-file-exists";
// A further output's keys follow "output.N." (N from 2), a preset's "preset.N." (N from 1),
// whose name is "preset.N.title".
constexpr char kOutputPrefix[] = "output.";
constexpr char kPresetPrefix[] = "preset.";
constexpr char kPresetTitleKey[] = "title";
// Holds for both directions: the writer stops at this number, and the reader takes a higher one
// for an unknown key.
constexpr size_t kMaxPresets = 64;

// Tries the name of each rule, so the accepted words are exactly those ExistsRuleName writes.
bool ParseExistsRule(const std::string& text, ExistsRule& rule) {
    for (ExistsRule candidate :
         {ExistsRule::Ask, ExistsRule::Replace, ExistsRule::Skip, ExistsRule::Number}) {
        if (text == ExistsRuleName(candidate)) {
            rule = candidate;
            return true;
        }
    }
    return false;
}

// The outputs and presets a block names, by their number, while it is read.
struct NumberedRecipes {
    // Ordered by number, not by text or by place in the block, so output 10 comes after output 9
    // even if its lines stand first.
    std::map<size_t, OutputRecipe> outputs;
    std::map<size_t, OutputPreset> presets;
};

// "output.3.format" with prefix "output.": 3 and "format"; false when the number is none
// within [low, high].
bool SplitNumberedKey(const std::string& key, const char* prefix, size_t low, size_t high,
                      size_t& number, std::string& rest) {
    // In "output.3.format" the prefix is 7 characters long and the next dot is at index 8, so the
    // number is the single character between them and the rest starts at index 9.
    const size_t length = std::strlen(prefix);
    if (key.compare(0, length, prefix) != 0) {
        return false;
    }
    const size_t dot = key.find('.', length);
    if (dot == std::string::npos) {
        return false;
    }
    const char* first = key.data() + length;
    const char* last = key.data() + dot;
    auto [ptr, error] = std::from_chars(first, last, number);
    rest = key.substr(dot + 1);
    // The ptr == last test refuses "output.3x.format", where from_chars stops at the x. `number`
    // and `rest` may have been written even when this is false, so callers use them only on true.
    return error == std::errc() && ptr == last && first != last && number >= low && number <= high;
}

// Applies one "key=value" line: Unknown when the key is not one of ours, Unreadable when its
// value is none this version reads.
LineUse ApplyKnownLine(const std::string& key, const std::string& value, StoredOptions& options,
                       NumberedRecipes& numbered) {
    if (key == kExistsKey) {
        return ParseExistsRule(value, options.exists) ? LineUse::Applied : LineUse::Unreadable;
    }
    size_t number = 0;
    std::string rest;
    if (SplitNumberedKey(key, kOutputPrefix, 2, kMaxOutputs, number, rest)) {
        // Indexing the map creates the output with its defaults at the first line that names its
        // number, so a block may give only some of its keys. "output.1.format" does not get here,
        // as 1 is below the lower bound; it ends up Unknown and is kept.
        return ApplyRecipeLine(rest, value, numbered.outputs[number], true);
    }
    if (SplitNumberedKey(key, kPresetPrefix, 1, kMaxPresets, number, rest)) {
        OutputPreset& preset = numbered.presets[number];
        if (rest == kPresetTitleKey) {
            // The limit of 200 counts bytes, not characters. An empty title is refused here, and a
            // preset with no title line at all is refused at the end of ReadLines.
            const bool read = !value.empty() && value.size() <= 200;
            preset.name = read ? value : preset.name;
            return read ? LineUse::Applied : LineUse::Unreadable;
        }
        return ApplyRecipeLine(rest, value, preset.recipe, true);
    }
    // Plain keys belong to the first output, whose shape is in the record. The shape here is a
    // placeholder: withShape is false, so no line can change it, and only the picture is copied
    // back.
    OutputRecipe first{OutputShape(), options.picture};
    const LineUse use = ApplyRecipeLine(key, value, first, false);
    options.picture = first.picture;
    return use;
}

// A line as the reason shows it: control characters as "\xNN", so it stays on one line.
std::string ShownLine(const std::string& line) {
    std::string shown;
    for (char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            // Room for the backslash, the x, two hex digits and the closing NUL. A tab comes out
            // as \x09.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return "\"" + shown + "\"";
}

// Why the block's bytes are no text of lines ("" when they are).
std::string TextDamage(const uint8_t* data, size_t size) {
    // Must come first: it proves that there are at least as many bytes as the magic has, without
    // which the subtraction for `length` below would wrap around.
    if (!StartsWithOptionsBlock(data, size)) {
        return "they do not start with \"SCX1\"";
    }
    if (size > kMaxOptionsBlockSize) {
        return "they are longer than " + std::to_string(kMaxOptionsBlockSize) + " bytes";
    }
    const uint8_t* text = data + sizeof kOptionsBlockMagic;
    const size_t length = size - sizeof kOptionsBlockMagic;
    if (std::memchr(text, '\0', length) != nullptr) {
        return "they hold a NUL byte";
    }
    if (!IsUtf8(text, length)) {
        return "they are not UTF-8 text";
    }
    return {};
}

// Reads the lines after the magic into `read`; why a line cannot be read ("" when all can).
// The last line may lack its newline: an editor that drops it damages nothing.
std::string ReadLines(const std::string& text, StoredOptions& read) {
    NumberedRecipes numbered;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        // Steps over the newline. After a last line without one this is one past the size, which
        // also ends the loop.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();  // edited on a system that ends lines so
        }
        if (line.empty()) {
            continue;
        }
        const size_t equals = line.find('=');
        // The first equals sign splits the line, so "label=a=b" gives the value "a=b". A line that
        // starts with one has no key and is refused.
        if (equals == std::string::npos || equals == 0) {
            return "the line " + ShownLine(line) + " is no setting";
        }
        switch (ApplyKnownLine(line.substr(0, equals), line.substr(equals + 1), read, numbered)) {
            case LineUse::Applied:
                break;
            case LineUse::Unknown:
                // Kept whole, prefix included, so OptionsBlockBytes can write it back. A carriage
                // return removed above is not restored.
                read.unknownLines.push_back(std::move(line));
                break;
            case LineUse::Unreadable:
                return "the line " + ShownLine(line) + " holds a value this version cannot read";
        }
    }
    // The numbers serve only for sorting and are then dropped. A block that names outputs 2 and 5
    // gives two entries, which are written next time as 2 and 3.
    for (auto& [number, recipe] : numbered.outputs) {
        read.moreOutputs.push_back(std::move(recipe));
    }
    for (auto& [number, preset] : numbered.presets) {
        if (preset.name.empty()) {
            return "preset " + std::to_string(number) + " has no title";
        }
        read.presets.push_back(std::move(preset));
    }
    return {};
}

}  // namespace

// The record's flag outranks the block. With the flag clear, a block rule of Ask cannot be in
// force, so it counts as Replace, which is also the result for a record that has no block.
ExistsRule ExistsRuleOf(const ProjectConfig& config, const StoredOptions& options) {
    if (config.bAskOverwrite != 0) {
        return ExistsRule::Ask;
    }
    return options.exists == ExistsRule::Ask ? ExistsRule::Replace : options.exists;
}

// Both places have to change together: with the flag left set, ExistsRuleOf would go on answering
// Ask whatever `options.exists` says.
void SetExistsRule(ProjectConfig& config, StoredOptions& options, ExistsRule rule) {
    config.bAskOverwrite = rule == ExistsRule::Ask ? 1 : 0;
    options.exists = rule;
}

const char* ExistsRuleName(ExistsRule rule) {
    switch (rule) {
        case ExistsRule::Replace:
            return "replace";
        case ExistsRule::Skip:
            return "skip";
        case ExistsRule::Number:
            return "number";
        case ExistsRule::Ask:
            break;
    }
    return "ask";
}

std::string OptionsBlockBytes(const ProjectConfig& config, const StoredOptions& options) {
    // The length is given because the magic is four characters with no closing NUL.
    std::string block(kOptionsBlockMagic, sizeof kOptionsBlockMagic);
    block += RecipeLines("", OutputRecipe{OutputShape(), options.picture}, false);
    // Writes the rule in force, not `options.exists`. Given a config that RecordToStore has
    // already changed, this would write "ask" and the user's Skip or Number would be lost.
    block += std::string(kExistsKey) + "=" + ExistsRuleName(ExistsRuleOf(config, options)) + "\n";
    // The first further output is number 2, hence the offset. Entries past kMaxOutputs are not
    // written, since SplitNumberedKey would not accept their numbers.
    for (size_t i = 0; i < options.moreOutputs.size() && i + 2 <= kMaxOutputs; ++i) {
        block +=
            RecipeLines(kOutputPrefix + std::to_string(i + 2) + ".", options.moreOutputs[i], true);
    }
    for (size_t i = 0; i < options.presets.size() && i + 1 <= kMaxPresets; ++i) {
        const OutputPreset& preset = options.presets[i];
        const std::string prefix = kPresetPrefix + std::to_string(i + 1) + ".";
        block += prefix + kPresetTitleKey + "=" + preset.name + "\n";
        block += RecipeLines(prefix, preset.recipe, true);
    }
    for (const std::string& line : options.unknownLines) {
        block += line + "\n";
    }
    return block;
}

bool StartsWithOptionsBlock(const uint8_t* data, size_t size) {
    // The size is tested before memcmp, so a shorter buffer is never read past its end.
    return size >= sizeof kOptionsBlockMagic &&
           std::memcmp(data, kOptionsBlockMagic, sizeof kOptionsBlockMagic) == 0;
}

bool ReadOptionsBlock(const uint8_t* data, size_t size, StoredOptions& options,
                      std::string* damage) {
    options = StoredOptions();
    // No bytes means there is no block, which is no damage: `damage` is left untouched, so a
    // caller can tell the two kinds of false apart.
    if (size == 0) {
        return false;
    }
    std::string why = TextDamage(data, size);
    // Lines are read into a separate object, so a failure halfway leaves `options` at the defaults
    // set above and not at a mixture. The magic with nothing after it is a valid block of
    // defaults.
    StoredOptions read;
    if (why.empty()) {
        const size_t magic = sizeof kOptionsBlockMagic;
        why =
            ReadLines(std::string(reinterpret_cast<const char*>(data) + magic, size - magic), read);
    }
    if (!why.empty()) {
        if (damage != nullptr) {
            *damage = why;
        }
        return false;
    }
    options = std::move(read);
    return true;
}

bool IsRuleOnlyTheBlockHolds(ExistsRule rule) {
    return rule == ExistsRule::Skip || rule == ExistsRule::Number;
}

// Works on a copy, so the config in use keeps its flag. With Skip in force the copy says ask while
// the block says "skip"; after loading, TakeStoredRule clears the flag and ExistsRuleOf answers
// Skip again.
ProjectConfig RecordToStore(const ProjectConfig& config, const StoredOptions& options) {
    ProjectConfig stored = config;
    if (IsRuleOnlyTheBlockHolds(ExistsRuleOf(config, options))) {
        stored.bAskOverwrite = 1;
    }
    return stored;
}

void TakeStoredRule(ProjectConfig& config, const StoredOptions& options) {
    // A block rule of Ask or Replace changes nothing here, because the record's own flag already
    // tells those two apart.
    if (IsRuleOnlyTheBlockHolds(options.exists)) {
        config.bAskOverwrite = 0;
    }
}

// Ask and Replace do not call for a block, as the record's flag alone expresses them. Unknown
// lines do, or saving would drop the settings they hold.
bool NeedsOptionsBlock(const ProjectConfig& config, const StoredOptions& options) {
    return PictureDiffersFromDefaults(options.picture) ||
           IsRuleOnlyTheBlockHolds(ExistsRuleOf(config, options)) || !options.moreOutputs.empty() ||
           !options.presets.empty() || !options.unknownLines.empty();
}

}  // namespace scalindo
