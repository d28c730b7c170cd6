#include "cli/BatchTool.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

#include "cli/CliOptions.h"
#include "cli/OrderedBatch.h"
#include "engine/Magick.h"
#include "engine/OutputFormats.h"
#include "engine/Overwrite.h"
#include "engine/ValidateConvert.h"
#include "filelist/PictureTypes.h"
#include "platform/FileSystem.h"
#include "resources/Strings.h"
#include "settings/SettingsFile.h"

namespace scalindo::cli {
namespace {

namespace fs = std::filesystem;

std::atomic<bool> g_stopRequested{false};

struct Input {
    std::string shown;  // as the user named it
    std::string path;   // absolute
};

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Absolute(const std::string& path) {
    return fs::path(path).is_absolute()
               ? path
               : (fs::path(platform::CurrentFolder()) / path).lexically_normal().string();
}

bool AddFolder(const std::string& folder, std::vector<Input>& inputs, std::string& error) {
    std::vector<std::string> found;
    std::error_code code;
    for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end;
         it.increment(code)) {
        if (it->is_regular_file(code) && IsPictureFileName(it->path().string())) {
            found.push_back(it->path().string());
        }
    }
    if (code) {
        error = "cannot read the folder " + folder + ": " + code.message();
        return false;
    }
    std::sort(found.begin(), found.end());
    for (const auto& path : found) {
        inputs.push_back({path, Absolute(path)});
    }
    return true;
}

bool ExpandInputs(const CliOptions& options, std::vector<Input>& inputs, std::string& error) {
    for (const auto& argument : options.inputs) {
        if (!platform::IsDirectory(argument)) {
            inputs.push_back({argument, Absolute(argument)});
        } else if (!options.recursive) {
            error = argument + " is a folder (use --recursive to take the pictures inside)";
            return false;
        } else if (!AddFolder(argument, inputs, error)) {
            return false;
        }
    }
    return true;
}

// The record takes the output format entry at its index, as the window's controls copy does.
void TakeSelectedFormat(ProjectConfig& config) {
    const auto& entries = OutputFormats().entries;
    if (config.nFormat >= 0 && static_cast<size_t>(config.nFormat) < entries.size()) {
        config.outFormat = entries[config.nFormat];
    }
}

// Refusals go to standard error; a missing folder is created (or, in a dry run, would be).
class ToolValidation : public ValidateConvertFrontEnd {
public:
    ToolValidation(std::ostream& err, bool dryRun) : err_(err), dryRun_(dryRun) {}
    void ShowMessage(const ConvertMessage& message) override {
        err_ << "scalindo-batch: " << message.text << "\n";
    }
    FolderAnswer AskYesNo(const ConvertMessage&) override { return FolderAnswer::Yes; }
    void FocusControl(ConvertControl) override {}
    void ShowOutputFolder(const std::string&) override {}
    void AddOutputFolder(const std::string&) override {}
    bool MakeFolder(const std::string& folder) override {
        err_ << "scalindo-batch: " << (dryRun_ ? "would create" : "creating") << " the folder "
             << folder << "\n";
        return dryRun_ || ValidateConvertFrontEnd::MakeFolder(folder);
    }

private:
    std::ostream& err_;
    bool dryRun_;
};

// Answers overwrite questions on the terminal, or No when there is nobody to ask.
class ToolQuestions : public ConvertObserver {
public:
    explicit ToolQuestions(Terminal& terminal) : terminal_(terminal) {}
    void OnFileStarted(const std::string&, int) override {}
    void OnAskOverwrite(const std::string& outputPath) override {
        OverwriteState() = terminal_.inIsTerminal ? Ask(outputPath) : OverwriteNo;
        if (!terminal_.inIsTerminal) {
            ++unasked;
        }
    }
    std::atomic<int> unasked{0};

private:
    int32_t Ask(const std::string& outputPath) {
        for (;;) {
            terminal_.err << "\r\033[K\"" << outputPath
                          << "\" exists. Overwrite? [y]es, [n]o, [c]ancel, n[o] to all, "
                             "y[e]s to all: "
                          << std::flush;
            std::string line;
            if (!std::getline(terminal_.in, line)) {
                return OverwriteCancel;
            }
            line = Lower(line);
            line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
            if (line == "y" || line == "yes")
                return OverwriteYes;
            if (line == "n" || line == "no")
                return OverwriteNo;
            if (line == "c" || line == "cancel")
                return OverwriteCancel;
            if (line == "o" || line == "notoall")
                return OverwriteNoToAll;
            if (line == "e" || line == "yestoall")
                return OverwriteYesToAll;
        }
    }
    Terminal& terminal_;
};

void DrawProgress(Terminal& terminal, size_t done, size_t total) {
    const int width = 30;
    int filled = total == 0 ? width : static_cast<int>(done * width / total);
    terminal.err << "\r[" << std::string(filled, '#') << std::string(width - filled, ' ') << "] "
                 << done << "/" << total << std::flush;
}

int DryRun(const ProjectConfig& config, const std::vector<Input>& inputs, Terminal& terminal) {
    int failed = 0;
    for (const auto& input : inputs) {
        ConvertPlan plan;
        std::string reason;
        if (!PlanConversion(input.path, config, plan, &reason)) {
            terminal.out << "failed " << input.shown << ": " << reason << "\n";
            ++failed;
            continue;
        }
        std::string line;
        for (const auto& word : ConvertArguments(plan.inputPath, plan.target, plan.outputPath)) {
            line += (line.empty() ? "" : " ") + ShellQuote(word);
        }
        terminal.out << line << "\n";
    }
    return failed == 0 ? kExitOk : kExitSomeFailed;
}

unsigned JobsFor(const CliOptions& options, const ProjectConfig& config, bool canAsk) {
    bool mayAsk = config.bAskOverwrite && options.overwrite != OverwriteMode::No && canAsk;
    if (mayAsk) {
        return 1;  // one question at a time, in list order
    }
    return options.jobs != 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
}

int Convert(const CliOptions& options, const ProjectConfig& config,
            const std::vector<Input>& inputs, Terminal& terminal) {
    unsigned jobs = JobsFor(options, config, terminal.inIsTerminal);
    if (jobs > 1) {
        MagickRuntime::LimitThreads(1);  // one file per core beats threads inside one file
    }
    OverwriteState() = options.overwrite == OverwriteMode::No ? OverwriteNoToAll : OverwriteAsk;
    std::vector<std::string> paths;
    for (const auto& input : inputs)
        paths.push_back(input.path);
    ToolQuestions questions(terminal);
    bool showProgress = terminal.errIsTerminal && !options.quiet;
    int converted = 0, skipped = 0, failed = 0;
    OrderedBatch batch(config, paths, jobs, questions);
    batch.Run(
        [&](size_t index, const ConvertResult& result) {
            if (showProgress)
                terminal.err << "\r\033[K";
            const std::string& shown = inputs[index].shown;
            switch (result.outcome) {
                case ConvertOutcome::Converted:
                    ++converted;
                    if (!options.quiet)
                        terminal.out << "converted " << shown << " -> " << result.outputPath
                                     << "\n";
                    break;
                case ConvertOutcome::Skipped:
                    ++skipped;
                    if (!options.quiet)
                        terminal.out << "skipped " << shown << " -> " << result.outputPath
                                     << " (exists)\n";
                    break;
                default:
                    ++failed;
                    terminal.out << "failed " << shown << ": " << result.reason << "\n";
            }
            terminal.out << std::flush;
            if (!terminal.out)
                RequestStop();  // nobody reads the results any more (a closed pipe)
            if (showProgress)
                DrawProgress(terminal, index + 1, inputs.size());
        },
        g_stopRequested);
    if (showProgress)
        terminal.err << "\r\033[K" << std::flush;
    size_t notReached = inputs.size() - converted - skipped - failed;
    if (!options.quiet) {
        terminal.out << converted << " converted, " << skipped << " skipped, " << failed
                     << " failed";
        if (notReached > 0)
            terminal.out << ", " << notReached << " not started (stopped)";
        if (questions.unasked > 0)
            terminal.out << " (" << questions.unasked
                         << " existing outputs kept: no terminal to ask)";
        terminal.out << "\n";
    }
    if (notReached > 0)
        return kExitStopped;
    return failed == 0 ? kExitOk : kExitSomeFailed;
}

}  // namespace

void RequestStop() {
    g_stopRequested = true;
}

int RunBatchTool(const std::vector<std::string>& arguments, Terminal& terminal) {
    CliOptions options;
    ParseResult parsed = ParseCommandLine(arguments, options);
    if (parsed.status != ParseStatus::Ok) {
        terminal.err << "scalindo-batch: " << parsed.message << "\n";
        if (parsed.status == ParseStatus::UsageError)
            terminal.err << "Try 'scalindo-batch --help'.\n";
        return kExitUsage;
    }
    if (options.help) {
        terminal.out << UsageText();
        return kExitOk;
    }
    if (options.version) {
        terminal.out << "scalindo-batch 1.1\n";
        return kExitOk;
    }
    ProjectRecord record{options.config, {}};
    TakeSelectedFormat(record.config);
    if (!options.saveSettingsPath.empty()) {
        std::string path = WithSettingsExtension(options.saveSettingsPath);
        if (!SaveCurrentToFile(record.config, path)) {
            terminal.err << "scalindo-batch: " << FormatStringText(IDS_SAVE_FAILED, path) << "\n";
            return kExitUsage;
        }
        if (options.inputs.empty()) {
            return kExitOk;
        }
    }
    std::vector<Input> inputs;
    std::string error;
    if (!ExpandInputs(options, inputs, error)) {
        terminal.err << "scalindo-batch: " << error << "\n";
        return kExitUsage;
    }
    for (const auto& input : inputs)
        record.files.push_back(input.path);
    ToolValidation validation(terminal.err, options.dryRun);
    if (!ValidateConvert(record, validation)) {
        return kExitUsage;
    }
    if (options.dryRun) {
        return DryRun(record.config, inputs, terminal);
    }
    return Convert(options, record.config, inputs, terminal);
}

}  // namespace scalindo::cli
