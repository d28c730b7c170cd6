// The option table drives the parser, --help, the manual pages and the completion: every row
// must be accepted by the parser, and each text must name every row.
#include <gtest/gtest.h>

#include <map>

#include "cli/CliOptions.h"
#include "cli/ManualPages.h"
#include "cli/OptionTable.h"
#include "engine/record/StoredOptions.h"

namespace scalindo::cli {
namespace {

// A value the option accepts, by the name its help gives the value.
std::string SampleValue(const OptionSpec& option) {
    static const std::map<std::string, std::string> samples = {
        {"EXT", "png"}, {"DIR", "/tmp/out"},  {"WxH", "10x10"},
        {"F", "0.5"},   {"N", "2"},           {"COLOR", "white"},
        {"K/N", "1/2"}, {"NAME", "Web 1920"}, {"TEMPLATE", "{name}-1"}};
    auto words = OptionValueWords(option);
    if (!words.empty()) {
        return words.front();
    }
    auto sample = samples.find(option.valueName);
    return sample != samples.end() ? sample->second : "1";
}

// Options whose value is a file to read, or which read the user's profile: not run here.
bool ReadsOutsideFiles(const OptionSpec& option) {
    std::string name = option.longName;
    return name == "--settings" || name == "--profile" || name == "--save-settings";
}

TEST(OptionTable, EveryRowIsAcceptedByTheParserInItsLongAndShortForm) {
    for (const auto& option : OptionTable()) {
        if (ReadsOutsideFiles(option)) {
            continue;
        }
        std::vector<std::vector<std::string>> forms = {{option.longName}};
        if (option.shortName != 0) {
            forms.push_back({std::string("-") + option.shortName});
        }
        for (auto& arguments : forms) {
            if (option.valueName != nullptr) {
                arguments.push_back(SampleValue(option));
            }
            CliOptions options;
            ParseResult result = ParseCommandLine(arguments, options);
            EXPECT_EQ(result.status, ParseStatus::Ok) << arguments[0] << ": " << result.message;
            EXPECT_TRUE(options.inputs.empty()) << arguments[0] << " left its value as a file";
        }
    }
}

TEST(OptionTable, ShortAndLongNamesAreUnique) {
    std::map<std::string, int> seen;
    for (const auto& option : OptionTable()) {
        EXPECT_EQ(seen[option.longName]++, 0) << option.longName;
        if (option.shortName != 0) {
            EXPECT_EQ(seen[std::string("-") + option.shortName]++, 0) << option.longName;
        }
    }
}

// What getopt_long's conventions mean for the parser: values glued on or after '=', "--" ending
// the options, and every refusal naming the option.
TEST(OptionTable, ParsesTheUsualCommandLineForms) {
    const struct {
        std::vector<std::string> arguments;
        unsigned jobs;
        std::vector<std::string> inputs;
    } accepted[] = {
        {{"-j4", "a.png"}, 4, {"a.png"}},
        {{"--jobs=4", "a.png"}, 4, {"a.png"}},
        {{"--jobs", "4", "a.png"}, 4, {"a.png"}},
        {{"a.png", "-j", "3", "b.png"}, 3, {"a.png", "b.png"}},
        {{"-j2", "--", "-x.png", "--jobs=5"}, 2, {"-x.png", "--jobs=5"}},
        {{"-", "-nq"}, 0, {"-"}},
    };
    for (const auto& c : accepted) {
        CliOptions options;
        ParseResult result = ParseCommandLine(c.arguments, options);
        EXPECT_EQ(result.status, ParseStatus::Ok) << c.arguments[0] << ": " << result.message;
        EXPECT_EQ(options.rules.jobs, c.jobs) << c.arguments[0];
        EXPECT_EQ(options.inputs, c.inputs) << c.arguments[0];
    }

    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } refused[] = {
        {{"--frobnicate", "a.png"}, "unknown option --frobnicate"},
        {{"--frobnicate=1", "a.png"}, "unknown option --frobnicate"},
        {{"-x.png"}, "unknown option -x"},
        {{"--form", "png", "a.png"}, "unknown option --form"},
        {{"--jobs"}, "option --jobs needs a value"},
        {{"a.png", "-j"}, "option --jobs needs a value"},
        {{"--quiet=yes", "a.png"}, "option --quiet takes no value"},
        {{"--jobs=0", "a.png"}, "--jobs wants a number from 1 to 256, not '0'"},
    };
    for (const auto& c : refused) {
        CliOptions options;
        ParseResult result = ParseCommandLine(c.arguments, options);
        EXPECT_EQ(result.status, ParseStatus::UsageError) << c.arguments[0];
        EXPECT_EQ(result.message, c.message) << c.arguments[0];
    }
}

// --filter takes ImageMagick's names in any letter case, for the output it stands in; its
// completion offers every name, the default first.
TEST(OptionTable, FilterTakesImageMagicksNamesPerOutput) {
    CliOptions options;
    ASSERT_EQ(
        ParseCommandLine({"--filter", "Catrom", "--and", "--filter=box", "a.png"}, options).status,
        ParseStatus::Ok);
    EXPECT_EQ(options.stored.picture.filter, ResizeFilter::Catrom);
    EXPECT_EQ(options.stored.moreOutputs.at(0).picture.filter, ResizeFilter::Box);
    CliOptions refused;
    const ParseResult result = ParseCommandLine({"--filter", "sinc", "a.png"}, refused);
    EXPECT_EQ(result.status, ParseStatus::UsageError);
    EXPECT_EQ(result.message.rfind("--filter wants one of lanczos, lanczos2, ", 0), 0u)
        << result.message;
    for (const auto& option : OptionTable()) {
        if (std::string(option.longName) == "--filter") {
            const auto words = OptionValueWords(option);
            EXPECT_EQ(words.front(), "lanczos");
            EXPECT_EQ(words.size(), 13u);
        }
    }
}

// Options apply in the order given onto one record: a later option wins.
TEST(OptionTable, OptionsApplyInTheOrderGiven) {
    CliOptions options;
    ASSERT_EQ(ParseCommandLine(
                  {"-f", "png", "a.png", "--keep-format", "-r", "10x20", "--no-resize"}, options)
                  .status,
              ParseStatus::Ok);
    EXPECT_EQ(options.config.bChangeFormat, 0);
    EXPECT_EQ(options.config.bResize, 0);
    EXPECT_EQ(options.config.nWidth, 10);
    CliOptions reversed;
    ASSERT_EQ(
        ParseCommandLine({"--no-resize", "--keep-format", "-r", "10x20", "-f", "png"}, reversed)
            .status,
        ParseStatus::Ok);
    EXPECT_EQ(reversed.config.bChangeFormat, 1);
    EXPECT_EQ(reversed.config.bResize, 1);
}

// Everything an option can change, as text: the record's bytes, the stored options' block,
// the run's own settings.
std::string Everything(const CliOptions& o) {
    std::string text(reinterpret_cast<const char*>(&o.config), sizeof o.config);
    text += OptionsBlockBytes(o.config, o.stored);
    text += std::to_string(o.stored.picture.autoOrient) + std::to_string(o.rules.walkFolders) +
            std::to_string(o.rules.followLinks) + std::to_string(o.rules.keepTree) +
            std::to_string(o.rules.jobs) + std::to_string(o.memoryLimit.value_or(0)) + "/" +
            std::to_string(o.diskLimit.value_or(0)) + std::to_string(o.dryRun) +
            std::to_string(o.quiet) + std::to_string(o.verbose) + std::to_string(o.filesFromNul) +
            std::to_string(o.help) + std::to_string(o.version) + std::to_string(o.shard.index) +
            "/" + std::to_string(o.shard.count) + std::to_string(o.shard.autoCount) +
            std::to_string(o.updateOutputs);
    return text + "|" + o.saveSettingsPath + "|" + o.filesFrom + "|" + o.reportPath + "|" +
           o.treeBase;
}

// Each row does something: parsed from a state where it has something to change, every
// option changes the options. An option the parser took but ignored would pass for done.
TEST(OptionTable, EveryOptionChangesWhatItNames) {
    // Values unlike the defaults.
    const std::map<std::string, std::string> values = {
        {"--format", "gif"},        {"--output", "/tmp/out"}, {"--resize", "10x10"},
        {"--scale", "0.5"},         {"--quality", "2"},       {"--background", "red"},
        {"--overwrite", "yes"},     {"--save-settings", "a"}, {"--jobs", "2"},
        {"--files-from", "list"},   {"--shard", "1/2"},       {"--report", "r.jsonl"},
        {"--memory-limit", "1G"},   {"--disk-limit", "2G"},   {"--base", "photos"},
        {"--long-edge", "100"},     {"--short-edge", "100"},  {"--fill", "10x10"},
        {"--crop", "north"},        {"--max-bytes", "500K"},  {"--sharpen", "0.5"},
        {"--subsampling", "4:4:4"}, {"--name", "{name}-x"},   {"--label", "web"},
        {"--preset", "Web 1920"},   {"--filter", "box"}};
    // A state each flag has something to change in: the opposite flags first.
    const std::vector<std::string> opposite = {
        "--format",    "png",       "--output",       "/tmp/o",
        "--stretch",   "--enlarge", "--no-keep-time", "--match-long-sides",
        "--overwrite", "no"};
    const std::vector<std::string> sameState = {
        "--format",      "png",          "--output",    "/tmp/o",
        "--keep-aspect", "--no-enlarge", "--keep-time", "--no-match-long-sides"};
    for (const auto& option : OptionTable()) {
        ASSERT_NE(option.apply, nullptr) << option.longName;
        const std::string name = option.longName;
        if (name == "--settings" || name == "--profile") {
            continue;  // they read files: BatchToolTest loads them
        }
        bool changed = false;
        for (const auto* start : {&opposite, &sameState}) {
            std::vector<std::string> arguments = *start;
            arguments.push_back(option.longName);
            if (option.valueName != nullptr)
                arguments.push_back(values.at(option.longName));
            CliOptions before, after;
            ASSERT_EQ(ParseCommandLine(*start, before).status, ParseStatus::Ok);
            ASSERT_EQ(ParseCommandLine(arguments, after).status, ParseStatus::Ok)
                << option.longName;
            // A flag may restate the state it starts from; in one of the two it changes.
            changed = changed || Everything(before) != Everything(after);
        }
        EXPECT_TRUE(changed) << option.longName << " changed nothing";
    }
}

// `word` stands in `text` on its own: between quotes, spaces or bars.
bool HasWord(const std::string& text, const std::string& word) {
    const std::string edges = "' |)";
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        bool before = at == 0 || edges.find(text[at - 1]) != std::string::npos;
        size_t end = at + word.size();
        bool after = end == text.size() || edges.find(text[end]) != std::string::npos;
        if (before && after) {
            return true;
        }
    }
    return false;
}

TEST(OptionTable, HelpManualAndCompletionNameEveryOption) {
    std::string usage = UsageText();
    std::string manual = BatchManualPage();
    std::string completion = BashCompletion();
    for (const auto& option : OptionTable()) {
        std::string name = option.longName;
        std::string roffName;
        for (char c : name) {
            roffName += c == '-' ? std::string("\\-") : std::string(1, c);
        }
        EXPECT_NE(usage.find(name), std::string::npos) << name;
        EXPECT_NE(manual.find("\\fB" + roffName + "\\fR"), std::string::npos) << name;
        EXPECT_TRUE(HasWord(completion, name)) << name;
    }
}

}  // namespace
}  // namespace scalindo::cli
