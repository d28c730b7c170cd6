#include "cli/CliOptions.h"

#include <getopt.h>

#include <algorithm>
#include <mutex>

#include "cli/OptionTable.h"

namespace scalindo::cli {
namespace {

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

    CliOptions& options_;
    ParseResult result_;
};

// Each option does what its row of the table says.
bool Parser::Apply(const OptionSpec& spec, const char* value) {
    result_ = spec.apply(options_, value != nullptr ? value : "");
    return result_.status == ParseStatus::Ok;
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
    ParseResult result = Parser(options).Run(arguments);
    if (result.status == ParseStatus::Ok) {
        GatherOutputs(options);
    }
    return result;
}

void GatherOutputs(CliOptions& options) {
    if (options.closedOutputs.empty()) {
        return;
    }
    std::vector<OutputRecipe> outputs = std::move(options.closedOutputs);
    options.closedOutputs.clear();
    outputs.push_back({ShapeOf(options.config), options.stored.picture});
    const bool autoOrient = options.stored.picture.autoOrient;  // the run's, not an output's
    options.config = WithShape(options.config, outputs.front().shape);
    options.stored.picture = outputs.front().picture;
    for (size_t k = 1; k < outputs.size(); ++k) {
        outputs[k].picture.autoOrient = autoOrient;
        options.stored.moreOutputs.push_back(outputs[k]);
    }
    options.stored.picture.autoOrient = autoOrient;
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

}  // namespace scalindo::cli
