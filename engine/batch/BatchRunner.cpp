#include "engine/batch/BatchRunner.h"

#include <sys/stat.h>

#include <map>
#include <system_error>

#include "engine/batch/BatchCoders.h"
#include "engine/batch/BatchRequest.h"
#include "engine/batch/ResultText.h"
#include "engine/output/OutputPath.h"
#include "engine/picture/Magick.h"
#include "engine/picture/MagickPreload.h"
#include "engine/picture/PictureLimits.h"
#include "platform/FileSystem.h"

namespace scalindo {
namespace {

void CountOne(BatchReport& report, int index, const std::string& path,
              const ConvertResult& result) {
    switch (result.outcome) {
        case ConvertOutcome::Converted:
            ++report.converted;
            if (!result.warning.empty()) {
                ++report.withWarnings;
                report.warnings.push_back({index, path, result.warning});
            }
            if (WrittenAsFrames(result)) {
                report.framed.push_back({index, path, FramesText(result)});
            }
            break;
        case ConvertOutcome::Skipped:
            ++report.skipped;
            break;
        case ConvertOutcome::NotAnImage:
        case ConvertOutcome::Failed:
            report.failures.push_back({index, path, result.reason});
            break;
    }
}

// Each output of a file counts on its own.
void Count(BatchReport& report, int index, const std::string& path, const ConvertResult& result) {
    CountOne(report, index, path, result);
    for (ConvertResult more : result.more) {
        // Which output it was, where a file makes several.
        if (!more.reason.empty()) {
            more.reason = "-> " + more.outputPath + ": " + more.reason;
        }
        CountOne(report, index, path, more);
    }
}

// The same outcome for the further outputs of a file the runner settled itself.
ConvertResult ForEveryOutput(ConvertResult result, const std::vector<OutputJob>& more) {
    for (const OutputJob& job : more) {
        ConvertResult each = result;
        each.outputPath = job.path;
        result.more.push_back(std::move(each));
    }
    return result;
}

// Splits the memory budget among the pictures converted at once for as long as a batch runs.
class MemoryShare {
public:
    explicit MemoryShare(unsigned jobs) { ShareMemoryAmong(jobs); }
    ~MemoryShare() { ShareMemoryAmong(1); }
    MemoryShare(const MemoryShare&) = delete;
    MemoryShare& operator=(const MemoryShare&) = delete;
};

unsigned DefaultJobs() {
    unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : cores;
}

// Lets ImageMagick use one thread per picture while the batch runs several pictures at once,
// and gives the previous limit back afterwards (the preview runs alone).
class ThreadLimit {
public:
    explicit ThreadLimit(bool limit) : previous_(GetMagickResourceLimit(ThreadResource)) {
        if (limit) {
            MagickRuntime::LimitThreads(1);
            limited_ = true;
        }
    }
    ~ThreadLimit() {
        if (limited_) {
            SetMagickResourceLimit(ThreadResource, previous_);
        }
    }

private:
    MagickSizeType previous_;
    bool limited_ = false;
};

// The same name in the same folder, however the folder is spelled.
bool SameEntry(const std::string& a, const std::string& b) {
    return platform::FileNameOf(a) == platform::FileNameOf(b) &&
           platform::SameFile(platform::FolderOf(a), platform::FolderOf(b));
}

}  // namespace

std::vector<std::string> PlanOutputPaths(const ProjectConfig& config, const PathList& files) {
    std::vector<std::string> outputs;
    outputs.reserve(files.size());
    for (const auto& file : files) {
        outputs.push_back(MakeOutputPath(file, config));
    }
    return outputs;
}

std::string NumberedPath(const std::string& path, int n) {
    std::string number = " (" + std::to_string(n) + ")";
    size_t dot = ExtensionDot(path);
    // A hidden file's leading dot in a folder ("dir/.hidden") starts no extension.
    bool hasExtension = dot != std::string::npos && (dot == 0 || path[dot - 1] != '/');
    if (!hasExtension) {
        return path + number;
    }
    return path.substr(0, dot) + number + path.substr(dot);
}

BatchRunner::BatchRunner(const ProjectConfig& config, const PathList& files,
                         BatchObserver& observer, BatchOptions options)
    : config_(config),
      files_(files),
      observer_(observer),
      options_(std::move(options)),
      rule_(options_.exists) {
    planned_ = options_.outputPaths.size() == files_.size() ? options_.outputPaths
                                                            : PlanOutputPaths(config_, files_);
    previousSharer_.assign(files_.size(), -1);
    nextSharer_.assign(files_.size(), -1);
    std::map<std::string, long> lastWith;
    for (size_t i = 0; i < planned_.size(); ++i) {
        plannedNames_.insert(planned_[i]);
        auto [entry, first] = lastWith.emplace(planned_[i], static_cast<long>(i));
        if (!first) {
            // Renaming gives every file a name of its own: nothing to wait for then.
            if (options_.exists != ExistsRule::Number) {
                previousSharer_[i] = entry->second;
                nextSharer_[static_cast<size_t>(entry->second)] = static_cast<long>(i);
            }
            entry->second = static_cast<long>(i);
        }
    }
    for (const auto& paths : options_.morePaths) {
        plannedNames_.insert(paths.begin(), paths.end());
    }
    done_.assign(files_.size(), false);
    results_.resize(files_.size());
}

BatchRunner::BatchRunner(const BatchRequest& request, BatchObserver& observer)
    : BatchRunner(request.record.config, request.record.files, observer, RunOptions(request)) {}

BatchRunner::~BatchRunner() {
    RequestStop();
    {
        MutexLock lock(mutex_);
        noMoreFiles_ = true;
    }
    changed_.notify_all();
    for (auto& worker : workers_) {
        if (worker.joinable()) {
            worker.join();
        }
    }
}

void BatchRunner::RequestStop() {
    {
        MutexLock lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
}

void BatchRunner::StartWorkers(size_t count) {
    for (size_t i = 0; i < count; ++i) {
        try {
            workers_.emplace_back([this] { WorkerLoop(); });
        } catch (const std::system_error&) {
            break;  // run with the workers there are
        }
        MutexLock lock(mutex_);
        ++idleWorkers_;
    }
}

void BatchRunner::WorkerLoop() {
    for (;;) {
        MutexLock lock(mutex_);
        lock.Wait(changed_, [this]() REQUIRES(mutex_) { return !queue_.empty() || noMoreFiles_; });
        if (queue_.empty()) {
            return;
        }
        Handed file = std::move(queue_.front());
        queue_.erase(queue_.begin());
        lock.Unlock();
        Finish(file.index,
               ConvertFile(files_[file.index], file.outputPath, config_, file.rule,
                           options_.picture, file.more),
               true);
    }
}

bool BatchRunner::WaitToStart(size_t index) {
    long sharer = previousSharer_[index];
    MutexLock lock(mutex_);
    lock.Wait(changed_, [&]() REQUIRES(mutex_) {
        bool sharerDone = sharer < 0 || done_[static_cast<size_t>(sharer)];
        return stop_ || (sharerDone && (idleWorkers_ > 0 || workers_.empty()));
    });
    return !stop_;
}

// Taken: there already as the output or as its first frame file (a picture written one file
// per frame names its outputs "name-N.ext"), or chosen earlier in this batch in the same way:
// an earlier file may still be converting, and its files are not there yet.
bool BatchRunner::NameTaken(const std::string& path) const {
    return chosenNames_.count(path) > 0 || chosenNames_.count(FramePath(path, 0)) > 0 ||
           chosenFirstFrames_.count(path) > 0 || !ExistingOutput(path).empty();
}

std::string BatchRunner::ChooseOutputPath(size_t index) {
    std::string path = planned_[index];
    if (options_.exists == ExistsRule::Number && NameTaken(path)) {
        for (int n = 2;; ++n) {
            std::string numbered = NumberedPath(planned_[index], n);
            if (!NameTaken(numbered) && plannedNames_.count(numbered) == 0) {
                path = numbered;
                break;
            }
        }
    }
    chosenNames_.insert(path);
    chosenFirstFrames_.insert(FramePath(path, 0));
    return path;
}

std::vector<OutputJob> BatchRunner::ChooseMoreOutputs(size_t index) {
    std::vector<OutputJob> jobs;
    if (index >= options_.morePaths.size()) {
        return jobs;
    }
    const auto& paths = options_.morePaths[index];
    for (size_t k = 0; k < paths.size() && k < options_.moreOutputs.size(); ++k) {
        std::string path = paths[k];
        if (options_.exists == ExistsRule::Number && NameTaken(path)) {
            for (int n = 2; NameTaken(path) || plannedNames_.count(path) > 0; ++n) {
                path = NumberedPath(paths[k], n);
            }
        }
        chosenNames_.insert(path);
        chosenFirstFrames_.insert(FramePath(path, 0));
        jobs.push_back({path, options_.moreOutputs[k].config, options_.moreOutputs[k].picture});
    }
    return jobs;
}

// A link in the output's place is written through to its target. Where that target is a
// picture of this batch, the rule allowed replacing the output, never that input: a file is
// converted in place only when its output is its own input's name.
bool BatchRunner::LinksToAnInput(size_t index, const std::string& outputPath) const {
    struct stat info {};
    if (lstat(outputPath.c_str(), &info) != 0 || !S_ISLNK(info.st_mode) ||
        SameEntry(outputPath, files_[index])) {
        return false;
    }
    for (const auto& file : files_) {
        if (platform::SameFile(outputPath, file)) {
            return true;
        }
    }
    return false;
}

// With questions on, an existing output is replaced only after a Yes: the question names the
// output or, for a picture written one file per frame, its first frame file; without a Yes the
// file goes to ConvertFile under Ask, which keeps every file that is there. Replace, Skip and
// Number need no question: ConvertFile applies them (Number's free name is chosen before).
std::optional<ExistsRule> BatchRunner::SettleRule(const std::string& outputPath,
                                                  const std::vector<OutputJob>& more) {
    if (rule_ != ExistsRule::Ask) {
        return rule_;
    }
    // One question for the file: about the first of its outputs that is there.
    std::string existing = ExistingOutput(outputPath);
    for (size_t k = 0; existing.empty() && k < more.size(); ++k) {
        existing = ExistingOutput(more[k].path);
    }
    if (existing.empty()) {
        return ExistsRule::Ask;
    }
    switch (observer_.OnAskOverwrite(existing)) {
        case OverwriteYesToAll:
            rule_ = ExistsRule::Replace;
            return ExistsRule::Replace;
        case OverwriteYes:
            return ExistsRule::Replace;
        case OverwriteNoToAll:
            rule_ = ExistsRule::Skip;
            return std::nullopt;
        case OverwriteNo:
            return std::nullopt;
        default:  // Cancel, or the question dismissed without an answer
            cancelled_ = true;
            return std::nullopt;
    }
}

void BatchRunner::Finish(size_t index, ConvertResult result, bool fromWorker) {
    {
        MutexLock lock(mutex_);
        results_[index] = std::move(result);
        done_[index] = true;
        if (fromWorker) {
            ++idleWorkers_;
        }
    }
    changed_.notify_all();
    DeliverInOrder();
}

void BatchRunner::DeliverInOrder() {
    MutexLock delivery(deliveryMutex_);
    for (;;) {
        size_t index = 0;
        ConvertResult result;
        {
            MutexLock lock(mutex_);
            if (nextToDeliver_ >= results_.size() || !results_[nextToDeliver_] ||
                !ReadyToDeliver(nextToDeliver_)) {
                return;
            }
            index = nextToDeliver_++;
            result = *results_[index];
        }
        observer_.OnFileDone(static_cast<int>(index), files_[index], result);
    }
}

bool BatchRunner::ReadyToDeliver(size_t index) {
    ConvertResult& result = *results_[index];
    if (result.outcome != ConvertOutcome::Converted) {
        return true;
    }
    // The first later sharer that wrote the same output replaced it; one that kept it (skipped,
    // failed, or given another name) leaves the question to the next.
    for (long later = nextSharer_[index]; later >= 0;
         later = nextSharer_[static_cast<size_t>(later)]) {
        const size_t at = static_cast<size_t>(later);
        if (!done_[at]) {
            return ended_;
        }
        const ConvertResult& other = *results_[at];
        if (other.outcome == ConvertOutcome::Converted && other.outputPath == result.outputPath) {
            result.replacedBy = static_cast<int>(later);
            return true;
        }
    }
    return true;
}

std::vector<std::string> BatchRunner::AllOutputPaths() const {
    std::vector<std::string> paths = planned_;
    for (const auto& more : options_.morePaths) {
        paths.insert(paths.end(), more.begin(), more.end());
    }
    return paths;
}

BatchReport BatchRunner::Run() {
    unsigned jobs = options_.jobs != 0 ? options_.jobs : DefaultJobs();
    size_t workerCount = std::min<size_t>(jobs, files_.size());
    ThreadLimit limit(workerCount > 1);
    if (workerCount > 1) {
        PreloadCoders(BatchCoders(files_, AllOutputPaths()));  // before any worker names one
    }
    MemoryShare share(static_cast<unsigned>(workerCount));
    StartWorkers(workerCount);
    int started = 0;
    bool stoppedEarly = false;
    for (size_t i = 0; i < files_.size(); ++i) {
        if (cancelled_ || !WaitToStart(i)) {
            stoppedEarly = true;
            break;
        }
        ++started;
        std::string outputPath = ChooseOutputPath(i);
        std::vector<OutputJob> more = ChooseMoreOutputs(i);
        observer_.OnFileStarted(outputPath, static_cast<int>(i));
        if (i < options_.upToDate.size() && options_.upToDate[i]) {
            Finish(i, ForEveryOutput({ConvertOutcome::Skipped, outputPath, "up to date"}, more),
                   false);
            continue;
        }
        std::optional<ExistsRule> rule = SettleRule(outputPath, more);
        if (!rule) {
            Finish(i, ForEveryOutput({ConvertOutcome::Skipped, outputPath, {}}, more), false);
            continue;
        }
        if (*rule == ExistsRule::Replace && LinksToAnInput(i, outputPath)) {
            std::string reason = "\"" + outputPath + "\" is a link to a picture of this batch";
            Finish(i, ForEveryOutput({ConvertOutcome::Failed, outputPath, reason}, more), false);
            continue;
        }
        // With -R's kept tree or a name template's folders; a failure shows below.
        if (options_.makeOutputFolders || options_.picture.name.find('/') != std::string::npos) {
            platform::MakeDirectories(platform::FolderOf(outputPath));
        }
        for (const OutputJob& job : more) {  // a template's folders, with -R's or not
            platform::MakeDirectories(platform::FolderOf(job.path));
        }
        if (workers_.empty()) {  // no thread could be started: convert here
            Finish(i, ConvertFile(files_[i], outputPath, config_, *rule, options_.picture, more),
                   false);
            continue;
        }
        {
            MutexLock lock(mutex_);
            queue_.push_back({i, std::move(outputPath), *rule, std::move(more)});
            --idleWorkers_;
        }
        changed_.notify_all();
    }
    {
        MutexLock lock(mutex_);
        noMoreFiles_ = true;
    }
    changed_.notify_all();
    for (auto& worker : workers_) {
        worker.join();
    }
    workers_.clear();
    {
        MutexLock lock(mutex_);
        ended_ = true;
    }
    DeliverInOrder();  // the results that waited for files a stop left out
    BatchReport report = MakeReport(started, stoppedEarly);
    observer_.OnBatchFinished(report);
    return report;
}

BatchReport BatchRunner::MakeReport(int started, bool stoppedEarly) {
    BatchReport report;
    report.total = static_cast<int>(files_.size());
    report.outputsPerFile = 1 + static_cast<int>(options_.moreOutputs.size());
    report.started = started;
    report.endCode = stoppedEarly ? STOPPED_BY_USER : 0;
    MutexLock lock(mutex_);
    for (size_t i = 0; i < results_.size(); ++i) {
        if (results_[i]) {
            Count(report, static_cast<int>(i), files_[i], *results_[i]);
            if (results_[i]->replacedBy >= 0) {
                report.replaced.push_back({static_cast<int>(i), files_[i],
                                           files_[static_cast<size_t>(results_[i]->replacedBy)]});
            }
        }
    }
    return report;
}

}  // namespace scalindo
