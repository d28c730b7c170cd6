// JPEG outputs written progressive and with the colour resolution asked for (4:2:0 or 4:4:4),
// on ImageMagick's read and on the scaled JPEG read alike; Automatic keeps the writer's
// choice; the dry run's command writes the same settings and meets the size target.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/batch/ConvertFile.h"
#include "engine/picture/InputFile.h"
#include "engine/picture/ScaledJpegRead.h"
#include "support/ConvertOne.h"
#include "support/Fixtures.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::RunMagick;
using test::TempFolder;

// "interlace sampling", as ImageMagick reads them back.
std::string JpegSettingsOf(const std::string& path) {
    const test::ToolRun run = test::RunShellCommand(
        "/",
        test::ShellWords({"identify", "-format", "%[interlace] %[jpeg:sampling-factor]", path}));
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

ProjectConfig SmallBox(const std::string& folder) {
    ProjectConfig config = test::ConfigWriting("jpg", folder);
    config.nWidth = 200;
    config.nHeight = 150;
    return config;
}

class JpegSettings : public testing::Test {
protected:
    void SetUp() override {
        // A camera's picture: full colour resolution, large enough for the scaled read.
        RunMagick({"convert", "-size", "800x600", "-seed", "3", "plasma:fractal",
                   "-sampling-factor", "1x1", "-quality", "92", dir / "camera.jpg"});
        test::MakePicture(dir / "small.png", 160, 120, "plasma:fractal");
    }
    TempFolder dir;
};

TEST_F(JpegSettings, ProgressiveAndChromaAreWritten) {
    const struct {
        const char* input;
        int quality;
        Chroma chroma;
        bool progressive;
        const char* expected;
    } cases[] = {
        // Automatic quality halves the colour, a chosen one keeps the input's (4:4:4 here).
        {"camera.jpg", 0, Chroma::Automatic, false, "None 2x2,1x1,1x1"},
        {"camera.jpg", 80, Chroma::Automatic, false, "None 1x1,1x1,1x1"},
        {"camera.jpg", 80, Chroma::Half, true, "JPEG 2x2,1x1,1x1"},
        {"camera.jpg", 0, Chroma::Full, false, "None 1x1,1x1,1x1"},
        {"camera.jpg", 95, Chroma::Half, false, "None 2x2,1x1,1x1"},
        {"small.png", 0, Chroma::Full, true, "JPEG 1x1,1x1,1x1"},
        {"small.png", 95, Chroma::Half, true, "JPEG 2x2,1x1,1x1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " quality " + std::to_string(c.quality) + " chroma " +
                     std::to_string(static_cast<int>(c.chroma)) + " progressive " +
                     std::to_string(c.progressive));
        TempFolder out;
        ConvertOptions options;
        options.quality = c.quality;
        options.chroma = c.chroma;
        options.progressive = c.progressive;
        const ConvertResult result = test::ConvertOne(dir / c.input, SmallBox(out.path()), options);
        ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
        EXPECT_EQ(JpegSettingsOf(result.outputPath), c.expected);
    }
}

// The camera's picture made smaller takes the scaled JPEG read; the settings still hold.
TEST_F(JpegSettings, ScaledReadTakesTheCamerasPicture) {
    ConvertPlan plan;
    ConvertOptions options;
    options.progressive = true;
    ASSERT_TRUE(PlanConversion(dir / "camera.jpg", SmallBox(dir.path()), plan, options).ok());
    EXPECT_TRUE(ReadScaledJpeg(InputFile(dir / "camera.jpg"), plan.steps));
}

// Automatic chroma and no progressive are today's JPEG: the same bytes as options left alone.
TEST_F(JpegSettings, AutomaticLeavesTheBytes) {
    for (int quality : {0, 80, 95}) {
        SCOPED_TRACE(quality);
        TempFolder plainOut;
        TempFolder automaticOut;
        ConvertOptions plain;
        plain.quality = quality;
        ConvertOptions automatic = plain;
        automatic.chroma = Chroma::Automatic;
        automatic.progressive = false;
        automatic.maxBytes = 1 << 30;
        const ConvertResult first =
            test::ConvertOne(dir / "camera.jpg", SmallBox(plainOut.path()), plain);
        const ConvertResult second =
            test::ConvertOne(dir / "camera.jpg", SmallBox(automaticOut.path()), automatic);
        ASSERT_EQ(first.outcome, ConvertOutcome::Converted) << first.reason;
        ASSERT_EQ(second.outcome, ConvertOutcome::Converted) << second.reason;
        EXPECT_TRUE(test::ReadFileBytes(second.outputPath) ==
                    test::ReadFileBytes(first.outputPath));
    }
}

// Only JPEG takes them: a WebP output's steps stay as they were.
TEST_F(JpegSettings, OtherFormatsIgnoreThem) {
    ConvertOptions options;
    options.chroma = Chroma::Full;
    options.progressive = true;
    for (const char* ext : {"webp", "png", "avif"}) {
        SCOPED_TRACE(ext);
        ConvertPlan plan;
        ASSERT_TRUE(
            PlanConversion(dir / "camera.jpg", test::ConfigWriting(ext, dir.path()), plan, options)
                .ok());
        EXPECT_FALSE(plan.steps.progressive);
        EXPECT_FALSE(plan.steps.fullChroma);
        EXPECT_FALSE(plan.steps.halveChroma);
        const std::vector<std::string> words = ConvertArguments(plan);
        EXPECT_EQ(std::count(words.begin(), words.end(), "-interlace"), 0);
        EXPECT_EQ(std::count(words.begin(), words.end(), "-sampling-factor"), 0);
    }
}

// The dry run's command, run by convert, writes the same settings within the same target.
TEST_F(JpegSettings, DryRunCommandWritesTheSame) {
    ConvertOptions options;
    options.chroma = Chroma::Full;
    options.progressive = true;
    options.maxBytes = 12 * 1024;
    ConvertPlan plan;
    TempFolder out;
    ASSERT_TRUE(PlanConversion(dir / "camera.jpg", SmallBox(out.path()), plan, options).ok());
    plan.outputPath = out / "by-convert.jpg";
    const test::ToolRun run =
        test::RunShellCommand(dir.path(), test::ShellWords(ConvertArguments(plan)));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(JpegSettingsOf(plan.outputPath), "JPEG 1x1,1x1,1x1");
    EXPECT_LE(test::ReadFileBytes(plan.outputPath).size(), 12u * 1024);

    const ConvertResult result =
        test::ConvertOne(dir / "camera.jpg", SmallBox(out.path()), options);
    ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
    EXPECT_EQ(JpegSettingsOf(result.outputPath), "JPEG 1x1,1x1,1x1");
    EXPECT_LE(test::ReadFileBytes(result.outputPath).size(), 12u * 1024);
}

}  // namespace
}  // namespace scalindo
