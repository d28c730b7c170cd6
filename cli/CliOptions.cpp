#include "cli/CliOptions.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <map>

#include "engine/OutputFormats.h"
#include "platform/FileSystem.h"
#include "resources/Strings.h"
#include "settings/ProjectConfigList.h"
#include "settings/QSettingsProfileStore.h"
#include "settings/SettingsFile.h"

namespace scalindo::cli {
namespace {

// A shell user means an output folder relative to where they are.
std::string FromCurrentFolder(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '~') {
        return path;
    }
    return platform::CurrentFolder() + "/" + path;
}

bool ParseInt(const std::string& text, int32_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int32_t& width, int32_t& height) {
    auto x = text.find_first_of("xX");
    return x != std::string::npos && ParseInt(text.substr(0, x), width) &&
           ParseInt(text.substr(x + 1), height);
}

bool ParseFactor(const std::string& text, float& factor) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, factor);
    return error == std::errc() && ptr == end && !text.empty();
}

int FormatIndex(const std::string& name) {
    static const std::map<std::string, int> aliases = {{"jpeg", 0}, {"tiff", 4}};
    std::string lower;
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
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

bool LoadProfileRecord(ProjectConfig& config) {
    QSettingsProfileStore profile;
    ProjectConfigList records;
    if (!records.LoadFromProfile(profile) || records.Current() == nullptr) {
        return false;
    }
    config = records.Current()->config;
    return true;
}

// The parser's state: the options so far and the arguments still to read.
class Parser {
public:
    Parser(const std::vector<std::string>& arguments, CliOptions& options)
        : arguments_(arguments), options_(options) {}

    ParseResult Run();

private:
    using Handler = std::function<bool(Parser&)>;
    bool Value(const std::string& option, std::string& value);
    bool Fail(const std::string& message) {
        result_ = {ParseStatus::UsageError, message};
        return false;
    }
    bool Apply(const std::string& option);
    bool ApplyValueOption(const std::string& option, const std::string& value);
    bool ApplyFlag(const std::string& option);

    const std::vector<std::string>& arguments_;
    CliOptions& options_;
    size_t next_ = 0;
    std::string inlineValue_;  // "--opt=value"
    bool hasInlineValue_ = false;
    ParseResult result_;
};

bool Parser::Value(const std::string& option, std::string& value) {
    if (hasInlineValue_) {
        value = inlineValue_;
        return true;
    }
    if (next_ >= arguments_.size()) {
        return Fail("option " + option + " needs a value");
    }
    value = arguments_[next_++];
    return true;
}

bool Parser::ApplyFlag(const std::string& option) {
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
        {"--recursive", [](CliOptions& o, ProjectConfig&) { o.recursive = true; }},
        {"--quiet", [](CliOptions& o, ProjectConfig&) { o.quiet = true; }},
        {"--null", [](CliOptions& o, ProjectConfig&) { o.filesFromNul = true; }},
        {"--help", [](CliOptions& o, ProjectConfig&) { o.help = true; }},
        {"--version", [](CliOptions& o, ProjectConfig&) { o.version = true; }},
    };
    auto flag = flags.find(option);
    if (flag == flags.end()) {
        return Fail("unknown option " + option);
    }
    if (hasInlineValue_) {
        return Fail("option " + option + " takes no value");
    }
    flag->second(options_, c);
    return true;
}

bool Parser::ApplyValueOption(const std::string& option, const std::string& value) {
    ProjectConfig& c = options_.config;
    if (option == "--settings") {
        ProjectConfig loaded = c;
        if (!LoadCurrentFromFile(loaded, value)) {
            result_ = {ParseStatus::SettingsRefused, FormatStringText(IDS_LOAD_FAILED, value)};
            return false;
        }
        c = loaded;
    } else if (option == "--format") {
        int index = FormatIndex(value);
        if (index < 0) {
            return Fail("unknown format '" + value + "' (jpg, bmp, gif, jp2, tif, png, ico)");
        }
        c.nFormat = index;
        c.bChangeFormat = 1;
    } else if (option == "--output") {
        if (!SetFieldText(c.szOutputFolder, FromCurrentFolder(value))) {
            return Fail("output folder too long (at most 259 bytes): " + value);
        }
        c.bChangeFolder = 1;
    } else if (option == "--resize") {
        if (!ParseSize(value, c.nWidth, c.nHeight)) {
            return Fail("--resize wants WIDTHxHEIGHT, e.g. 640x480, not '" + value + "'");
        }
        c.bResize = 1;
        c.nResizeMode = kResizePixels;
    } else if (option == "--scale") {
        if (!ParseFactor(value, c.fScale)) {
            return Fail("--scale wants a factor such as 0.5, not '" + value + "'");
        }
        c.bResize = 1;
        c.nResizeMode = kResizePercent;
    } else if (option == "--overwrite") {
        static const std::map<std::string, OverwriteMode> modes = {
            {"ask", OverwriteMode::Ask}, {"yes", OverwriteMode::Yes}, {"no", OverwriteMode::No}};
        auto mode = modes.find(value);
        if (mode == modes.end()) {
            return Fail("--overwrite wants ask, yes or no, not '" + value + "'");
        }
        options_.overwrite = mode->second;
        c.bAskOverwrite = mode->second == OverwriteMode::Yes ? 0 : 1;
    } else if (option == "--save-settings") {
        if (value.empty()) {
            return Fail("--save-settings needs a file name");
        }
        options_.saveSettingsPath = value;
    } else if (option == "--jobs") {
        int32_t jobs = 0;
        if (!ParseInt(value, jobs) || jobs < 1 || jobs > 256) {
            return Fail("--jobs wants a number from 1 to 256, not '" + value + "'");
        }
        options_.jobs = static_cast<unsigned>(jobs);
    } else if (option == "--files-from" || option == "--report") {
        if (value.empty()) {
            return Fail(option + " needs a file name");
        }
        (option == "--report" ? options_.reportPath : options_.filesFrom) = value;
    } else if (option == "--shard") {
        std::string error;
        if (!ParseShard(value, options_.shard, error)) {
            return Fail(error);
        }
    }
    return true;
}

bool Parser::Apply(const std::string& option) {
    static const char* const valueOptions[] = {
        "--settings",      "--format", "--output",     "--resize", "--scale", "--overwrite",
        "--save-settings", "--jobs",   "--files-from", "--shard",  "--report"};
    if (option == "--profile") {
        if (hasInlineValue_) {
            return Fail("option --profile takes no value");
        }
        if (!LoadProfileRecord(options_.config)) {
            result_ = {ParseStatus::SettingsRefused, "cannot read the stored options"};
            return false;
        }
        return true;
    }
    for (const char* name : valueOptions) {
        if (option == name) {
            std::string value;
            return Value(option, value) && ApplyValueOption(option, value);
        }
    }
    return ApplyFlag(option);
}

std::string LongName(char shortName) {
    static const std::map<char, std::string> names = {
        {'s', "--settings"}, {'f', "--format"},  {'o', "--output"},    {'r', "--resize"},
        {'p', "--scale"},    {'n', "--dry-run"}, {'R', "--recursive"}, {'j', "--jobs"},
        {'q', "--quiet"},    {'h', "--help"},    {'0', "--null"}};
    auto found = names.find(shortName);
    return found == names.end() ? std::string() : found->second;
}

ParseResult Parser::Run() {
    bool onlyFiles = false;
    while (next_ < arguments_.size()) {
        const std::string& argument = arguments_[next_++];
        hasInlineValue_ = false;
        if (onlyFiles || argument.size() < 2 || argument[0] != '-') {
            options_.inputs.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyFiles = true;
            continue;
        }
        std::string option = argument;
        if (argument[1] == '-') {
            auto equals = argument.find('=');
            if (equals != std::string::npos) {
                option = argument.substr(0, equals);
                inlineValue_ = argument.substr(equals + 1);
                hasInlineValue_ = true;
            }
        } else {
            option = LongName(argument[1]);
            if (option.empty()) {
                Fail("unknown option " + argument);
                return result_;
            }
            if (argument.size() > 2) {  // "-j4", "-fpng"
                inlineValue_ = argument.substr(2);
                hasInlineValue_ = true;
            }
        }
        if (!Apply(option)) {
            return result_;
        }
    }
    return result_;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments, CliOptions& options) {
    InitDefaults(options.config);
    ParseResult result = Parser(arguments, options).Run();
    if (result.status == ParseStatus::Ok && options.filesFromNul && options.filesFrom.empty()) {
        result = {ParseStatus::UsageError, "--null applies to the list of --files-from"};
    }
    return result;
}

std::string UsageText() {
    return R"(Usage: scalindo-batch [OPTIONS] FILE...
Resize and convert pictures. The options apply in the order given, from the defaults
(JPEG, 640x480 keeping the aspect ratio, never enlarging, asking before overwriting).

  -s, --settings FILE      load a settings file (.bsx) onto the options
      --profile            start from the options the window stored last
  -f, --format EXT         output format: jpg, bmp, gif, jp2, tif, png or ico
      --keep-format        keep each input's own format
  -o, --output DIR         output folder
      --next-to-input      write each output beside its input
  -r, --resize WxH         resize to fit WxH pixels
  -p, --scale F            resize by the factor F (0.5 halves)
      --no-resize          keep the size
      --match-long-sides, --no-match-long-sides
      --keep-aspect, --stretch
      --no-enlarge, --enlarge
      --keep-time, --no-keep-time
      --overwrite ask|yes|no   what to do with existing outputs
      --save-settings FILE write the resulting options as a settings file
  -n, --dry-run            print the convert command of each file; change nothing
  -R, --recursive          take the pictures inside folder arguments
  -j, --jobs N             files converted at once (default: one per core)
  -q, --quiet              print only failures
      --files-from FILE    also take the inputs listed in FILE, one a line ('-': standard input)
  -0, --null               the list's names end with NUL, as find -print0 writes them
      --shard K/N          convert only share K of N of the inputs (1 <= K <= N); files that
                           share an output stay in one share
      --shard auto/N       take K from SLURM_ARRAY_TASK_ID, JOB_COMPLETION_INDEX or PARALLEL_SEQ
      --report FILE        write one JSON line per input to FILE as the run goes
  -h, --help               this text
      --version            the version
)";
}

}  // namespace scalindo::cli
