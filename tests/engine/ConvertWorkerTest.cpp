/*
 * Converts ten small PNG pictures on a BatchThread and checks file order, stopping, overwrite
 * answers and failure reports. The fixture writes the inputs and settings, and the worker calls
 * back into a ScriptedObserver, which records each start and answers a question by writing
 * OverwriteState(). Wait() blocks until the final report has arrived, and only after that and
 * Join() do the tests compare the records with the files on disk. Script and settings must be in
 * place before Start, since the worker uses the observer without a lock until the batch ends.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <utility>

#include "engine/ConvertWorker.h"
#include "engine/OutputFormats.h"
#include "engine/Overwrite.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::MakePicture;
using test::TempFolder;

// A front end that answers overwrite questions from a script and records every report.
// Its calls arrive on the worker thread; the test reads them after the batch has finished.
struct ScriptedObserver : BatchObserver {
    std::vector<int32_t> answers;  // one per question, in order
    std::vector<int> started;
    std::vector<int> asked;  // index of the file being asked about
    std::function<void(int)> onStarted;
    BatchReport report;
    bool finished = false;
    // Guards report and finished. The vectors need no lock of their own: the worker fills them
    // before it sets finished under the mutex, and Wait() takes the same mutex before the test
    // reads them.
    std::mutex mutex;
    std::condition_variable done;

    void OnFileStarted(const std::string&, int index) override {
        started.push_back(index);
        if (onStarted)
            onStarted(index);
    }
    void OnAskOverwrite(const std::string&) override {
        // The callback gets no index, so the file asked about is the last one started; a start
        // must therefore come before the first question.
        asked.push_back(started.back());
        // With the script {Yes, NoToAll}, the second question has n = 1 and gets NoToAll;
        // questions past the end of the script get Yes.
        size_t n = asked.size() - 1;
        OverwriteState() = n < answers.size() ? answers[n] : OverwriteYes;
    }
    void OnBatchFinished(const BatchReport& r) override {
        std::lock_guard<std::mutex> lock(mutex);
        report = r;
        finished = true;
        done.notify_all();
    }
    // Must run between batches on the same observer: with finished still true, Wait() would return
    // before the next batch had reported.
    void Reset(std::vector<int32_t> script) {
        answers = std::move(script);
        started.clear();
        asked.clear();
        finished = false;
    }
    void Wait() {
        std::unique_lock<std::mutex> lock(mutex);
        done.wait(lock, [this] { return finished; });
    }
};

class BatchTest : public testing::Test {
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
        std::remove(OutputOf(0).c_str());
        for (int i = 1; i < 10; ++i) {
            MakePicture(OutputOf(i), 4, 4, "xc:white");
        }
    }
    std::string OutputOf(int i) { return out / ("f" + std::to_string(i) + ".jpg"); }
    // The planted outputs are 4x4, so a size of 16x12 proves that the batch wrote the file.
    bool Replaced(int i) { return test::PingSize(OutputOf(i)) == Size{16, 12}; }
    BatchReport Run() {
        BatchThread thread;
        EXPECT_TRUE(thread.Start(config, files, observer));
        observer.Wait();
        thread.Join();
        return observer.report;
    }

    TempFolder in;
    TempFolder out;
    ProjectConfig config;
    PathList files;
    ScriptedObserver observer;
};

TEST_F(BatchTest, WholeListInOrder) {
    BatchReport report = Run();
    EXPECT_EQ(report.endCode, 0);
    EXPECT_EQ(report.converted, 10);
    EXPECT_EQ(observer.started, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(observer.asked.empty());
}

TEST_F(BatchTest, StopDuringFileThreeFinishesItAndStartsNoMore) {
    BatchThread thread;
    observer.onStarted = [&thread](int index) {
        // Index 2 is the third file; the request is made inside its start callback, so that file
        // must still be converted in full.
        if (index == 2)
            thread.RequestStop();
    };
    ASSERT_TRUE(thread.Start(config, files, observer));
    observer.Wait();
    thread.Join();
    EXPECT_EQ(observer.report.endCode, STOPPED_BY_USER);
    EXPECT_EQ(observer.started, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(test::PingSize(OutputOf(2)), (Size{16, 12}));
    EXPECT_EQ(test::PingSize(OutputOf(3)), Size{});
}

TEST_F(BatchTest, OverwriteAnswersActOnLaterFiles) {
    const struct {
        const char* name;
        std::vector<int32_t> answers;
        std::vector<int> asked;     // files asked about
        std::vector<int> replaced;  // existing outputs replaced
        int endCode;
    } cases[] = {
        {"no to all at file 2", {OverwriteYes, OverwriteNoToAll}, {1, 2}, {1}, 0},
        {"yes to all at file 2",
         {OverwriteNo, OverwriteYesToAll},
         {1, 2},
         {2, 3, 4, 5, 6, 7, 8, 9},
         0},
        {"yes and no ask again",
         {OverwriteYes, OverwriteNo, OverwriteYes},
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         {1, 3, 4, 5, 6, 7, 8, 9},
         0},
        {"cancel at file 3",
         {OverwriteYes, OverwriteYes, OverwriteCancel},
         {1, 2, 3},
         {1, 2},
         STOPPED_BY_USER},
    };
    for (const auto& c : cases) {
        // The case before replaced some outputs, so all are planted anew; output 0 is removed so
        // that the first question concerns file 1.
        MakeExistingOutputs();
        observer.Reset(c.answers);
        BatchReport report = Run();
        EXPECT_EQ(report.endCode, c.endCode) << c.name;
        EXPECT_EQ(observer.asked, c.asked) << c.name;
        std::vector<int> replaced;
        for (int i = 1; i < 10; ++i) {
            if (Replaced(i))
                replaced.push_back(i);
        }
        EXPECT_EQ(replaced, c.replaced) << c.name;
        EXPECT_TRUE(Replaced(0)) << c.name;
    }
}

TEST_F(BatchTest, CancelForTheLastFileEndsNormally) {
    MakePicture(OutputOf(9), 4, 4, "xc:white");
    // Outputs 0 to 8 do not exist, so this answer goes to file 9, where no later file is left to
    // stop.
    observer.answers = {OverwriteCancel};
    BatchReport report = Run();
    EXPECT_EQ(report.endCode, 0);
    EXPECT_EQ(report.skipped, 1);
    EXPECT_FALSE(Replaced(9));
}

TEST_F(BatchTest, NextBatchAsksAgainAfterNoToAll) {
    MakeExistingOutputs();
    observer.answers = {OverwriteNoToAll};
    Run();
    EXPECT_EQ(observer.asked, (std::vector<int>{1}));
    observer.Reset({OverwriteNo});
    Run();
    EXPECT_EQ(observer.asked.front(), 0);  // every output exists now
}

TEST_F(BatchTest, AskOffReplacesAndNeverWritesTheState) {
    MakeExistingOutputs();
    config.bAskOverwrite = 0;
    BatchReport report = Run();
    EXPECT_TRUE(observer.asked.empty());
    EXPECT_EQ(OverwriteState(), OverwriteAsk);
    EXPECT_EQ(report.converted, 10);
    for (int i = 1; i < 10; ++i)
        EXPECT_TRUE(Replaced(i)) << i;
}

TEST_F(BatchTest, NonImageCountsAndIsReportedAsFailure) {
    // The file keeps its .png name but loses its picture, so it is started and then fails: 10
    // started, 9 converted, 1 failure, and the end code stays 0.
    test::WriteFileBytes(files[4], "not a picture");
    BatchReport report = Run();
    EXPECT_EQ(report.endCode, 0);
    EXPECT_EQ(report.started, 10);
    EXPECT_EQ(report.converted, 9);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].index, 4);
    EXPECT_EQ(report.failures[0].inputPath, files[4]);
    EXPECT_FALSE(report.failures[0].reason.empty());
    EXPECT_EQ(test::PingSize(OutputOf(4)), Size{});
}

}  // namespace
}  // namespace scalindo
