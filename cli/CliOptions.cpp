#include "cli/CliOptions.h"

#include <fcntl.h>
#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>

#include "cli/OptionTable.h"
#include "engine/AsciiText.h"
#include "engine/OutputFormats.h"
#include "platform/FileSystem.h"
#include "settings/ProjectConfigList.h"
#include "settings/QSettingsProfileStore.h"
#include "settings/SettingsFile.h"

namespace scalindo::cli {
namespace {

// A shell user means an output folder relative to where they are.
std::string FromCurrentFolder(const std::string& path) {
    return path.empty() || path[0] == '~' ? path : platform::AbsolutePath(path);
}

bool ParseInt(const std::string& text, int32_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

// A side the picture can never reach: a box this long only limits the other side.
constexpr int32_t kOpenSide = 1000000;

// The size forms people type elsewhere: "800x600", "800x600>" (never enlarge), "800" (width;
// height from the aspect) and "x600" (height; width from the aspect).
bool ParseSize(const std::string& text, ProjectConfig& config) {
    std::string size = text;
    bool shrinkOnly = !size.empty() && size.back() == '>';
    if (shrinkOnly) {
        size.pop_back();
    }
    auto x = size.find_first_of("xX");
    int32_t width = kOpenSide, height = kOpenSide;
    bool widthGiven = x != 0, heightGiven = x != std::string::npos;
    if (widthGiven && !ParseInt(size.substr(0, x), width)) {
        return false;
    }
    if (heightGiven && !ParseInt(size.substr(x + 1), height)) {
        return false;
    }
    config.nWidth = width;
    config.nHeight = height;
    if (!widthGiven || !heightGiven) {
        config.bKeepAspect = 1;  // the open side follows the aspect
        config.bMatchLongSides = 0;
    }
    if (shrinkOnly) {
        config.bNoEnlarge = 1;
    }
    return true;
}

// "", "dir/", "." or "..": a folder or nothing, where a file name is wanted (the settings
// extension would otherwise make one up, such as "dir/.bsx").
bool NamesNoFile(const std::string& path) {
    const std::string last = path.substr(path.rfind('/') + 1);
    return last.empty() || last == "." || last == "..";
}

// A factor ("0.5") or a percentage ("50%").
bool ParseFactor(const std::string& text, float& factor) {
    bool percent = !text.empty() && text.back() == '%';
    std::string number = percent ? text.substr(0, text.size() - 1) : text;
    const char* end = number.data() + number.size();
    auto [ptr, error] = std::from_chars(number.data(), end, factor);
    if (error != std::errc() || ptr != end || number.empty()) {
        return false;
    }
    if (percent) {
        factor /= 100;
    }
    return true;
}

// The output extensions of the table, for messages: "jpg, bmp, ... or avif".
std::string FormatChoices() {
    const auto& entries = OutputFormats().entries;
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        text += i == 0 ? "" : i + 1 == entries.size() ? " or " : ", ";
        text += ExtensionText(entries[i]);
    }
    return text;
}

int FormatIndex(const std::string& name) {
    static const std::map<std::string, int> aliases = {{"jpeg", 0}, {"tiff", 4}};
    std::string lower = AsciiLower(name);
    if (auto alias = aliases.find(lower); alias != aliases.end()) {
        return alias->second;
    }
    const auto& entries = OutputFormats().entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (ExtensionText(entries[i]) == lower) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The options a settings file or the profile stored, taken as if they had been typed: they
// replace those given before, as the record does.
void TakeStoredOptions(CliOptions& options, const StoredOptions& stored) {
    const bool autoOrient = options.convert.autoOrient;  // not stored
    options.convert = stored.picture;
    options.convert.autoOrient = autoOrient;
    options.keptOptionLines = stored.unknownLines;
    switch (ExistsRuleOf(options.config, stored)) {
        case ExistsRule::Skip:  // as "--overwrite no"
            options.overwrite = OverwriteMode::No;
            options.config.bAskOverwrite = 1;
            break;
        case ExistsRule::Number:
            options.overwrite = OverwriteMode::Rename;
            break;
        case ExistsRule::Ask:
        case ExistsRule::Replace:
            options.overwrite = OverwriteMode::FromRecord;
            break;
    }
}

// Why the user's profile cannot be read ("" when it can, or when there is none yet). QSettings
// would wait forever on a pipe, and takes a folder or an unreadable file for an empty profile.
std::string ProfileProblem(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno == ENOENT ? std::string() : platform::ErrnoText(errno);
    }
    struct stat status;
    const bool plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    return plain ? std::string() : "not a plain file";
}

// The window's current record; false with the words to show when it cannot be used.
bool LoadProfileRecord(ProjectConfig& config, StoredOptions& stored, std::string& refusal) {
    const QString path = QSettingsProfileStore::UserProfilePath();
    const std::string shownPath = path.toStdString();
    if (std::string problem = ProfileProblem(path.toLocal8Bit().toStdString()); !problem.empty()) {
        refusal = "cannot read the stored options: " + shownPath + ": " + problem;
        return false;
    }
    QSettingsProfileStore profile;
    ProjectConfigList records;
    records.LoadFromProfile(profile);
    if (profile.status() != QSettings::NoError) {
        refusal = "cannot read the stored options: " + shownPath;
        return false;
    }
    if (records.Current() == nullptr) {
        refusal = "cannot read the stored options";
        return false;
    }
    // Entries there but no first one that reads as a record's bytes (missing, or a list or a
    // number): the window starts from the defaults, which the user did not ask for here.
    if (!profile.ReadBinary(kProfileSection, ProfileEntryName(0)) &&
        profile.HasEntries(kProfileSection)) {
        refusal = "the stored options were not used: the first stored record cannot be read";
        return false;
    }
    // A first entry there but damaged: the window starts from the defaults, which the user did
    // not ask for here.
    if (records.damagedEntry() == 0u) {
        refusal = "the stored options were not used: the first stored record is damaged";
        return false;
    }
    // The window falls back to the defaults; here the user asked for the stored options.
    if (records.refusedEntry() && records.refusedEntry()->position == 0) {
        refusal = "the stored options were not used: " + records.refusedEntry()->reason;
        return false;
    }
    // The rule for taken names may be in the lost block: never run on without it unsaid.
    if (records.damagedOptions() && records.damagedOptions()->position == 0) {
        refusal =
            "the stored options were not used: the first stored record's options are "
            "damaged: " +
            records.damagedOptions()->reason;
        return false;
    }
    config = records.Current()->config;
    stored = records.Current()->options;
    return true;
}

// getopt_long's view of the option table: every row by its long name, and the rows with a
// short form in the short-option string. A long-only row returns kLongOnly + its row number.
constexpr int kLongOnly = 256;

struct GetoptTable {
    std::string shortOptions;
    std::vector<option> longOptions;
};

const GetoptTable& Getopt() {
    static const GetoptTable table = [] {
        GetoptTable t;
        // '-': hand back every file argument in place, so options and files keep their order;
        // ':': report a missing value as ':' and print nothing.
        t.shortOptions = "-:";
        const auto& rows = OptionTable();
        for (size_t i = 0; i < rows.size(); ++i) {
            const OptionSpec& row = rows[i];
            int code = row.shortName != 0 ? row.shortName : kLongOnly + static_cast<int>(i);
            t.longOptions.push_back({row.longName + 2,
                                     row.valueName != nullptr ? required_argument : no_argument,
                                     nullptr, code});
            if (row.shortName != 0) {
                t.shortOptions += row.shortName;
                t.shortOptions += row.valueName != nullptr ? ":" : "";
            }
        }
        t.longOptions.push_back({nullptr, 0, nullptr, 0});
        return t;
    }();
    return table;
}

// The table row getopt_long returned (its code, or optopt for an error); nullptr for none.
const OptionSpec* RowOfCode(int code) {
    if (code >= kLongOnly && code - kLongOnly < static_cast<int>(OptionTable().size())) {
        return &OptionTable()[code - kLongOnly];
    }
    return code > 0 && code < kLongOnly ? FindShortOption(static_cast<char>(code)) : nullptr;
}

// "--name" of an argument such as "--name=value".
std::string LongNameOf(const std::string& argument) {
    return argument.substr(0, argument.find('='));
}

// The parser's state: the options so far and the result.
class Parser {
public:
    explicit Parser(CliOptions& options) : options_(options) {}

    ParseResult Run(const std::vector<std::string>& arguments);

private:
    bool Fail(const std::string& message) {
        result_ = {ParseStatus::UsageError, message};
        return false;
    }
    bool Apply(const OptionSpec& option, const char* value);
    bool ApplyValueOption(const std::string& option, const std::string& value);
    void ApplyFlag(const std::string& option);

    CliOptions& options_;
    ParseResult result_;
};

void Parser::ApplyFlag(const std::string& option) {
    ProjectConfig& c = options_.config;
    static const std::map<std::string, std::function<void(CliOptions&, ProjectConfig&)>> flags = {
        {"--keep-format", [](CliOptions&, ProjectConfig& c) { c.bChangeFormat = 0; }},
        {"--next-to-input", [](CliOptions&, ProjectConfig& c) { c.bChangeFolder = 0; }},
        {"--no-resize", [](CliOptions&, ProjectConfig& c) { c.bResize = 0; }},
        {"--match-long-sides", [](CliOptions&, ProjectConfig& c) { c.bMatchLongSides = 1; }},
        {"--no-match-long-sides", [](CliOptions&, ProjectConfig& c) { c.bMatchLongSides = 0; }},
        {"--keep-aspect", [](CliOptions&, ProjectConfig& c) { c.bKeepAspect = 1; }},
        {"--stretch", [](CliOptions&, ProjectConfig& c) { c.bKeepAspect = 0; }},
        {"--no-enlarge", [](CliOptions&, ProjectConfig& c) { c.bNoEnlarge = 1; }},
        {"--enlarge", [](CliOptions&, ProjectConfig& c) { c.bNoEnlarge = 0; }},
        {"--keep-time", [](CliOptions&, ProjectConfig& c) { c.bKeepTime = 1; }},
        {"--no-keep-time", [](CliOptions&, ProjectConfig& c) { c.bKeepTime = 0; }},
        {"--dry-run", [](CliOptions& o, ProjectConfig&) { o.dryRun = true; }},
        {"--strip", [](CliOptions& o, ProjectConfig&) { o.convert.strip = true; }},
        {"--srgb", [](CliOptions& o, ProjectConfig&) { o.convert.toSrgb = true; }},
        {"--no-auto-orient", [](CliOptions& o, ProjectConfig&) { o.convert.autoOrient = false; }},
        {"--recursive", [](CliOptions& o, ProjectConfig&) { o.recursive = true; }},
        {"--keep-tree", [](CliOptions& o, ProjectConfig&) { o.keepTree = true; }},
        {"--follow-links", [](CliOptions& o, ProjectConfig&) { o.followLinks = true; }},
        {"--quiet", [](CliOptions& o, ProjectConfig&) { o.quiet = true; }},
        {"--verbose", [](CliOptions& o, ProjectConfig&) { o.verbose = true; }},
        {"--null", [](CliOptions& o, ProjectConfig&) { o.filesFromNul = true; }},
        {"--yes",
         [](CliOptions& o, ProjectConfig& c) {
             o.overwrite = OverwriteMode::Yes;
             c.bAskOverwrite = 0;
         }},
        {"--help", [](CliOptions& o, ProjectConfig&) { o.help = true; }},
        {"--version", [](CliOptions& o, ProjectConfig&) { o.version = true; }},
    };
    flags.at(option)(options_, c);  // the table and this map name the same flags
}

bool Parser::ApplyValueOption(const std::string& option, const std::string& value) {
    ProjectConfig& c = options_.config;
    if (option == "--settings") {
        ProjectConfig loaded = c;
        StoredOptions stored;
        const Status read = LoadCurrentFromFile(loaded, stored, value);
        if (!read.ok()) {
            result_ = {ParseStatus::SettingsRefused, read.message()};
            return false;
        }
        c = loaded;
        TakeStoredOptions(options_, stored);
        options_.settingsFiles.push_back(value);
    } else if (option == "--format") {
        int index = FormatIndex(value);
        if (index < 0) {
            return Fail("unknown format '" + value + "' (" + FormatChoices() + ")");
        }
        c.nFormat = index;
        c.bChangeFormat = 1;
    } else if (option == "--output") {
        if (!SetFieldText(c.szOutputFolder, FromCurrentFolder(value))) {
            return Fail("output folder too long (at most 259 bytes): " + value);
        }
        c.bChangeFolder = 1;
    } else if (option == "--resize") {
        if (!ParseSize(value, c)) {
            return Fail(
                "--resize wants WIDTHxHEIGHT, WIDTH or xHEIGHT (e.g. 640x480, 800, x600, "
                "640x480>), not '" +
                value + "'");
        }
        c.bResize = 1;
        c.nResizeMode = kResizePixels;
    } else if (option == "--scale") {
        if (!ParseFactor(value, c.fScale)) {
            return Fail("--scale wants a factor such as 0.5 or a percentage such as 50%, not '" +
                        value + "'");
        }
        c.bResize = 1;
        c.nResizeMode = kResizePercent;
    } else if (option == "--overwrite") {
        static const std::map<std::string, OverwriteMode> modes = {
            {"ask", OverwriteMode::Ask},
            {"yes", OverwriteMode::Yes},
            {"no", OverwriteMode::No},
            {"rename", OverwriteMode::Rename}};
        auto mode = modes.find(value);
        if (mode == modes.end()) {
            return Fail("--overwrite wants ask, yes, no or rename, not '" + value + "'");
        }
        options_.overwrite = mode->second;
        if (mode->second != OverwriteMode::Rename) {  // the record has no place for it
            c.bAskOverwrite = mode->second == OverwriteMode::Yes ? 0 : 1;
        }
    } else if (option == "--save-settings") {
        if (NamesNoFile(value)) {
            return Fail("--save-settings needs a file name");
        }
        options_.saveSettingsPath = value;
    } else if (option == "--jobs") {
        int32_t jobs = 0;
        if (!ParseInt(value, jobs) || jobs < 1 || jobs > 256) {
            return Fail("--jobs wants a number from 1 to 256, not '" + value + "'");
        }
        options_.jobs = static_cast<unsigned>(jobs);
    } else if (option == "--memory-limit" || option == "--disk-limit") {
        const std::optional<uint64_t> bytes = ParseByteSize(value);
        if (!bytes) {
            return Fail(option + " wants a size such as 512M or 2G, not '" + value + "'");
        }
        (option == "--memory-limit" ? options_.memoryLimit : options_.diskLimit) = bytes;
    } else if (option == "--quality") {
        int32_t quality = 0;
        if (!ParseInt(value, quality) || quality < kMinQuality || quality > kMaxQuality) {
            return Fail("--quality wants a number from 1 to 100, not '" + value + "'");
        }
        options_.convert.quality = quality;
    } else if (option == "--background") {
        if (!IsKnownColor(value)) {
            return Fail("--background wants a colour such as white or '#ff8800', not '" + value +
                        "'");
        }
        options_.convert.background = value;
    } else if (option == "--files-from" || option == "--report") {
        if (value.empty()) {
            return Fail(option + " needs a file name");
        }
        (option == "--report" ? options_.reportPath : options_.filesFrom) = value;
    } else if (option == "--shard") {
        if (Status parsed = ParseShard(value, options_.shard); !parsed.ok()) {
            return Fail(parsed.message());
        }
    }
    return true;
}

bool Parser::Apply(const OptionSpec& spec, const char* value) {
    const std::string option = spec.longName;
    if (option == "--profile") {
        std::string refusal;
        StoredOptions stored;
        if (!LoadProfileRecord(options_.config, stored, refusal)) {
            result_ = {ParseStatus::SettingsRefused, refusal};
            return false;
        }
        TakeStoredOptions(options_, stored);
        return true;
    }
    if (spec.valueName != nullptr) {
        return ApplyValueOption(option, value);
    }
    ApplyFlag(option);
    return true;
}

// getopt_long keeps its place in globals: one parse at a time.
std::mutex getoptLock;

ParseResult Parser::Run(const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {"scalindo-batch"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    std::lock_guard<std::mutex> lock(getoptLock);
    const GetoptTable& table = Getopt();
    optind = 0;  // start afresh: a parse before may have stopped inside "-abc"
    opterr = 0;
    for (;;) {
        const int at = std::max(optind, 1);  // the argument this call starts from
        int row = -1;
        const int code = getopt_long(argc, argv.data(), table.shortOptions.c_str(),
                                     table.longOptions.data(), &row);
        if (code == -1) {
            break;
        }
        // getopt_long also takes an unambiguous start of a long name ("--form"); this tool
        // takes only whole names, so that a new option never changes what an old line means.
        const bool isLong = words[at].rfind("--", 0) == 0;
        if (code == 1) {
            options_.inputs.push_back(optarg);
        } else if (code == '?') {
            const OptionSpec* spec = isLong ? RowOfCode(optopt) : nullptr;
            if (spec != nullptr && LongNameOf(words[at]) == spec->longName) {
                Fail("option " + LongNameOf(words[at]) + " takes no value");
            } else {
                Fail("unknown option " +
                     (isLong ? LongNameOf(words[at]) : std::string("-") + char(optopt)));
            }
            return result_;
        } else if (isLong && row >= 0 && LongNameOf(words[at]) != OptionTable()[row].longName) {
            Fail("unknown option " + LongNameOf(words[at]));
            return result_;
        } else if (code == ':') {
            const OptionSpec* spec = RowOfCode(optopt);
            if (isLong && LongNameOf(words[at]) != spec->longName) {
                Fail("unknown option " + LongNameOf(words[at]));
            } else {
                Fail(std::string("option ") + spec->longName + " needs a value");
            }
            return result_;
        } else if (!Apply(*RowOfCode(code), optarg)) {
            return result_;
        }
    }
    for (int i = optind; i < argc; ++i) {  // after "--": files only
        options_.inputs.push_back(words[i]);
    }
    return result_;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments, CliOptions& options) {
    InitDefaults(options.config);
    return Parser(options).Run(arguments);
}

std::string UsageText() {
    std::string text =
        "Usage: scalindo-batch [OPTIONS] FILE...\n"
        "Resize and convert pictures. The options apply in the order given, from the defaults\n"
        "(JPEG, 640x480 keeping the aspect ratio, never enlarging, asking before overwriting).\n\n";
    for (const auto& option : OptionTable()) {
        std::string names = option.shortName != 0 ? std::string("  -") + option.shortName + ", "
                                                  : std::string("      ");
        names += option.longName;
        if (option.valueName != nullptr) {
            names += std::string(" ") + option.valueName;
        }
        names.resize(std::max<size_t>(names.size() + 2, 27), ' ');
        text += names + option.help + "\n";
    }
    return text;
}

StoredOptions OptionsToStore(const CliOptions& options, ProjectConfig& config) {
    StoredOptions stored;
    stored.picture = options.convert;
    stored.unknownLines = options.keptOptionLines;
    ExistsRule rule = config.bAskOverwrite != 0 ? ExistsRule::Ask : ExistsRule::Replace;
    switch (options.overwrite) {
        case OverwriteMode::FromRecord:
            break;
        case OverwriteMode::Ask:
            rule = ExistsRule::Ask;
            break;
        case OverwriteMode::Yes:
            rule = ExistsRule::Replace;
            break;
        case OverwriteMode::No:
            rule = ExistsRule::Skip;
            break;
        case OverwriteMode::Rename:
            rule = ExistsRule::Number;
            break;
    }
    SetExistsRule(config, stored, rule);
    return stored;
}

}  // namespace scalindo::cli
