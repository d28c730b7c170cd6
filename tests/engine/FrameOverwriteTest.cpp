// A picture of several frames written one file per frame ("anim-0.jpg", "anim-1.jpg", ...)
// under the batch's overwrite rule and keep-time: every frame name is an output of its own,
// a frame file the rule keeps stays as it was (bytes and times), and only the files the
// batch wrote take the input's times.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <set>
#include <string>

#include "engine/batch/BatchRunner.h"
#include "engine/output/OutputPath.h"
#include "engine/record/OutputFormats.h"
#include "platform/FileSystem.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::TempFolder;

constexpr time_t kInputTime = 1000000000;  // the input's access time; modified 100 s later
constexpr time_t kOldTime = 1500000000;    // an existing output's times

void SetTimes(const std::string& path, time_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds + 100, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

time_t ModifiedTime(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mtim.tv_sec : -1;
}

struct AnsweringObserver : BatchObserver {
    OverwriteValue answer = OverwriteYes;
    std::vector<std::string> asked;
    std::vector<ConvertResult> results;
    void OnFileStarted(const std::string&, int) override {}
    OverwriteValue OnAskOverwrite(const std::string& outputPath) override {
        asked.push_back(outputPath);
        return answer;
    }
    void OnFileDone(int, const std::string&, const ConvertResult& result) override {
        results.push_back(result);
    }
    void OnBatchFinished(const BatchReport&) override {}
};

class FrameOverwriteTest : public testing::Test {
protected:
    void SetUp() override {
        input = in / "anim.gif";
        test::MakeFrames(input, 24, 16, 3);
        SetTimes(input, kInputTime);
        config = DefaultConfig();
        config.outFormat = OutputFormats().entries[0];  // JPEG: one file per frame
        SetFieldText(config.szOutputFolder, out.path());
        config.bKeepTime = 1;
    }
    std::string Frame(int n) { return FramePath(out / "anim.jpg", n); }
    // An existing frame file: a small white picture with old times.
    void MakeExisting(int n) {
        test::MakePicture(Frame(n), 4, 4, "xc:white");
        SetTimes(Frame(n), kOldTime);
        before[n] = test::ReadFileBytes(Frame(n));
    }
    // An empty output folder holding only these frame files.
    void StartWith(const std::set<int>& existing) {
        platform::RemoveTree(out.path());
        ASSERT_TRUE(platform::MakeDirectories(out.path()).ok());
        before.clear();
        for (int n : existing)
            MakeExisting(n);
    }
    bool Kept(int n) {
        return test::ReadFileBytes(Frame(n)) == before[n] &&
               ModifiedTime(Frame(n)) == kOldTime + 100;
    }
    bool WrittenAndStamped(int n) {
        return test::PingSize(Frame(n)) == Size{24, 16} &&
               ModifiedTime(Frame(n)) == kInputTime + 100;
    }

    TempFolder in;
    TempFolder out;
    std::string input;
    ProjectConfig config;
    std::map<int, std::string> before;
};

TEST_F(FrameOverwriteTest, EveryFrameNameFollowsTheRuleAndOnlyWrittenFilesAreStamped) {
    const struct {
        const char* name;
        ExistsRule rule;               // the rule in force: a "no to all" leaves Skip
        OverwriteValue answer;         // to a question
        std::set<int> existing;        // frame files there before the batch
        std::vector<int> askedFrames;  // the frame files a question named
        std::set<int> kept;            // existing frame files left as they were
        ConvertOutcome outcome;
    } cases[] = {
        {"no to all, frame 1 exists",
         ExistsRule::Skip,
         OverwriteYes,
         {1},
         {},
         {1},
         ConvertOutcome::Converted},
        {"no to all, every frame exists",
         ExistsRule::Skip,
         OverwriteYes,
         {0, 1, 2},
         {},
         {0, 1, 2},
         ConvertOutcome::Skipped},
        {"ask, only frame 1 exists: no question, and no Yes to replace it",
         ExistsRule::Ask,
         OverwriteYes,
         {1},
         {},
         {1},
         ConvertOutcome::Converted},
        {"ask, frame 0 exists, Yes",
         ExistsRule::Ask,
         OverwriteYes,
         {0, 1},
         {0},
         {},
         ConvertOutcome::Converted},
        {"ask, frame 0 exists, No",
         ExistsRule::Ask,
         OverwriteNo,
         {0},
         {0},
         {0},
         ConvertOutcome::Skipped},
        {"yes to all", ExistsRule::Replace, OverwriteNo, {0, 2}, {}, {}, ConvertOutcome::Converted},
        {"questions off: a longer picture's frame 3 is no output of this one",
         ExistsRule::Replace,
         OverwriteNo,
         {1, 3},
         {},
         {3},
         ConvertOutcome::Converted},
    };
    for (unsigned jobs : {1u, 2u}) {  // converted by the dispatcher, and by a worker
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", jobs " + std::to_string(jobs));
            ASSERT_NO_FATAL_FAILURE(StartWith(c.existing));
            AnsweringObserver observer;
            observer.answer = c.answer;
            PathList files = {input};
            BatchOptions options;
            options.jobs = jobs;
            options.exists = c.rule;
            BatchRunner runner(config, files, observer, options);
            runner.Run();
            ASSERT_EQ(observer.results.size(), 1u);
            EXPECT_EQ(observer.results[0].outcome, c.outcome) << observer.results[0].reason;
            std::vector<std::string> askedFrames;
            for (int n : c.askedFrames)
                askedFrames.push_back(Frame(n));
            EXPECT_EQ(observer.asked, askedFrames);
            EXPECT_FALSE(platform::PathExists(out / "anim.jpg"));
            for (int n = 0; n < 3; ++n) {
                if (c.kept.count(n) > 0) {
                    EXPECT_TRUE(Kept(n)) << "frame " << n << " was to stay as it was";
                } else if (c.outcome == ConvertOutcome::Converted) {
                    EXPECT_TRUE(WrittenAndStamped(n)) << "frame " << n;
                } else {
                    EXPECT_FALSE(platform::PathExists(Frame(n))) << "frame " << n;
                }
            }
            if (c.kept.count(3) > 0) {
                EXPECT_TRUE(Kept(3));
            }
        }
    }
}

// "Keep existing" and "add a number" judge a picture written one file per frame by its frame
// files too: neither ever replaces one.
TEST_F(FrameOverwriteTest, SkipAndNumberRulesNeverReplaceAFrameFile) {
    const std::string numbered = out / "anim (2).jpg";
    const struct {
        const char* name;
        ExistsRule rule;
        std::set<int> existing;
        ConvertOutcome outcome;
        bool writesNumbered;  // the frames went to "anim (2)-N.jpg"
    } cases[] = {
        {"skip, every frame exists", ExistsRule::Skip, {0, 1, 2}, ConvertOutcome::Skipped, false},
        {"skip, frame 0 exists", ExistsRule::Skip, {0}, ConvertOutcome::Skipped, false},
        {"skip, only frame 1 exists", ExistsRule::Skip, {1}, ConvertOutcome::Converted, false},
        {"number, every frame exists",
         ExistsRule::Number,
         {0, 1, 2},
         ConvertOutcome::Converted,
         true},
        {"number, frame 0 exists", ExistsRule::Number, {0}, ConvertOutcome::Converted, true},
        {"number, only frame 1 exists", ExistsRule::Number, {1}, ConvertOutcome::Converted, false},
    };
    for (unsigned jobs : {1u, 2u}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", jobs " + std::to_string(jobs));
            ASSERT_NO_FATAL_FAILURE(StartWith(c.existing));
            AnsweringObserver observer;
            PathList files = {input};
            BatchOptions options;
            options.jobs = jobs;
            options.exists = c.rule;
            BatchRunner runner(config, files, observer, options);
            runner.Run();
            ASSERT_EQ(observer.results.size(), 1u);
            EXPECT_EQ(observer.results[0].outcome, c.outcome) << observer.results[0].reason;
            EXPECT_TRUE(observer.asked.empty());
            for (int n : c.existing) {
                EXPECT_TRUE(Kept(n)) << "frame " << n << " was to stay as it was";
            }
            for (int n = 0; n < 3; ++n) {
                EXPECT_EQ(platform::PathExists(FramePath(numbered, n)), c.writesNumbered)
                    << "numbered frame " << n;
                if (c.existing.count(n) == 0 && c.outcome == ConvertOutcome::Converted &&
                    !c.writesNumbered) {
                    EXPECT_TRUE(WrittenAndStamped(n)) << "frame " << n;
                }
            }
        }
    }
}

// Under "add a number" every input of a batch gets names of its own, whichever worker finishes
// first: a picture's frame files and another input's output of the same name never meet.
TEST_F(FrameOverwriteTest, NumberRuleKeepsFrameFilesAndAnotherInputsOutputApart) {
    const std::string single = in / "anim-0.png";  // its output is the picture's first frame file
    test::MakePicture(single, 8, 8);
    for (bool framesFirst : {true, false}) {
        for (unsigned jobs : {1u, 4u}) {
            SCOPED_TRACE(std::string(framesFirst ? "frames first" : "single first") + ", jobs " +
                         std::to_string(jobs));
            platform::RemoveTree(out.path());
            ASSERT_TRUE(platform::MakeDirectories(out.path()).ok());
            AnsweringObserver observer;
            PathList files = framesFirst ? PathList{input, single} : PathList{single, input};
            BatchOptions options;
            options.jobs = jobs;
            options.exists = ExistsRule::Number;
            BatchRunner runner(config, files, observer, options);
            runner.Run();
            ASSERT_EQ(observer.results.size(), 2u);
            const ConvertResult& frames = observer.results[framesFirst ? 0 : 1];
            const ConvertResult& other = observer.results[framesFirst ? 1 : 0];
            EXPECT_EQ(frames.outcome, ConvertOutcome::Converted) << frames.reason;
            EXPECT_EQ(other.outcome, ConvertOutcome::Converted) << other.reason;
            for (int n = 0; n < 3; ++n) {
                EXPECT_EQ(test::PingSize(FramePath(frames.outputPath, n)), (Size{24, 16}))
                    << FramePath(frames.outputPath, n);
            }
            EXPECT_EQ(test::PingSize(other.outputPath), (Size{8, 8})) << other.outputPath;
            EXPECT_EQ(platform::ListFolder(out.path()).size(), 4u);
        }
    }
}

}  // namespace
}  // namespace scalindo
