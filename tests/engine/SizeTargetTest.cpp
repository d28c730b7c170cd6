// A file-size target: the file is at most the target at the highest quality that fits, found
// by encoding in memory; when even the lowest quality is too large, or the format has no
// quality, the file fails with the size reached and nothing is written. A target the first
// encode meets leaves the bytes as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/batch/ConvertFile.h"
#include "engine/picture/MemoryBudget.h"
#include "engine/picture/SizeTarget.h"
#include "support/Apng.h"
#include "support/ConvertOne.h"
#include "support/Fixtures.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::RunMagick;
using test::TempFolder;

// Noise on a fractal: every quality step changes the size of a lossy encode.
void MakeNoisyPicture(const std::string& path, int width, int height) {
    RunMagick({"convert", "-size", std::to_string(width) + "x" + std::to_string(height), "-seed",
               "7", "plasma:fractal", "-attenuate", "0.6", "+noise", "Gaussian", path});
}

struct Converted {
    ConvertResult result;
    std::vector<std::string> files;  // what the output folder holds afterwards
    std::string bytes;               // the first file written
};

// `input` written as `ext` into a folder of its own.
Converted ConvertTo(const std::string& input, const std::string& ext, int quality,
                    int64_t maxBytes) {
    TempFolder out;
    ConvertOptions options;
    options.quality = quality;
    options.maxBytes = maxBytes;
    Converted converted;
    converted.result = test::ConvertOne(input, test::ConfigWriting(ext, out.path()), options);
    converted.files = test::FolderEntries(out.path());
    if (!converted.result.written.empty()) {
        converted.bytes = test::ReadFileBytes(converted.result.written.front());
    }
    return converted;
}

int64_t SizeAt(const std::string& input, const std::string& ext, int quality) {
    Converted plain = ConvertTo(input, ext, quality, 0);
    EXPECT_EQ(plain.result.outcome, ConvertOutcome::Converted) << plain.result.reason;
    return static_cast<int64_t>(plain.bytes.size());
}

const char* const kLossyFormats[] = {"jpg", "webp", "avif", "heic", "jxl"};

TEST(SizeTarget, HighestQualityThatFitsIsWritten) {
    TempFolder dir;
    const std::string input = dir / "noisy.png";
    MakeNoisyPicture(input, 240, 180);
    constexpr int kTop = 90;
    for (const char* ext : kLossyFormats) {
        SCOPED_TRACE(ext);
        // A target between the sizes of two neighbouring qualities mid-range: exactly the
        // lower of the two fits.
        int expected = 60;
        while (expected < kTop - 1 &&
               SizeAt(input, ext, expected + 1) <= SizeAt(input, ext, expected)) {
            ++expected;
        }
        const int64_t fitting = SizeAt(input, ext, expected);
        const int64_t above = SizeAt(input, ext, expected + 1);
        ASSERT_GT(above, fitting);
        const int64_t target = (fitting + above) / 2;
        ASSERT_LT(SizeAt(input, ext, 1), target);
        ASSERT_GT(SizeAt(input, ext, kTop), target);

        Converted sized = ConvertTo(input, ext, kTop, target);
        ASSERT_EQ(sized.result.outcome, ConvertOutcome::Converted) << sized.result.reason;
        EXPECT_LE(static_cast<int64_t>(sized.bytes.size()), target);
        EXPECT_TRUE(sized.bytes == ConvertTo(input, ext, expected, 0).bytes)
            << "not the quality " << expected << " encode";
    }
}

TEST(SizeTarget, BelowTheLowestQualityFailsWithTheSmallestSize) {
    TempFolder dir;
    const std::string input = dir / "noisy.png";
    MakeNoisyPicture(input, 240, 180);
    for (const char* ext : kLossyFormats) {
        SCOPED_TRACE(ext);
        const int64_t lowest = SizeAt(input, ext, 1);
        const int64_t target = lowest / 2;
        Converted sized = ConvertTo(input, ext, 0, target);
        EXPECT_EQ(sized.result.outcome, ConvertOutcome::Failed);
        EXPECT_EQ(sized.result.reason, "cannot be made " + ByteSizeText(target) +
                                           " or smaller: the lowest quality gives " +
                                           ByteSizeText(lowest));
        EXPECT_TRUE(sized.files.empty()) << sized.files.front();
    }
}

// Formats without a quality: one encode, kept when it fits, else the file fails. TIFF's
// EXIF is added after writing, so its file is judged as written.
TEST(SizeTarget, FormatsWithoutQualityFitOrFail) {
    TempFolder dir;
    const std::string input = dir / "camera.jpg";
    MakeNoisyPicture(dir / "plain.jpg", 120, 90);
    RunMagick({"convert", dir / "plain.jpg", "-set", "comment", "kept", input});
    const test::ToolRun tagged = test::RunShellCommand(
        dir.path(), test::ShellWords({"exiftool", "-q", "-overwrite_original", "-Make=Vandrel",
                                      "-Model=Test One", input}));
    ASSERT_EQ(tagged.status, 0) << tagged.err;
    for (const char* ext : {"png", "tif", "gif", "bmp"}) {
        SCOPED_TRACE(ext);
        const int64_t size = SizeAt(input, ext, 0);
        Converted exact = ConvertTo(input, ext, 0, size);
        ASSERT_EQ(exact.result.outcome, ConvertOutcome::Converted) << exact.result.reason;
        EXPECT_EQ(static_cast<int64_t>(exact.bytes.size()), size);

        Converted over = ConvertTo(input, ext, 0, size - 1);
        EXPECT_EQ(over.result.outcome, ConvertOutcome::Failed);
        EXPECT_EQ(over.result.reason,
                  "cannot be made " + std::to_string(size - 1) +
                      " bytes or smaller: the format has no quality to lower, and the file "
                      "takes " +
                      std::to_string(size) + " bytes");
        EXPECT_TRUE(over.files.empty());
    }
}

// Frames written as files of their own meet the target each; an animation as a whole.
TEST(SizeTarget, EachFrameFileAndEachAnimationFits) {
    TempFolder dir;
    MakeNoisyPicture(dir / "a.png", 200, 150);
    RunMagick({"convert", dir / "a.png", "(", "+clone", "-negate", ")", "(", "+clone", "-flop", ")",
               dir / "pages.tif"});
    RunMagick({"convert", "-delay", "10", dir / "a.png", "(", "+clone", "-negate", ")", "-loop",
               "0", dir / "moving.gif"});
    const struct {
        const char* input;
        const char* ext;
        size_t files;
    } cases[] = {{"pages.tif", "jpg", 3}, {"pages.tif", "heic", 3}, {"moving.gif", "webp", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " -> " + c.ext);
        Converted plain = ConvertTo(dir / c.input, c.ext, 90, 0);
        ASSERT_EQ(plain.result.written.size(), c.files) << plain.result.reason;
        const int64_t target = static_cast<int64_t>(plain.bytes.size()) * 2 / 3;
        TempFolder out;
        ConvertOptions options;
        options.quality = 90;
        options.maxBytes = target;
        ConvertResult sized =
            test::ConvertOne(dir / c.input, test::ConfigWriting(c.ext, out.path()), options);
        ASSERT_EQ(sized.outcome, ConvertOutcome::Converted) << sized.reason;
        ASSERT_EQ(sized.written.size(), c.files);
        for (const auto& file : sized.written) {
            EXPECT_LE(static_cast<int64_t>(test::ReadFileBytes(file).size()), target) << file;
        }
    }
}

// A PNG's chunks but tIME, the time of writing, which differs between two encodes a second
// apart; other files as they are.
std::string WithoutTimeOfWriting(const std::string& bytes) {
    if (bytes.rfind("\x89PNG", 0) != 0)
        return bytes;
    std::string kept = bytes.substr(0, 8);
    for (const auto& chunk : test::apng::Chunks(bytes))
        if (chunk.type != "tIME")
            kept += test::apng::Chunk(chunk.type, chunk.data);
    return kept;
}

// A target the first encode meets changes nothing: the same bytes as without one. (TIFF is
// left out: libtiff skips a pad byte before its directory, which in memory is whatever was
// there.)
TEST(SizeTarget, TargetMetAtFirstLeavesTheBytes) {
    TempFolder dir;
    const std::string input = dir / "noisy.jpg";
    MakeNoisyPicture(input, 160, 120);
    for (const char* ext : {"jpg", "webp", "avif", "heic", "jxl", "png", "gif"}) {
        SCOPED_TRACE(ext);
        Converted plain = ConvertTo(input, ext, 0, 0);
        Converted sized = ConvertTo(input, ext, 0, static_cast<int64_t>(plain.bytes.size()));
        ASSERT_EQ(sized.result.outcome, ConvertOutcome::Converted) << sized.result.reason;
        EXPECT_TRUE(WithoutTimeOfWriting(sized.bytes) == WithoutTimeOfWriting(plain.bytes));
    }
}

// The bisection itself, on a made-up encoder whose size falls with the quality: few encodes,
// the top tried first, and the smallest size named when nothing fits.
TEST(SizeTarget, SearchIsBoundedAndStartsAtTheTop) {
    const struct {
        int quality;
        int top;
        int64_t maxBytes;
        int expected;  // 0: fails
    } cases[] = {
        {100, 100, 10000, 100}, {100, 100, 5000, 50}, {100, 100, 5099, 50}, {100, 100, 100, 1},
        {100, 100, 99, 0},      {70, 70, 6950, 69},   {0, 50, 2500, 25},    {0, 0, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.quality) + " " + std::to_string(c.maxBytes));
        std::vector<int> tried;
        auto encode = [&tried](int quality, std::string& bytes) {
            tried.push_back(quality);
            bytes.assign(static_cast<size_t>((quality == 0 ? 50 : quality) * 100), 'x');
            return Status::Ok();
        };
        std::string bytes;
        Status status = EncodeWithinSize(encode, {c.quality, c.top, c.maxBytes}, bytes);
        ASSERT_FALSE(tried.empty());
        EXPECT_EQ(tried.front(), c.quality);
        EXPECT_LE(tried.size(), 8u);
        if (c.expected == 0) {
            EXPECT_FALSE(status.ok());
            const std::string reached = c.top > 0 ? "gives 100 bytes" : "takes 4.9 KB";
            EXPECT_NE(status.message().find(reached), std::string::npos) << status.message();
        } else {
            ASSERT_TRUE(status.ok()) << status.message();
            EXPECT_EQ(bytes.size(), static_cast<size_t>(c.expected * 100));
        }
    }
}

TEST(SizeTarget, DryRunSaysWhatTheCommandCannot) {
    PictureSteps steps;
    steps.frames.resize(1);
    steps.quality = 80;
    steps.maxBytes = 500 * 1024;
    EXPECT_EQ(SizeTargetNote(steps, "/o/a.jpg"), "");
    for (const char* output : {"/o/a.webp", "/o/a.avif", "/o/a.jxl"}) {
        EXPECT_EQ(SizeTargetNote(steps, output),
                  "at most 500 KB: the quality is found by encoding, 80 at the most");
    }
    steps.quality = 0;
    EXPECT_EQ(SizeTargetNote(steps, "/o/a.heic"),
              "at most 500 KB: the quality is found by encoding, 50 at the most");
    EXPECT_EQ(SizeTargetNote(steps, "/o/a.jp2"),
              "at most 500 KB, else the file fails: the format has no quality to lower");
    EXPECT_EQ(SizeTargetNote(steps, "/o/a.png"),
              "at most 500 KB, else the file fails: the format has no quality to lower");
    steps.maxBytes = 0;
    EXPECT_EQ(SizeTargetNote(steps, "/o/a.png"), "");
}

}  // namespace
}  // namespace scalindo
