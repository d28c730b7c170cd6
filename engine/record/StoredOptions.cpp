#include "engine/record/StoredOptions.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "engine/record/ProjectConfig.h"
#include "platform/Utf8Text.h"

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
        if (c < 0x20 || c > 0x7E) {
            return false;
        }
    }
    return true;
}

bool IsStorableColour(const std::string& text) {
    return text.size() <= kMaxColourText && IsPlainText(text) && IsKnownColor(text);
}

enum class LineUse { Applied, Unknown, Unreadable };

// Applies one "key=value" line: Unknown when the key is not one of ours, Unreadable when its
// value is none this version reads.
LineUse ApplyKnownLine(const std::string& key, const std::string& value, StoredOptions& options) {
    ConvertOptions& picture = options.picture;
    bool read = false;
    if (key == kQualityKey) {
        read = ParseQuality(value, picture.quality);
    } else if (key == kStripKey) {
        read = ParseYesNo(value, picture.strip);
    } else if (key == kBackgroundKey) {
        read = IsStorableColour(value);
        if (read) {
            picture.background = value;
        }
    } else if (key == kSrgbKey) {
        read = ParseYesNo(value, picture.toSrgb);
    } else if (key == kExistsKey) {
        read = ParseExistsRule(value, options.exists);
    } else {
        return LineUse::Unknown;
    }
    return read ? LineUse::Applied : LineUse::Unreadable;
}

// A line as the reason shows it: control characters as "\xNN", so it stays on one line.
std::string ShownLine(const std::string& line) {
    std::string shown;
    for (char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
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
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();  // edited on a system that ends lines so
        }
        if (line.empty()) {
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) {
            return "the line " + ShownLine(line) + " is no setting";
        }
        switch (ApplyKnownLine(line.substr(0, equals), line.substr(equals + 1), read)) {
            case LineUse::Applied:
                break;
            case LineUse::Unknown:
                read.unknownLines.push_back(std::move(line));
                break;
            case LineUse::Unreadable:
                return "the line " + ShownLine(line) + " holds a value this version cannot read";
        }
    }
    return {};
}

}  // namespace

ExistsRule ExistsRuleOf(const ProjectConfig& config, const StoredOptions& options) {
    if (config.bAskOverwrite != 0) {
        return ExistsRule::Ask;
    }
    return options.exists == ExistsRule::Ask ? ExistsRule::Replace : options.exists;
}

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
    const ConvertOptions& picture = options.picture;
    const ConvertOptions defaults;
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

bool ReadOptionsBlock(const uint8_t* data, size_t size, StoredOptions& options,
                      std::string* damage) {
    options = StoredOptions();
    if (size == 0) {
        return false;
    }
    std::string why = TextDamage(data, size);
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

ProjectConfig RecordToStore(const ProjectConfig& config, const StoredOptions& options) {
    ProjectConfig stored = config;
    if (IsRuleOnlyTheBlockHolds(ExistsRuleOf(config, options))) {
        stored.bAskOverwrite = 1;
    }
    return stored;
}

void TakeStoredRule(ProjectConfig& config, const StoredOptions& options) {
    if (IsRuleOnlyTheBlockHolds(options.exists)) {
        config.bAskOverwrite = 0;
    }
}

bool NeedsOptionsBlock(const ProjectConfig& config, const StoredOptions& options) {
    const ConvertOptions& picture = options.picture;
    const ConvertOptions defaults;
    const ExistsRule rule = ExistsRuleOf(config, options);
    return picture.quality != defaults.quality || picture.strip != defaults.strip ||
           picture.background != defaults.background || picture.toSrgb != defaults.toSrgb ||
           IsRuleOnlyTheBlockHolds(rule) || !options.unknownLines.empty();
}

}  // namespace scalindo
