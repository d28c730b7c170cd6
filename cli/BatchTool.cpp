#include "cli/BatchTool.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

#include "cli/CliOptions.h"
#include "engine/BatchRunner.h"
#include "engine/Magick.h"
#include "engine/OutputFormats.h"
#include "engine/ValidateConvert.h"
#include "filelist/PictureTypes.h"
#include "platform/FileSystem.h"
#include "resources/Strings.h"
#include "settings/SettingsFile.h"

namespace scalindo::cli {
namespace {

namespace fs = std::filesystem;

// A stop may come from the signal thread at any time: before, during or after the batch.
std::atomic<bool> g_stopRequested{false};
std::mutex g_runnerMutex;
BatchRunner* g_runner = nullptr;  // the batch running now, guarded by g_runnerMutex

// Makes `runner` the one that RequestStop reaches (nullptr: none), and passes on a stop that
// came before it.
void SetCurrentRunner(BatchRunner* runner) {
    std::lock_guard<std::mutex> lock(g_runnerMutex);
    g_runner = runner;
    if (runner != nullptr && g_stopRequested) {
        runner->RequestStop();
    }
}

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
        if (it->is_regular_file(code) && HasPictureExtension(it->path().string())) {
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

// The record's copy of its format entry is refreshed from the table, as the window's controls
// copy does; the loaders already refused a record whose index is not in the table.
void TakeSelectedFormat(ProjectConfig& config) {
    if (const OutputFormat* format = FindOutputFormat(config.nFormat)) {
        config.outFormat = *format;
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

// The tool's side of a batch: overwrite questions on the terminal (No when there is nobody to
// ask), one line per result in list order, the progress bar. A result that arrives while a
// question waits for its answer is held and printed after it, so the question stays whole.
class ToolObserver : public BatchObserver {
public:
    ToolObserver(const CliOptions& options, const std::vector<Input>& inputs, Terminal& terminal)
        : options_(options),
          inputs_(inputs),
          terminal_(terminal),
          showProgress_(terminal.errIsTerminal && !options.quiet) {}

    void OnFileStarted(const std::string&, int) override {}
    OverwriteValue OnAskOverwrite(const std::string& outputPath) override {
        if (!terminal_.inIsTerminal) {
            ++unasked;
            return OverwriteNo;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            asking_ = true;
        }
        OverwriteValue answer = Ask(outputPath);
        std::lock_guard<std::mutex> lock(mutex_);
        asking_ = false;
        for (const auto& [index, result] : held_)
            Print(index, result);
        held_.clear();
        return answer;
    }
    void OnFileDone(int index, const std::string&, const ConvertResult& result) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (asking_) {
            held_.emplace_back(index, result);
        } else {
            Print(index, result);
        }
    }
    void OnBatchFinished(const BatchReport&) override {
        if (showProgress_)
            terminal_.err << "\r\033[K" << std::flush;
    }

    int converted = 0, skipped = 0, failed = 0;
    int unasked = 0;  // only the dispatcher asks

private:
    void Print(int index, const ConvertResult& result) {
        if (showProgress_)
            terminal_.err << "\r\033[K";
        const std::string& shown = inputs_[static_cast<size_t>(index)].shown;
        switch (result.outcome) {
            case ConvertOutcome::Converted:
                ++converted;
                if (!options_.quiet)
                    terminal_.out << "converted " << shown << " -> " << result.outputPath << "\n";
                break;
            case ConvertOutcome::Skipped:
                ++skipped;
                if (!options_.quiet)
                    terminal_.out << "skipped " << shown << " -> " << result.outputPath
                                  << " (exists)\n";
                break;
            default:
                ++failed;
                terminal_.out << "failed " << shown << ": " << result.reason << "\n";
        }
        terminal_.out << std::flush;
        if (!terminal_.out)
            RequestStop();  // nobody reads the results any more (a closed pipe)
        if (showProgress_)
            DrawProgress(terminal_, converted + skipped + failed, inputs_.size());
    }
    OverwriteValue Ask(const std::string& outputPath) {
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
    static void DrawProgress(Terminal& terminal, size_t done, size_t total) {
        const int width = 30;
        int filled = total == 0 ? width : static_cast<int>(done * width / total);
        terminal.err << "\r[" << std::string(filled, '#') << std::string(width - filled, ' ')
                     << "] " << done << "/" << total << std::flush;
    }

    const CliOptions& options_;
    const std::vector<Input>& inputs_;
    Terminal& terminal_;
    bool showProgress_;
    std::mutex mutex_;
    bool asking_ = false;
    std::vector<std::pair<int, ConvertResult>> held_;
};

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

int Convert(const CliOptions& options, const ProjectConfig& config,
            const std::vector<Input>& inputs, Terminal& terminal) {
    std::vector<std::string> paths;
    for (const auto& input : inputs)
        paths.push_back(input.path);
    ToolObserver observer(options, inputs, terminal);
    BatchOptions batchOptions;
    batchOptions.jobs = options.jobs;  // 0: one per core
    BatchRunner runner(config, paths, observer, std::move(batchOptions));
    if (options.overwrite == OverwriteMode::No)
        runner.Answers() = OverwriteNoToAll;
    SetCurrentRunner(&runner);
    runner.Run();
    SetCurrentRunner(nullptr);
    size_t notReached = inputs.size() - observer.converted - observer.skipped - observer.failed;
    if (!options.quiet) {
        terminal.out << observer.converted << " converted, " << observer.skipped << " skipped, "
                     << observer.failed << " failed";
        if (notReached > 0)
            terminal.out << ", " << notReached << " not started (stopped)";
        if (observer.unasked > 0)
            terminal.out << " (" << observer.unasked
                         << " existing outputs kept: no terminal to ask)";
        terminal.out << "\n";
    }
    if (notReached > 0)
        return kExitStopped;
    return observer.failed == 0 ? kExitOk : kExitSomeFailed;
}

}  // namespace

void RequestStop() {
    g_stopRequested = true;
    std::lock_guard<std::mutex> lock(g_runnerMutex);
    if (g_runner != nullptr) {
        g_runner->RequestStop();
    }
}

std::string ShellQuote(const std::string& word) {
    const std::string safe =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_@%+=:,./-";
    if (!word.empty() && word.find_first_not_of(safe) == std::string::npos) {
        return word;
    }
    std::string quoted = "'";
    for (char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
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
