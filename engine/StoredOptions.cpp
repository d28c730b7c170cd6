/*
 * Turns the stored options into a block of "key=value" lines behind a magic prefix, and reads such
 * a block back. Writer and reader share the key constants, the rule names and the colour check, so
 * what one writes the other accepts. Lines with unknown keys travel through StoredOptions and are
 * written out again. The rule for existing files is split between the config's ask flag and the
 * options, and is read through ExistsRuleOf and changed through SetExistsRule.
 */
#include "engine/StoredOptions.h"

#include <charconv>
#include <cstring>

#include "engine/ProjectConfig.h"
#include "engine/Utf8Text.h"

namespace scalindo {
namespace {

// The keys of the block; a file written by this version holds them in this order.
constexpr char kQualityKey[] = "quality";
constexpr char kStripKey[] = "strip-metadata";
constexpr char kBackgroundKey[] = "background";
constexpr char kSrgbKey[] = "convert-to-srgb";
constexpr char kExistsKey[] = "when-file-exists";

// A colour text longer than this is no colour anyone typed.
constexpr size_t kMaxColourText = 64;

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

bool ParseYesNo(const std::string& text, bool& value) {
    if (text == "yes" || text == "1" || text == "true") {
        value = true;
        return true;
    }
    if (text == "no" || text == "0" || text == "false") {
        value = false;
        return true;
    }
    return false;
}

// The whole text must be a number from 0 to kMaxQuality: "85" is taken, while "85%" stops short of
// the end and "-1" fails the range test. `quality` is assigned only on success, so a bad value
// leaves the caller's setting alone.
bool ParseQuality(const std::string& text, int& quality) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty() || value < 0 || value > kMaxQuality) {
        return false;
    }
    quality = value;
    return true;
}

bool ParseExistsRule(const std::string& text, ExistsRule& rule) {
    for (ExistsRule candidate :
         {ExistsRule::Ask, ExistsRule::Replace, ExistsRule::Skip, ExistsRule::Number}) {
        // Compares with the names the writer uses, so a new rule needs its place in this list as
        // well as in ExistsRuleName.
        if (text == ExistsRuleName(candidate)) {
            rule = candidate;
            return true;
        }
    }
    return false;
}

// Printable ASCII only: it stays on its line and means the same to every reader.
bool IsPlainText(const std::string& text) {
    for (char c : text) {
        // Bytes from 0x80 up are refused whether char is signed or not: they are either negative,
        // so below 0x20, or above 0x7E.
        if (c < 0x20 || c > 0x7E) {
            return false;
        }
    }
    return true;
}

bool IsStorableColour(const std::string& text) {
    return text.size() <= kMaxColourText && IsPlainText(text) && IsKnownColor(text);
}

// Applies one "key=value" line; false when the key is not one of ours.
bool ApplyKnownLine(const std::string& key, const std::string& value, StoredOptions& options) {
    ConvertOptions& picture = options.picture;
    if (key == kQualityKey) {
        // The parse result is ignored on purpose: a known key with a bad value keeps the setting
        // it had, and the line still counts as known. Otherwise it would land in unknownLines and
        // be written again beside the proper line for that key.
        ParseQuality(value, picture.quality);
    } else if (key == kStripKey) {
        ParseYesNo(value, picture.strip);
    } else if (key == kBackgroundKey) {
        if (IsStorableColour(value)) {
            picture.background = value;
        }
    } else if (key == kSrgbKey) {
        ParseYesNo(value, picture.toSrgb);
    } else if (key == kExistsKey) {
        ParseExistsRule(value, options.exists);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// The config's flag wins: when it is set the answer is Ask, whatever the options hold. With the
// flag clear, a stored Ask contradicts it and becomes Replace.
ExistsRule ExistsRuleOf(const ProjectConfig& config, const StoredOptions& options) {
    if (config.bAskOverwrite != 0) {
        return ExistsRule::Ask;
    }
    return options.exists == ExistsRule::Ask ? ExistsRule::Replace : options.exists;
}

// Sets both halves together, so that ExistsRuleOf gives back the same rule: Skip, for example,
// clears the flag and is then read from the options.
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
            // Ask shares the return below the switch with any value outside the enumeration.
            break;
    }
    return "ask";
}

std::string OptionsBlockBytes(const ProjectConfig& config, const StoredOptions& options) {
    const ConvertOptions& picture = options.picture;
    const ConvertOptions defaults;
    // A quality that ParseQuality would refuse is replaced by the default when the block is
    // written.
    const bool quality = picture.quality >= 0 && picture.quality <= kMaxQuality;
    // A colour that could not be read back is not written: the reader would drop it anyway.
    const bool background = IsStorableColour(picture.background);
    std::string block(kOptionsBlockMagic, sizeof kOptionsBlockMagic);
    block += std::string(kQualityKey) + "=" +
             std::to_string(quality ? picture.quality : defaults.quality) + "\n";
    block += std::string(kStripKey) + "=" + YesNo(picture.strip) + "\n";
    block += std::string(kBackgroundKey) + "=" +
             (background ? picture.background : defaults.background) + "\n";
    block += std::string(kSrgbKey) + "=" + YesNo(picture.toSrgb) + "\n";
    block += std::string(kExistsKey) + "=" + ExistsRuleName(ExistsRuleOf(config, options)) + "\n";
    for (const std::string& line : options.unknownLines) {
        block += line + "\n";
    }
    return block;
}

bool StartsWithOptionsBlock(const uint8_t* data, size_t size) {
    return size >= sizeof kOptionsBlockMagic &&
           std::memcmp(data, kOptionsBlockMagic, sizeof kOptionsBlockMagic) == 0;
}

bool ReadOptionsBlock(const uint8_t* data, size_t size, StoredOptions& options) {
    // Reset first, so a caller that gets false holds the defaults and not leftovers of an earlier
    // read.
    options = StoredOptions();
    if (!StartsWithOptionsBlock(data, size) || size > kMaxOptionsBlockSize) {
        return false;
    }
    const uint8_t* text = data + sizeof kOptionsBlockMagic;
    const size_t length = size - sizeof kOptionsBlockMagic;
    // A block cut short ends inside a line; a damaged one is no text at all.
    if ((length > 0 && text[length - 1] != '\n') || std::memchr(text, '\0', length) != nullptr ||
        !IsUtf8(text, length)) {
        return false;
    }
    StoredOptions read;
    size_t start = 0;
    while (start < length) {
        // memchr cannot return null here, since the text was checked to end in a newline. A block
        // of the magic alone has length 0, skips the loop and is valid.
        const size_t end =
            static_cast<const uint8_t*>(std::memchr(text + start, '\n', length - start)) - text;
        std::string line(reinterpret_cast<const char*>(text + start), end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();  // edited on a system that ends lines so
        }
        // Only the first '=' splits the line, so "a=b=c" is key "a" with value "b=c". When a key
        // comes twice the last valid value holds: "quality=80" followed by "quality=x" leaves 80.
        const size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) {
            continue;  // not a setting: dropped
        }
        if (!ApplyKnownLine(line.substr(0, equals), line.substr(equals + 1), read)) {
            read.unknownLines.push_back(std::move(line));
        }
    }
    options = std::move(read);
    return true;
}

// Ask and Replace do not call for a block by themselves, because the config's flag already tells
// them apart; Skip and Number exist only in the options. Unknown lines call for one too, or they
// would be lost at the next save.
bool NeedsOptionsBlock(const ProjectConfig& config, const StoredOptions& options) {
    const ConvertOptions& picture = options.picture;
    const ConvertOptions defaults;
    const ExistsRule rule = ExistsRuleOf(config, options);
    return picture.quality != defaults.quality || picture.strip != defaults.strip ||
           picture.background != defaults.background || picture.toSrgb != defaults.toSrgb ||
           rule == ExistsRule::Skip || rule == ExistsRule::Number || !options.unknownLines.empty();
}

}  // namespace scalindo
