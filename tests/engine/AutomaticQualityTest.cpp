// "Automatic" quality: the input's estimated quality when it is lower than the output format's
// default, else that default; a quality the user chose is used as it is. Checked on the steps
// decided for real inputs, and on the JPEG written (its estimated quality and sampling).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/picture/Magick.h"
#include "engine/picture/PictureSteps.h"
#include "support/ConvertOne.h"
#include "support/Fixtures.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::RunMagick;
using test::TempFolder;

// A photo-like JPEG as a camera writes it at `quality` (full-resolution colour), or a PNG.
void MakeInput(const std::string& path, int quality) {
    RunMagick({"convert", "-size", "96x64", "-seed", "5", "plasma:fractal", "-sampling-factor",
               "1x1", "-quality", std::to_string(quality), path});
}

TEST(AutomaticQuality, LowerOfTheInputsEstimateAndTheFormatsDefault) {
    TempFolder dir;
    MakeInput(dir / "q98.jpg", 98);
    MakeInput(dir / "q60.jpg", 60);
    MakeInput(dir / "q40.jpg", 40);
    MakeInput(dir / "drawn.png", 90);  // PNG's quality field is its compression, no estimate
    const struct {
        const char* input;
        const char* output;
        int chosen;
        int quality;  // 0: the writer's own
        bool halveChroma;
    } cases[] = {
        {"q98.jpg", "jpg", 0, 85, true},     {"q60.jpg", "jpg", 0, 60, true},
        {"drawn.png", "jpg", 0, 85, true},   {"q98.jpg", "jpg", 70, 70, false},
        {"q98.jpg", "webp", 0, 80, false},   {"q60.jpg", "webp", 0, 60, false},
        {"drawn.png", "webp", 0, 80, false}, {"q98.jpg", "jxl", 0, 90, false},
        {"q60.jpg", "jxl", 0, 60, false},    {"drawn.png", "jxl", 0, 90, false},
        {"q98.jpg", "avif", 0, 0, false},    {"q40.jpg", "avif", 0, 40, false},
        {"q98.jpg", "heic", 0, 0, false},    {"q40.jpg", "heic", 0, 40, false},
        {"q98.jpg", "heic", 70, 70, false},  {"q60.jpg", "jp2", 0, 0, false},
        {"q60.jpg", "png", 0, 0, false},     {"q60.jpg", "png", 70, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " -> " + c.output + " chosen " +
                     std::to_string(c.chosen));
        ImagePtr pinged = OpenImage(dir / c.input, {OpenMode::Ping});
        ASSERT_TRUE(pinged);
        ConvertOptions options;
        options.quality = c.chosen;
        const PictureSteps steps =
            DecideSteps(pinged.get(), test::ConfigWriting(c.output, dir.path()), options, c.output);
        EXPECT_EQ(steps.quality, c.quality);
        EXPECT_EQ(steps.halveChroma, c.halveChroma);
    }
}

TEST(AutomaticQuality, JpegOutputIsNeverAboveTheDefaultAndHalvesTheColour) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "out");
    const struct {
        int input;
        const char* quality;   // ImageMagick's estimate of the output
        const char* sampling;  // as ImageMagick reports it
    } cases[] = {{98, "85", "2x2,1x1,1x1"}, {60, "60", "2x2,1x1,1x1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const std::string input = dir / ("q" + std::to_string(c.input) + ".jpg");
        MakeInput(input, c.input);
        ProjectConfig config = test::ConfigWriting("jpg", dir / "out");
        const ConvertResult result = test::ConvertOne(input, config);
        ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
        const test::ToolRun run = test::RunShellCommand(
            dir.path(), test::ShellWords({"identify", "-format", "%Q %[jpeg:sampling-factor]",
                                          result.outputPath}));
        EXPECT_EQ(run.out, std::string(c.quality) + " " + c.sampling);
    }
}

}  // namespace
}  // namespace scalindo
