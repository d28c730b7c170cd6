// What the batch runner tells about each converted file: the decoder that read it, the time
// it took, a warning when the input was damaged but still readable, the frame files written,
// and whether a later file of the batch wrote over its output; camera RAW files go through the
// same runner as any picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <mutex>

#include "engine/batch/BatchRunner.h"
#include "engine/batch/ResultText.h"
#include "engine/record/OutputFormats.h"
#include "platform/FileSystem.h"
#include "support/DngFixture.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::MakePicture;
using test::PingSize;
using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

// Keeps every result by index; gives one answer (Yes unless set) to any question.
struct ResultsObserver : BatchObserver {
    std::mutex mutex;
    std::vector<ConvertResult> results;
    OverwriteValue answer = OverwriteYes;

    void OnFileStarted(const std::string&, int) override {}
    OverwriteValue OnAskOverwrite(const std::string&) override { return answer; }
    void OnFileDone(int index, const std::string&, const ConvertResult& result) override {
        std::lock_guard<std::mutex> lock(mutex);
        if (results.size() <= static_cast<size_t>(index))
            results.resize(static_cast<size_t>(index) + 1);
        results[static_cast<size_t>(index)] = result;
    }
    void OnBatchFinished(const BatchReport&) override {}
};

// The first `fraction` of a picture's bytes: a file cut short in transfer.
void CutShort(const std::string& whole, const std::string& cut, double fraction) {
    const std::string bytes = ReadFileBytes(whole);
    WriteFileBytes(cut, bytes.substr(0, static_cast<size_t>(bytes.size() * fraction)));
}

class BatchResultsTest : public testing::Test {
protected:
    void SetUp() override {
        config = DefaultConfig();
        config.outFormat = OutputFormats().entries[0];  // JPEG
        SetFieldText(config.szOutputFolder, out.path());
    }
    BatchReport Run(const PathList& files, unsigned jobs) {
        BatchOptions options;
        options.jobs = jobs;
        BatchRunner runner(config, files, observer, options);
        return runner.Run();
    }

    TempFolder in;
    TempFolder out;
    ProjectConfig config;
    ResultsObserver observer;
};

TEST_F(BatchResultsTest, DamagedInputsAreConvertedWithAWarningAndCountedApart) {
    MakePicture(in / "whole.jpg", 400, 300, "plasma:");
    test::RunMagick({"convert", in / "whole.jpg", "-interlace", "JPEG", in / "steps.jpg"});
    MakePicture(in / "whole.png", 400, 300, "plasma:");
    CutShort(in / "whole.jpg", in / "cut.jpg", 0.5);
    CutShort(in / "steps.jpg", in / "steps-cut.jpg", 0.5);
    CutShort(in / "whole.png", in / "cut.png", 0.6);
    const struct {
        const char* name;
        ConvertOutcome outcome;
        bool warned;
    } cases[] = {
        {"whole.jpg", ConvertOutcome::Converted, false},
        {"cut.jpg", ConvertOutcome::Converted, true},
        {"steps-cut.jpg", ConvertOutcome::Converted, true},  // progressive
        // ImageMagick's PNG reader gives nothing of a file cut short: a failure, not a warning.
        {"cut.png", ConvertOutcome::Failed, false},
    };
    PathList files;
    for (const auto& c : cases)
        files.push_back(in / c.name);
    for (unsigned jobs : {1u, 2u}) {
        SCOPED_TRACE(jobs);
        BatchReport report = Run(files, jobs);
        EXPECT_EQ(report.converted, 3);
        EXPECT_EQ(report.withWarnings, 2);
        ASSERT_EQ(report.failures.size(), 1u);
        EXPECT_EQ(report.failures[0].reason.rfind("not a readable picture", 0), 0u);
        ASSERT_EQ(observer.results.size(), std::size(cases));
        for (size_t i = 0; i < std::size(cases); ++i) {
            const ConvertResult& result = observer.results[i];
            const char* name = cases[i].name;
            ASSERT_EQ(result.outcome, cases[i].outcome) << name << ": " << result.reason;
            if (!cases[i].warned) {
                EXPECT_EQ(result.warning, "") << name;
                continue;
            }
            // Converted as far as it could be decoded, at the full size, and said so.
            EXPECT_EQ(result.reason, "") << name;
            EXPECT_EQ(PingSize(result.outputPath), (Size{400, 300})) << name;
            EXPECT_EQ(result.warning.rfind("the picture is damaged: ", 0), 0u)
                << name << ": " << result.warning;
            // The private name ImageMagick read through never reaches the user.
            EXPECT_EQ(result.warning.find("/proc/"), std::string::npos) << result.warning;
        }
    }
}

// Converted in place, a damaged picture would be replaced by the part that could be read, and
// the rest lost for good: such a file fails and stays as it was, under every rule that
// replaces. The same picture converted elsewhere is still written, with its warning.
TEST_F(BatchResultsTest, DamagedPictureIsNeverReplacedByWhatCouldBeRead) {
    MakePicture(in / "whole.jpg", 400, 300, "plasma:");
    CutShort(in / "whole.jpg", in / "cut.jpg", 0.5);
    const std::string original = ReadFileBytes(in / "cut.jpg");
    config.bChangeFolder = 0;
    config.bChangeFormat = 0;
    config.bAskOverwrite = 0;
    for (unsigned jobs : {1u, 2u}) {
        SCOPED_TRACE(jobs);
        observer.results.clear();
        BatchReport report = Run({in / "cut.jpg"}, jobs);
        ASSERT_EQ(observer.results.size(), 1u);
        const ConvertResult& result = observer.results[0];
        EXPECT_EQ(result.outcome, ConvertOutcome::Failed);
        EXPECT_EQ(result.reason.rfind("the picture is damaged: ", 0), 0u) << result.reason;
        EXPECT_NE(result.reason.find("kept as it was"), std::string::npos) << result.reason;
        EXPECT_EQ(report.converted, 0);
        EXPECT_EQ(ReadFileBytes(in / "cut.jpg"), original);
        EXPECT_EQ(test::FolderEntries(in.path()),
                  (std::vector<std::string>{"cut.jpg", "whole.jpg"}));
    }
    // Elsewhere, the same picture is converted as far as it decodes.
    config.bChangeFolder = 1;
    observer.results.clear();
    Run({in / "cut.jpg"}, 1);
    ASSERT_EQ(observer.results.size(), 1u);
    EXPECT_EQ(observer.results[0].outcome, ConvertOutcome::Converted);
    EXPECT_FALSE(observer.results[0].warning.empty());
}

TEST_F(BatchResultsTest, EachResultNamesItsDecoderAndTime) {
    const struct {
        const char* name;
        const char* coder;
    } cases[] = {{"a.png", "PNG"}, {"b.jpg", "JPEG"}, {"c.gif", "GIF"}, {"d.tif", "TIFF"}};
    PathList files;
    for (const auto& c : cases) {
        files.push_back(in / c.name);
        MakePicture(files.back(), 40, 30);
    }
    // A JPEG named as a PNG: the content decides the decoder, not the name.
    MakePicture(in / "real-jpeg.jpg", 40, 30);
    std::rename((in / "real-jpeg.jpg").c_str(), (in / "e.png").c_str());
    files.push_back(in / "e.png");
    BatchReport report = Run(files, 2);
    EXPECT_EQ(report.converted, 5);
    ASSERT_EQ(observer.results.size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(observer.results[i].coder, cases[i].coder) << cases[i].name;
        EXPECT_GE(observer.results[i].milliseconds, 0) << cases[i].name;
    }
    EXPECT_EQ(observer.results[4].coder, "JPEG");
}

TEST_F(BatchResultsTest, CameraRawGoesThroughTheBatchUprightAndSized) {
    // Stored 64 x 48 and sideways (orientation 6): upright 48 x 64, fitted into 32 x 32.
    WriteFileBytes(in / "shot.dng", test::MakeDngBytes(64, 48, 6));
    WriteFileBytes(in / "level.dng", test::MakeDngBytes(64, 48, 1));
    WriteFileBytes(in / "noise.nef", std::string("\x4d\x4d\x00\x2a\x13\x37\xee\xff junk", 13));
    config.nWidth = 32;
    config.nHeight = 32;
    BatchReport report = Run({in / "shot.dng", in / "level.dng", in / "noise.nef"}, 2);
    EXPECT_EQ(report.converted, 2);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].index, 2);
    EXPECT_EQ(report.failures[0].reason.rfind("not a readable picture", 0), 0u)
        << report.failures[0].reason;
    ASSERT_EQ(observer.results.size(), 3u);
    EXPECT_EQ(observer.results[0].coder, "RAW");
    EXPECT_EQ(observer.results[0].outputPath, out / "shot.jpg");
    EXPECT_EQ(PingSize(out / "shot.jpg"), (Size{24, 32}));
    EXPECT_EQ(test::PingFormat(out / "shot.jpg"), "JPEG");
    EXPECT_EQ(PingSize(out / "level.jpg"), (Size{32, 24}));
    EXPECT_FALSE(test::PathExistsForTest(out / "noise.jpg"));
}

TEST_F(BatchResultsTest, AnOutputALaterFileReplacedAndFrameFilesAreReported) {
    // p3.jpg, p3.bmp (no picture) and p3.png share one output; anim.gif writes three frames.
    MakePicture(in / "p3.jpg", 30, 20);
    WriteFileBytes(in / "p3.bmp", "not a picture");
    test::MakeFrames(in / "anim.gif", 12, 8, 3);
    MakePicture(in / "p3.png", 20, 30);
    const PathList files = {in / "p3.jpg", in / "p3.bmp", in / "anim.gif", in / "p3.png"};
    const struct {
        const char* name;
        ExistsRule rule;
        OverwriteValue answer;
        int replacedBy;  // of p3.jpg: the failed p3.bmp never counts; -1: none
    } cases[] = {
        {"replace", ExistsRule::Replace, OverwriteYes, 3},
        {"ask, answered yes", ExistsRule::Ask, OverwriteYes, 3},
        {"ask, answered no", ExistsRule::Ask, OverwriteNo, -1},
        {"skip", ExistsRule::Skip, OverwriteYes, -1},
        {"number", ExistsRule::Number, OverwriteYes, -1},
    };
    for (const auto& c : cases) {
        for (unsigned jobs : {1u, 3u}) {
            SCOPED_TRACE(std::string(c.name) + ", jobs " + std::to_string(jobs));
            platform::RemoveTree(out.path());
            ASSERT_TRUE(platform::MakeDirectories(out.path()).ok());
            observer.results.clear();
            observer.answer = c.answer;
            BatchOptions options;
            options.jobs = jobs;
            options.exists = c.rule;
            BatchRunner runner(config, files, observer, options);
            const BatchReport report = runner.Run();
            ASSERT_EQ(observer.results.size(), files.size());
            EXPECT_EQ(observer.results[0].replacedBy, c.replacedBy);
            for (size_t i = 1; i < files.size(); ++i)
                EXPECT_EQ(observer.results[i].replacedBy, -1) << files[i];
            if (c.replacedBy >= 0) {
                ASSERT_EQ(report.replaced.size(), 1u);
                EXPECT_EQ(report.replaced[0].inputPath, in / "p3.jpg");
                EXPECT_EQ(report.replaced[0].reason, in / "p3.png");
            } else {
                EXPECT_TRUE(report.replaced.empty());
            }
            const ConvertResult& frames = observer.results[2];
            ASSERT_EQ(report.framed.size(), 1u);
            EXPECT_EQ(report.framed[0].reason, FramesText(frames));
            EXPECT_EQ(frames.written,
                      (std::vector<std::string>{out / "anim-0.jpg", out / "anim-1.jpg",
                                                out / "anim-2.jpg"}));
        }
    }
}

}  // namespace
}  // namespace scalindo
