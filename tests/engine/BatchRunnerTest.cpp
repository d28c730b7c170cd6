// The batch runner, headless: list order, the overwrite answers with several jobs, stops with
// files in flight, outputs shared by several inputs, renaming, and the thread that runs it
// for the window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/batch/BatchRequest.h"
#include "engine/batch/BatchRunner.h"
#include "engine/batch/ConvertWorker.h"
#include "engine/record/OutputFormats.h"
#include "engine/record/StoredOptions.h"
#include "platform/FileSystem.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::MakePicture;
using test::TempFolder;

// A front end that answers overwrite questions from a script and records every report.
// Start and question come from the dispatcher; file ends from any thread, hence the lock.
struct ScriptedObserver : BatchObserver {
    // A question past the end of this list is answered Yes, so a script need only cover the
    // answers a test cares about.
    std::vector<OverwriteValue> answers;  // one per question, in order
    std::vector<int> started;
    std::vector<int> asked;  // index of the file being asked about
    // Filled in step with `started`. As files start in list order from 0, the output of list
    // position i is at index i.
    std::vector<std::string> startedOutputs;
    // The two hooks run inside the callback, so the runner's calling thread is held until they
    // return. A test uses this to wait or to request a stop at an exact file.
    std::function<void(int)> onStarted;
    std::function<void(int)> onAsked;
    std::mutex mutex;
    std::condition_variable changed;
    // Guarded by `mutex`, like `finished` and `report`. Tests read the three without the lock once
    // the run has returned or its thread is joined.
    std::vector<int> doneOrder;
    bool finished = false;
    BatchReport report;

    void OnFileStarted(const std::string& outputPath, int index) override {
        started.push_back(index);
        startedOutputs.push_back(outputPath);
        if (onStarted)
            onStarted(index);
    }
    OverwriteValue OnAskOverwrite(const std::string&) override {
        // The question brings a path but no index. The file meant is the last one started, which
        // relies on a file's start being reported before its question.
        asked.push_back(started.back());
        if (onAsked)
            onAsked(started.back());
        // The question was just recorded, so the first one gives n = 0 and takes answers[0].
        size_t n = asked.size() - 1;
        return n < answers.size() ? answers[n] : OverwriteYes;
    }
    void OnFileDone(int index, const std::string&, const ConvertResult&) override {
        std::lock_guard<std::mutex> lock(mutex);
        doneOrder.push_back(index);
        changed.notify_all();
    }
    void OnBatchFinished(const BatchReport& r) override {
        std::lock_guard<std::mutex> lock(mutex);
        report = r;
        finished = true;
        changed.notify_all();
    }
    // True once the file's end was reported, also when that happened before the call, since the
    // condition is tested before waiting. After 30 seconds it gives up and returns false, so a
    // blocked runner fails the test instead of hanging it.
    bool WaitUntilDone(int index) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(30), [&] {
            return std::count(doneOrder.begin(), doneOrder.end(), index) > 0;
        });
    }
};

// The numbers from `from` up to but not including `to`: Range(2, 5) is 2, 3, 4, and Range(0, 0) is
// empty.
std::vector<int> Range(int from, int to) {
    std::vector<int> values;
    for (int i = from; i < to; ++i)
        values.push_back(i);
    return values;
}

// Ten 16 x 12 inputs, f0.png to f9.png, converted to JPEG in a folder of their own. Existing
// outputs are planted as 4 x 4 pictures, so the size of an output tells whether the batch wrote
// it.
class BatchRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        config = DefaultConfig();
        config.outFormat = OutputFormats().entries[0];
        SetFieldText(config.szOutputFolder, out.path());
        for (int i = 0; i < 10; ++i) {
            files.push_back(in / ("f" + std::to_string(i) + ".png"));
            MakePicture(files.back(), 16, 12);
        }
    }
    // Makes outputs 1..9 exist already, as small white pictures, and output 0 not.
    void MakeExistingOutputs() {
        // An earlier round of the same test may have written it. Without it, file 0 is the one
        // file that converts without meeting an existing output.
        std::remove(OutputOf(0).c_str());
        for (int i = 1; i < 10; ++i) {
            MakePicture(OutputOf(i), 4, 4, "xc:white");
        }
    }
    std::string OutputOf(int i) { return out / ("f" + std::to_string(i) + ".jpg"); }
    // False for a planted 4 x 4 picture and also for an output that is not there, whose size reads
    // as Size{}.
    bool Replaced(int i) { return test::PingSize(OutputOf(i)) == Size{16, 12}; }
    // Starts at 1 because output 0 is not among the planted ones; tests check it by itself.
    std::vector<int> ReplacedOutputs() {
        std::vector<int> replaced;
        for (int i = 1; i < 10; ++i) {
            if (Replaced(i))
                replaced.push_back(i);
        }
        return replaced;
    }
    // Runs one batch with a fresh observer, so nothing recorded carries over from the run before.
    // `prepare` is called when both observer and runner exist but nothing has started: it is the
    // place to set hooks, and to let them hold the runner.
    BatchReport Run(unsigned jobs, std::function<void(BatchRunner&)> prepare = {}) {
        observer = std::make_unique<ScriptedObserver>();
        observer->answers = answers;
        BatchOptions options;
        options.jobs = jobs;
        // None set: the record's, as a record without stored options gives it.
        options.exists = rule ? *rule : ExistsRuleOf(config, StoredOptions());
        BatchRunner runner(config, files, *observer, options);
        if (prepare)
            prepare(runner);
        BatchReport report = runner.Run();
        EXPECT_TRUE(observer->finished);
        // Files may finish out of order with several jobs, but their ends must be reported in list
        // order, once for each started file. Every test that goes through here checks it.
        EXPECT_EQ(observer->doneOrder, Range(0, report.started)) << "results in list order";
        return report;
    }

    TempFolder in;
    TempFolder out;
    ProjectConfig config;
    PathList files;
    // Copied into the observer at each Run and not cleared afterwards: a test that runs twice with
    // different answers sets them again.
    std::vector<OverwriteValue> answers;
    // When set, it wins over the record's ask-before-overwrite. It stays set for later runs of the
    // same test.
    std::optional<ExistsRule> rule;
    // Null until the first Run, then replaced by each one. It outlives the runner, so tests can
    // read the records afterwards.
    std::unique_ptr<ScriptedObserver> observer;
};

TEST_F(BatchRunnerTest, WholeListInOrderWithAnyNumberOfJobs) {
    // 64 jobs are more than the ten files.
    for (unsigned jobs : {1u, 2u, 4u, 64u}) {
        SCOPED_TRACE(jobs);
        BatchReport report = Run(jobs);
        EXPECT_EQ(report.endCode, 0);
        EXPECT_EQ(report.started, 10);
        EXPECT_EQ(report.converted, 10);
        EXPECT_EQ(observer->started, Range(0, 10));
        EXPECT_TRUE(observer->asked.empty());
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(Replaced(i)) << i;
        // Outputs left in place would bring questions in the next round, where none are expected.
        platform::RemoveTree(out.path());
        platform::MakeDirectories(out.path());
    }
}

TEST_F(BatchRunnerTest, OverwriteAnswersReachEveryFileNotYetStarted) {
    const struct {
        const char* name;
        std::vector<OverwriteValue> answers;
        std::vector<int> asked;     // files asked about
        // For "no to all at file 2": file 1 is answered Yes and replaced, file 2 is kept, and
        // files 3 to 9 are kept unasked, which leaves {1}. For "yes and no ask again", the three
        // answers keep file 2 only; questions four to nine get the default Yes.
        std::vector<int> replaced;  // existing outputs replaced
        int endCode;
    } cases[] = {
        {"no to all at file 2", {OverwriteYes, OverwriteNoToAll}, {1, 2}, {1}, 0},
        {"yes to all at file 2", {OverwriteNo, OverwriteYesToAll}, {1, 2}, Range(2, 10), 0},
        {"yes and no ask again",
         {OverwriteYes, OverwriteNo, OverwriteYes},
         Range(1, 10),
         {1, 3, 4, 5, 6, 7, 8, 9},
         0},
        {"cancel at file 3",
         {OverwriteYes, OverwriteYes, OverwriteCancel},
         {1, 2, 3},
         {1, 2},
         STOPPED_BY_USER},
    };
    // One job is the reference: more jobs must give the same files and the same questions.
    for (unsigned jobs : {1u, 2u}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", jobs " + std::to_string(jobs));
            // The case before replaced some of these, so they are planted again.
            MakeExistingOutputs();
            answers = c.answers;
            BatchReport report = Run(jobs);
            EXPECT_EQ(report.endCode, c.endCode);
            EXPECT_EQ(observer->asked, c.asked);
            EXPECT_EQ(ReplacedOutputs(), c.replaced);
            // Its output did not exist, so no answer can hold it back.
            EXPECT_TRUE(Replaced(0));
            if (c.endCode == STOPPED_BY_USER) {
                // The file whose question was cancelled had already been reported as started,
                // hence the + 1: cancelling at file 3 gives 0 to 3.
                EXPECT_EQ(observer->started, Range(0, c.asked.back() + 1));
            }
        }
    }
}

TEST_F(BatchRunnerTest, AQuestionBlocksOnlyTheDispatcher) {
    MakeExistingOutputs();
    // Stays false if the question never comes or if file 0 does not end within the wait.
    bool earlierFileFinishedMeanwhile = false;
    // The hook is set through `prepare` because Run makes the observer itself.
    Run(2, [&](BatchRunner&) {
        observer->onAsked = [&](int index) {
            if (index == 1)  // file 0 was handed to a worker: it finishes while we wait here
                earlierFileFinishedMeanwhile = observer->WaitUntilDone(0);
        };
    });
    EXPECT_TRUE(earlierFileFinishedMeanwhile);
}

TEST_F(BatchRunnerTest, CancelForTheLastFileEndsNormally) {
    // The only output that exists, so the single question, and the Cancel that answers it, belongs
    // to file 9.
    MakePicture(OutputOf(9), 4, 4, "xc:white");
    answers = {OverwriteCancel};
    BatchReport report = Run(2);
    // No file was left to stop, so the end code is the normal one and the cancelled file counts as
    // skipped.
    EXPECT_EQ(report.endCode, 0);
    EXPECT_EQ(report.skipped, 1);
    EXPECT_EQ(report.converted, 9);
    EXPECT_FALSE(Replaced(9));
}

TEST_F(BatchRunnerTest, AnswersBelongToOneBatch) {
    MakeExistingOutputs();
    answers = {OverwriteNoToAll};
    Run(2);
    EXPECT_EQ(observer->asked, (std::vector<int>{1}));
    answers = {OverwriteNo};
    Run(2);  // a new batch asks again
    // The first batch wrote output 0, so the second one meets an existing output at file 0
    // already.
    EXPECT_EQ(observer->asked.front(), 0);

    // A front end may settle the rule before the batch (skip, where "no to all" leads): nothing
    // is asked then.
    MakeExistingOutputs();
    rule = ExistsRule::Skip;
    BatchReport report = Run(2);
    EXPECT_TRUE(observer->asked.empty());
    EXPECT_EQ(report.skipped, 9);
    EXPECT_EQ(ReplacedOutputs(), std::vector<int>{});
    EXPECT_TRUE(Replaced(0));
}

TEST_F(BatchRunnerTest, AskOffReplacesWithoutAQuestion) {
    MakeExistingOutputs();
    config.bAskOverwrite = 0;
    // No rule is set here, so Run takes it from the record, where asking is now off.
    BatchReport report = Run(2);
    EXPECT_TRUE(observer->asked.empty());
    EXPECT_EQ(report.converted, 10);
    EXPECT_EQ(ReplacedOutputs(), Range(1, 10));
}

// The rule "skip": every existing output is kept without a question, whatever the record's
// ask-before-overwrite says.
TEST_F(BatchRunnerTest, SkipRuleKeepsEveryExistingOutputWithoutAQuestion) {
    rule = ExistsRule::Skip;
    for (int32_t ask : {0, 1}) {
        SCOPED_TRACE(ask);
        MakeExistingOutputs();
        config.bAskOverwrite = ask;
        BatchReport report = Run(2);
        EXPECT_TRUE(observer->asked.empty());
        EXPECT_EQ(report.converted, 1);
        EXPECT_EQ(report.skipped, 9);
        EXPECT_EQ(ReplacedOutputs(), std::vector<int>{});
        EXPECT_TRUE(Replaced(0));
    }
}

// A link in an output's place is written through, but never onto a picture of the batch: the
// rule allowed replacing the output, not an input (converting in place names the input itself).
TEST_F(BatchRunnerTest, ReplacingNeverFollowsALinkOntoAnInput) {
    config.bAskOverwrite = 0;
    // Asserted, since without the link the file would simply convert and the test would say
    // nothing about links.
    ASSERT_EQ(symlink(files[0].c_str(), OutputOf(0).c_str()), 0);  // its own input
    ASSERT_EQ(symlink(files[2].c_str(), OutputOf(1).c_str()), 0);  // another file's input
    const std::string input0 = test::ReadFileBytes(files[0]);
    const std::string input2 = test::ReadFileBytes(files[2]);
    for (unsigned jobs : {1u, 2u}) {
        SCOPED_TRACE(jobs);
        BatchReport report = Run(jobs);
        // Files 2 to 9. In the second round their outputs exist and are replaced, while both links
        // are still in place, so nothing needs resetting between rounds.
        EXPECT_EQ(report.converted, 8);
        ASSERT_EQ(report.failures.size(), 2u);
        EXPECT_EQ(report.failures[0].index, 0);
        EXPECT_EQ(report.failures[1].index, 1);
        EXPECT_NE(report.failures[1].reason.find("link to a picture of this batch"),
                  std::string::npos)
            << report.failures[1].reason;
        EXPECT_EQ(test::ReadFileBytes(files[0]), input0);
        EXPECT_EQ(test::ReadFileBytes(files[2]), input2);
        // The link itself is left too, neither removed nor replaced by a file.
        EXPECT_EQ(platform::FollowLinks(OutputOf(1)).path, files[2]);
        EXPECT_TRUE(Replaced(2));
    }
}

TEST_F(BatchRunnerTest, StopLetsFilesInFlightFinishAndStartsNoOther) {
    for (unsigned jobs : {1u, 2u, 4u}) {
        SCOPED_TRACE(jobs);
        BatchReport report = Run(jobs, [&](BatchRunner& runner) {
            // The stop is requested from inside the start report of file 3, so that file counts as
            // started and file 4 must not start, whatever the number of jobs.
            observer->onStarted = [&runner](int index) {
                if (index == 3)
                    runner.RequestStop();
            };
        });
        EXPECT_EQ(report.endCode, STOPPED_BY_USER);
        EXPECT_EQ(observer->started, Range(0, 4));
        EXPECT_EQ(report.started, 4);
        EXPECT_EQ(report.converted, 4);  // file 3 had started: it is finished too
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Replaced(i), i <= 3) << i;
        platform::RemoveTree(out.path());
        platform::MakeDirectories(out.path());
    }
}

TEST_F(BatchRunnerTest, NonImageCountsAndIsReportedAsFailure) {
    test::WriteFileBytes(files[4], "not a picture");
    BatchReport report = Run(2);
    // A failed file does not end the batch or change its end code.
    EXPECT_EQ(report.endCode, 0);
    EXPECT_EQ(report.started, 10);
    EXPECT_EQ(report.converted, 9);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].index, 4);
    EXPECT_EQ(report.failures[0].inputPath, files[4]);
    EXPECT_FALSE(report.failures[0].reason.empty());
    // Nothing was written for the failed file, so there is no size to read.
    EXPECT_EQ(test::PingSize(OutputOf(4)), Size{});
}

// Inputs that map to one output: pic.png, pic.gif and pic.tif all give pic.jpg.
class SharedOutputTest : public BatchRunnerTest {
protected:
    void SetUp() override {
        BatchRunnerTest::SetUp();
        // Outputs keep their input's width, so the width of pic.jpg (30, 40 or 50) tells which
        // sharer wrote it last.
        config.bResize = 0;
        const struct {
            const char* name;
            int width;
        } shared[] = {{"pic.png", 30}, {"pic.gif", 40}, {"pic.tif", 50}};
        // The sharers spread over the list, between files of their own.
        PathList list;
        // A sharer follows f0, f3 and f6; f9 gets none, as 9 / 3 is past the three names. The list
        // has 13 files with the sharers at positions 1, 5 and 9, so files[i] is no longer
        // f<i>.png.
        for (size_t i = 0; i < files.size(); ++i) {
            list.push_back(files[i]);
            if (i % 3 == 0 && i / 3 < std::size(shared)) {
                list.push_back(in / shared[i / 3].name);
                MakePicture(list.back(), shared[i / 3].width, 10);
            }
        }
        files = list;
    }
    // List positions of the sharers, in list order. "pic (2).png" does not match, as its name has
    // no dot right after "pic".
    std::vector<size_t> Sharers() {
        std::vector<size_t> found;
        for (size_t i = 0; i < files.size(); ++i)
            if (files[i].find("/pic.") != std::string::npos)
                found.push_back(i);
        return found;
    }
};

TEST_F(SharedOutputTest, SharersRunInListOrderWithTheResultOfOneJob) {
    const struct {
        const char* name;
        ExistsRule rule;                // keeping existing outputs is where a "no to all" leads
        // With "replace", the second sharer finds the first one's 30 and the third finds 40. With
        // "keep existing", the first one's 30 stays to the end and the other two are skipped: 11
        // converted, 2 skipped.
        std::vector<int> widthAtStart;  // of pic.jpg when the second and third sharer start
        int picWidth;                   // pic.jpg at the end
        int converted, skipped;
    } cases[] = {
        {"replace", ExistsRule::Replace, {30, 40}, 50, 13, 0},
        {"keep existing", ExistsRule::Skip, {30, 30}, 30, 11, 2},
    };
    for (const auto& c : cases) {
        // Job counts are repeated because a wrong order depends on timing and need not show in a
        // single run.
        for (unsigned jobs : {1u, 2u, 2u, 2u, 4u, 4u}) {
            SCOPED_TRACE(std::string(c.name) + ", jobs " + std::to_string(jobs));
            // A pic.jpg left from the round before would make even the first sharer skip under
            // "keep existing".
            platform::RemoveTree(out.path());
            platform::MakeDirectories(out.path());
            rule = c.rule;
            bool sharersInOrder = true;
            BatchReport report = Run(jobs, [&](BatchRunner&) {
                observer->onStarted = [&](int index) {
                    // A sharer starts only once the one before it has written its output.
                    auto sharers = Sharers();
                    auto at = std::find(sharers.begin(), sharers.end(), size_t(index));
                    // The first sharer has nobody to wait for. For the second one, at - begin is
                    // 1, so the expected width is widthAtStart[0].
                    if (at != sharers.end() && at != sharers.begin()) {
                        int width = c.widthAtStart[at - sharers.begin() - 1];
                        if (test::PingSize(out / "pic.jpg") != Size{width, 10})
                            sharersInOrder = false;
                    }
                };
            });
            EXPECT_TRUE(sharersInOrder);
            EXPECT_EQ(report.converted, c.converted);
            EXPECT_EQ(report.skipped, c.skipped);
            EXPECT_EQ(test::PingSize(out / "pic.jpg"), (Size{c.picWidth, 10}));
        }
    }
}

TEST_F(SharedOutputTest, RenameKeepsEveryFileUnderANameOfItsOwn) {
    config.bResize = 0;
    MakePicture(out / "pic.jpg", 4, 4, "xc:white");  // there before the batch
    // Last in the list, yet it keeps its planned name: the first sharer finds pic.jpg on disk and
    // "pic (2).jpg" planned by this file, so it goes on to "pic (3).jpg".
    files.push_back(in / "pic (2).png");             // plans "pic (2).jpg" itself
    MakePicture(files.back(), 60, 10);
    rule = ExistsRule::Number;
    for (unsigned jobs : {1u, 2u}) {
        SCOPED_TRACE(jobs);
        // Left in place, these would push the second round's numbers higher. The pic.jpg from
        // before the batch stays, since it is what starts the numbering.
        for (const char* name : {"pic (2).jpg", "pic (3).jpg", "pic (4).jpg", "pic (5).jpg"})
            std::remove((out / name).c_str());
        BatchReport report = Run(jobs);
        // The ten plain files, the three sharers and "pic (2).png".
        EXPECT_EQ(report.converted, 14);
        EXPECT_TRUE(observer->asked.empty());
        auto sharers = Sharers();
        ASSERT_EQ(sharers.size(), 3u);
        EXPECT_EQ(observer->startedOutputs[sharers[0]], out / "pic (3).jpg");
        EXPECT_EQ(observer->startedOutputs[sharers[1]], out / "pic (4).jpg");
        EXPECT_EQ(observer->startedOutputs[sharers[2]], out / "pic (5).jpg");
        EXPECT_EQ(test::PingSize(out / "pic.jpg"), (Size{4, 4}));
        EXPECT_EQ(test::PingSize(out / "pic (2).jpg"), (Size{60, 10}));
        EXPECT_EQ(test::PingSize(out / "pic (3).jpg"), (Size{30, 10}));
        EXPECT_EQ(test::PingSize(out / "pic (4).jpg"), (Size{40, 10}));
        EXPECT_EQ(test::PingSize(out / "pic (5).jpg"), (Size{50, 10}));
    }
}

TEST(NumberedPath, PutsTheNumberBeforeTheExtension) {
    // Only the last extension counts. A dot in a folder's name is not one, nor is the dot that
    // begins a hidden file's name, so there the number goes at the end.
    const struct {
        const char* path;
        const char* numbered;
    } cases[] = {
        {"/o/pic.jpg", "/o/pic (2).jpg"}, {"/o/pic.tar.gz", "/o/pic.tar (2).gz"},
        {"/o/pic", "/o/pic (2)"},         {"/o.d/pic", "/o.d/pic (2)"},
        {"/o/.hidden", "/o/.hidden (2)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberedPath(c.path, 2), c.numbered);
}

// The window's way: the runner on a thread of its own, stopped from another thread.
TEST_F(BatchRunnerTest, BatchThreadRunsAndStops) {
    ScriptedObserver watcher;
    BatchThread thread;
    std::mutex mutex;
    std::condition_variable startedTwo;
    bool reached = false;
    // Runs on the batch's thread, so `reached` is set under the lock. The hook is in place before
    // the thread starts.
    watcher.onStarted = [&](int index) {
        if (index == 1) {
            std::lock_guard<std::mutex> lock(mutex);
            reached = true;
            startedTwo.notify_all();
        }
    };
    BatchRequest request;
    ASSERT_TRUE(MakeBatchRequest({config, files, {}}, files, InputRules(), request).ok());
    ASSERT_TRUE(thread.Start(std::move(request), watcher));
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The condition also covers file 1 having started before this wait began, when the
        // notification is already past.
        startedTwo.wait(lock, [&] { return reached; });
    }
    thread.RequestStop();
    // The watcher is read without its lock below, which is sound only after the batch's thread has
    // ended.
    thread.Join();
    EXPECT_TRUE(watcher.finished);
    // How far the batch got before the stop depends on timing, and it may even have finished the
    // list, so only the bound is checked.
    EXPECT_LE(watcher.report.started, 10);
    // No started file is lost or failed: each one must have ended as converted or skipped.
    EXPECT_EQ(watcher.report.converted + watcher.report.skipped, watcher.report.started);
}

}  // namespace
}  // namespace scalindo
