/*
 * Converts small pictures made in temporary folders and checks what lands on disk: format, size,
 * bytes, times and write permission. The fixture runs a one-job batch per conversion; the runner
 * calls back into the observer, which answers overwrite questions and keeps the result that the
 * fixture then returns. That observer lives for a whole test, so its lists grow over several
 * conversions, and its answer has to be set before the conversion that may ask. One test leaves
 * the runner out and checks only the argument list built for a conversion.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/batch/BatchRunner.h"
#include "engine/batch/ConvertFile.h"
#include "engine/output/Overwrite.h"
#include "engine/record/OutputFormats.h"
#include "engine/record/StoredOptions.h"
#include "platform/FileSystem.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::MakeFrames;
using test::MakePicture;
using test::PingSize;
using test::TempFolder;

// Records the notifications and answers overwrite questions with a fixed answer.
struct RecordingObserver : BatchObserver {
    // Grows over all conversions of a test and is not cleared between them; the test of every
    // format counts on that.
    std::vector<std::string> started;
    std::vector<std::string> asked;
    OverwriteValue answer = OverwriteYes;
    // Overwritten by each finished file. If a run reported none, the result of the conversion
    // before would still stand here.
    ConvertResult result;
    void OnFileStarted(const std::string& output, int) override { started.push_back(output); }
    OverwriteValue OnAskOverwrite(const std::string& output) override {
        asked.push_back(output);
        return answer;
    }
    void OnFileDone(int, const std::string&, const ConvertResult& done) override { result = done; }
    void OnBatchFinished(const BatchReport&) override {}
};

// The format is an index into the output format entries, unchecked here, so callers must stay in
// range. The index and a copy of its entry are both set so that the record agrees with itself.
ProjectConfig ToFormat(int format, const std::string& folder) {
    ProjectConfig config = DefaultConfig();
    config.nFormat = format;
    config.outFormat = OutputFormats().entries[format];
    SetFieldText(config.szOutputFolder, folder);
    return config;
}

// One file converted as the product converts it: a batch of one, ConvertFile under the rule
// the runner settles (by default the record's, as a record without stored options gives it).
class ConvertFileTest : public testing::Test {
protected:
    // With default stored options the rule comes down to the record: as it stands by default an
    // existing output raises a question, with bAskOverwrite at 0 it is replaced.
    ConvertResult Convert(const std::string& input, const ProjectConfig& config) {
        return Convert(input, config, ExistsRuleOf(config, StoredOptions()));
    }
    ConvertResult Convert(const std::string& input, const ProjectConfig& config, ExistsRule rule) {
        PathList files = {input};
        BatchOptions options;
        options.jobs = 1;
        options.exists = rule;
        // The result is read straight after this, so the run must have reported its file by the
        // time it returns.
        BatchRunner(config, files, observer, options).Run();
        return observer.result;
    }
    TempFolder dir;
    RecordingObserver observer;
};

// The 300x200 picture has to fit 60x60: the width allows 60/300 = 0.2, the height 60/200 = 0.3,
// and the smaller gives 60x40. A separate output folder keeps the PNG output from landing on the
// input.
TEST_F(ConvertFileTest, WritesEveryOutputFormatAtTheTargetSize) {
    const std::string input = dir / "wide.png";
    MakePicture(input, 300, 200);
    TempFolder out;
    // In the order of the format index, spelled as the written file reports its own format.
    const char* formats[] = {"JPEG", "BMP", "GIF", "JP2", "TIFF", "PNG", "ICO"};
    for (int format = 0; format < 7; ++format) {
        ProjectConfig config = ToFormat(format, out.path());
        config.nWidth = 60;
        config.nHeight = 60;
        ConvertResult result = Convert(input, config);
        ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << formats[format] << result.reason;
        EXPECT_EQ(PingSize(result.outputPath), (Size{60, 40})) << formats[format];
        EXPECT_EQ(test::PingFormat(result.outputPath), formats[format]);
    }
    EXPECT_EQ(observer.started.size(), 7u);
    EXPECT_TRUE(observer.asked.empty());
}

// The flag beside the size decides whether a resize is passed at all: when false, 300x200 appears
// nowhere in the list. The exclamation mark asks for exactly that size, without fitting to the
// proportions again.
TEST_F(ConvertFileTest, ArgumentListHasTheExactShape) {
    using Args = std::vector<std::string>;
    EXPECT_EQ(ConvertArguments("/i/a.png", {{640, 427}, true}, "/o/a.jpg"),
              (Args{"convert", "/i/a.png", "-resize", "!640x427", "/o/a.jpg"}));
    EXPECT_EQ(ConvertArguments("/i/a.png", {{300, 200}, false}, "/o/a.jpg"),
              (Args{"convert", "/i/a.png", "/o/a.jpg"}));
}

TEST_F(ConvertFileTest, SmallPictureIsOnlyConverted) {
    MakePicture(dir / "small.png", 300, 200);
    ConvertResult result = Convert(dir / "small.png", ToFormat(0, dir.path()));
    ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
    EXPECT_EQ(PingSize(dir / "small.jpg"), (Size{300, 200}));
}

// The name promises a PNG, so only the content can give it away. The start is still announced with
// the output path, and the folder listing shows that no partial output stays behind.
TEST_F(ConvertFileTest, NonImageWritesNothingAndSaysWhy) {
    test::WriteFileBytes(dir / "notes.png", "just text, no picture");
    ConvertResult result = Convert(dir / "notes.png", ToFormat(0, dir.path()));
    EXPECT_EQ(result.outcome, ConvertOutcome::NotAnImage);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(test::FolderEntries(dir.path()), (std::vector<std::string>{"notes.png"}));
    EXPECT_EQ(observer.started, (std::vector<std::string>{dir / "notes.jpg"}));
}

// The rule in force (skip stands where a "no to all" was given, replace where a "yes to all"
// was) and the answer to the question.
TEST_F(ConvertFileTest, OverwriteRuleFollowsTheRuleAndTheAnswer) {
    MakePicture(dir / "a.png", 40, 30);
    MakePicture(dir / "a.jpg", 10, 10, "xc:white");
    const std::string before = test::ReadFileBytes(dir / "a.jpg");
    // Where no question is due, the answer is set against the rule (yes under skip, no under
    // replace), so a rule that wrongly listened to it would give the wrong outcome.
    const struct {
        ExistsRule rule;
        OverwriteValue answer;
        bool asks;
        ConvertOutcome outcome;
    } cases[] = {
        {ExistsRule::Skip, OverwriteYes, false, ConvertOutcome::Skipped},
        {ExistsRule::Ask, OverwriteNo, true, ConvertOutcome::Skipped},
        {ExistsRule::Ask, OverwriteCancel, true, ConvertOutcome::Skipped},
        {ExistsRule::Ask, OverwriteNoToAll, true, ConvertOutcome::Skipped},
        {ExistsRule::Replace, OverwriteNo, false, ConvertOutcome::Converted},
        {ExistsRule::Ask, OverwriteYes, true, ConvertOutcome::Converted},
    };
    for (const auto& c : cases) {
        const std::string name =
            std::string(ExistsRuleName(c.rule)) + "/" + std::to_string(static_cast<int>(c.answer));
        // Put back before each case, since a converted case replaces it. The comparison with the
        // first bytes needs the same picture to be written identically each time.
        MakePicture(dir / "a.jpg", 10, 10, "xc:white");
        observer.asked.clear();
        observer.answer = c.answer;
        ConvertResult result = Convert(dir / "a.png", ToFormat(0, dir.path()), c.rule);
        EXPECT_EQ(result.outcome, c.outcome) << name;
        EXPECT_EQ(observer.asked.size(), c.asks ? 1u : 0u) << name;
        bool untouched = test::ReadFileBytes(dir / "a.jpg") == before;
        EXPECT_EQ(untouched, c.outcome == ConvertOutcome::Skipped) << name;
    }
}

TEST_F(ConvertFileTest, AskOffReplacesWithoutAQuestion) {
    MakePicture(dir / "a.png", 40, 30);
    MakePicture(dir / "a.jpg", 10, 10);
    ProjectConfig config = ToFormat(0, dir.path());
    config.bAskOverwrite = 0;
    // Had a question been asked, this answer would have kept the 10x10 picture; 40x30 shows it was
    // replaced.
    observer.answer = OverwriteNoToAll;
    EXPECT_EQ(Convert(dir / "a.png", config).outcome, ConvertOutcome::Converted);
    EXPECT_TRUE(observer.asked.empty());
    EXPECT_EQ(PingSize(dir / "a.jpg"), (Size{40, 30}));
}

// With neither format nor folder changed, the output path is the input path, and the PNG index
// given has no say. The observer's default yes lets the replacement go ahead, and 800x600 shrinks
// by 0.8 to 640x480.
TEST_F(ConvertFileTest, InPlaceConversionAsksAboutTheInputItself) {
    MakePicture(dir / "a.png", 800, 600);
    ProjectConfig config = ToFormat(5, dir.path());
    config.bChangeFormat = 0;
    config.bChangeFolder = 0;
    ConvertResult result = Convert(dir / "a.png", config);
    EXPECT_EQ(observer.asked, (std::vector<std::string>{dir / "a.png"}));
    ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
    EXPECT_EQ(PingSize(dir / "a.png"), (Size{640, 480}));
    EXPECT_EQ(test::FolderEntries(dir.path()), (std::vector<std::string>{"a.png"}));
}

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Sets the access time to the given second and the modification time 100 seconds later, so a
// mix-up of the two shows. A failed assertion leaves only this helper, not the calling test.
void SetTimes(const std::string& path, time_t seconds, long nanoseconds) {
    const timespec times[2] = {{seconds, nanoseconds}, {seconds + 100, nanoseconds}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST_F(ConvertFileTest, KeepTimeGivesEveryFrameFileTheInputTimes) {
    const std::string input = dir / "anim.gif";
    MakeFrames(input, 20, 10, 3);
    // Has to follow the writing of the frames, which would set the modification time anew.
    SetTimes(input, 1000000000, 123456789);
    TempFolder out;
    ProjectConfig config = ToFormat(0, out.path());
    config.bKeepTime = 1;
    ConvertResult result = Convert(input, config);
    ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
    EXPECT_EQ(test::FolderEntries(out.path()),
              (std::vector<std::string>{"anim-0.jpg", "anim-1.jpg", "anim-2.jpg"}));
    for (const char* name : {"anim-0.jpg", "anim-1.jpg", "anim-2.jpg"}) {
        auto frame = platform::ReadFileStatus(out / name);
        ASSERT_TRUE(frame);
        // Decoding reads the input and can move its access time, so the frames must carry the one
        // it had before that.
        EXPECT_TRUE(SameTime(frame->accessed, {1000000000, 123456789})) << name;
        EXPECT_TRUE(SameTime(frame->modified, {1000000100, 123456789})) << name;
    }
}

TEST_F(ConvertFileTest, KeepTimeOffLeavesTheWriteTime) {
    MakePicture(dir / "a.png", 20, 10);
    SetTimes(dir / "a.png", 1000000000, 0);
    Convert(dir / "a.png", ToFormat(0, dir.path()));
    EXPECT_GT(platform::ReadFileStatus(dir / "a.jpg")->modified.tv_sec, 1000000000);
}

TEST_F(ConvertFileTest, ReadOnlyInputGivesReadOnlyOutputThatLaterFailsToBeReplaced) {
    MakePicture(dir / "a.png", 20, 10);
    ASSERT_EQ(chmod((dir / "a.png").c_str(), 0444), 0);
    TempFolder out;
    ProjectConfig config = ToFormat(0, out.path());
    config.bKeepTime = 1;
    // Without this the second conversion would raise a question; now the rule is to replace, and
    // only the missing write permission stands in the way.
    config.bAskOverwrite = 0;
    ASSERT_EQ(Convert(dir / "a.png", config).outcome, ConvertOutcome::Converted);
    auto status = platform::ReadFileStatus(out / "a.jpg");
    ASSERT_TRUE(status);
    // The mask covers the write bits of owner, group and others, none of which may be left.
    EXPECT_EQ(status->mode & 0222, 0u);
    EXPECT_TRUE(status->readOnly);
    // Converting it again must not replace the read-only output.
    const std::string before = test::ReadFileBytes(out / "a.jpg");
    ConvertResult again = Convert(dir / "a.png", config);
    EXPECT_EQ(again.outcome, ConvertOutcome::Failed);
    // The reason must name the cause, which tells this refusal from any other failed conversion.
    EXPECT_NE(again.reason.find("read-only"), std::string::npos) << again.reason;
    EXPECT_EQ(test::ReadFileBytes(out / "a.jpg"), before);
}

}  // namespace
}  // namespace scalindo
