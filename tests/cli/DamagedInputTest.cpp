// Pictures cut short in every format the program reads, through the real executable: each
// fails or is converted with the decoder's warning, never converted as if whole; converted in
// place it is refused and stays byte for byte as it was; the decoders' own words (LibRaw's on
// the standard error) become the file's reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>

#include "support/DngFixture.h"
#include "support/Fixtures.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

const char* const kFormats[] = {"jpg", "tif",  "png",  "gif", "webp",
                                "jp2", "heic", "avif", "bmp", "dng"};

// Each its own output name.
std::string CutName(const std::string& format) {
    return "cut-" + format + "." + format;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class DamagedInputTest : public testing::Test {
protected:
    void SetUp() override {
        for (const std::string format : kFormats) {
            const std::string whole = dir / ("whole." + format);
            MakeWhole(format, whole);
            const std::string bytes = ReadFileBytes(whole);
            ASSERT_GT(bytes.size(), 100u) << format;
            WriteFileBytes(dir / CutName(format), bytes.substr(0, bytes.size() / 2));
            std::remove(whole.c_str());
            names.push_back(CutName(format));
        }
    }

    void MakeWhole(const std::string& format, const std::string& path) {
        if (format == "dng") {
            WriteFileBytes(path, test::MakeDngBytes(256, 192, 1));
            return;
        }
        test::MakePicture(path, 300, 200, "plasma:");
        if (format == "tif") {
            // ImageMagick writes the directory after the pixels, so that half a file has none;
            // rewritten, the directory comes first and half the file holds half the pixels.
            test::ToolRun moved = test::RunShellCommand(
                dir.path(), test::ShellWords({"exiftool", "-q", "-overwrite_original",
                                              "-Software=cut in half", path}));
            ASSERT_EQ(moved.status, 0) << "exiftool (libimage-exiftool-perl): " << moved.err;
        }
    }

    test::ToolRun Run(std::vector<std::string> words) {
        words.insert(words.begin(), SCALINDO_BATCH_PATH);
        words.insert(words.end(), names.begin(), names.end());
        return test::RunShellCommand(dir.path(), test::ShellWords(words));
    }

    TempFolder dir;
    std::vector<std::string> names;
};

// The decoders' own words reach the user only on the file's line.
void ExpectNoDecoderWordsOnStandardError(const std::string& err) {
    for (const auto& line : Lines(err)) {
        EXPECT_NE(line.rfind("scalindo-batch: creating the folder", 0), std::string::npos) << line;
    }
}

TEST_F(DamagedInputTest, EveryFormatCutShortFailsOrCarriesTheWarning) {
    test::ToolRun run = Run({"--no-resize", "-j", "2", "-o", "out"});
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), names.size() + 1) << run.out;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        EXPECT_TRUE(std::regex_match(
            lines[i], std::regex("failed " + name + ": not a readable picture.*|converted " + name +
                                 " -> .* \\(warning: the picture is damaged: .+\\)")))
            << lines[i];
        EXPECT_EQ(lines[i].find("/proc/"), std::string::npos) << lines[i];
    }
    // None counts as converted whole.
    EXPECT_TRUE(std::regex_match(lines.back(), std::regex("0 converted, .*"))) << lines.back();
    ExpectNoDecoderWordsOnStandardError(run.err);
}

TEST_F(DamagedInputTest, EveryFormatCutShortIsNeverReplacedInPlace) {
    std::vector<std::string> before;
    for (const auto& name : names)
        before.push_back(ReadFileBytes(dir / name));
    const std::vector<std::string> entries = test::FolderEntries(dir.path());

    test::ToolRun run =
        Run({"--no-resize", "--keep-format", "--next-to-input", "--overwrite", "yes"});
    EXPECT_NE(run.status, 0) << run.out;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), names.size() + 1) << run.out;
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(lines[i].rfind("failed " + names[i] + ": ", 0), 0u) << lines[i];
        EXPECT_EQ(ReadFileBytes(dir / names[i]), before[i]);
    }
    EXPECT_EQ(lines.back(), "0 converted, 0 skipped, " + std::to_string(names.size()) + " failed");
    EXPECT_EQ(test::FolderEntries(dir.path()), entries);
    ExpectNoDecoderWordsOnStandardError(run.err);
}

// LibRaw tells what it found wrong in the data; that is the file's reason.
TEST_F(DamagedInputTest, CameraRawCutShortSaysWhyOnItsLine) {
    test::ToolRun run = test::RunShellCommand(
        dir.path(), test::ShellWords({SCALINDO_BATCH_PATH, "-o", "out", CutName("dng")}));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("cut-dng.dng: not a readable picture: the camera RAW file cannot be "
                           "decoded: unexpected end of file"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.err.find("nexpected end of file"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace scalindo
