// Several outputs from scalindo-batch: --and, templates, presets, refusals before anything is
// written, one line per output, and the outputs kept in settings files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/record/ProjectConfig.h"
#include "support/Fixtures.h"
#include "support/OutputLines.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::FolderEntries;
using test::MakePicture;
using test::PathExistsForTest;
using test::PingSize;
using test::ReadFileBytes;
using test::TempFolder;
using test::ToolRun;

// The program path goes first and the arguments follow in the order given. All words pass through
// ShellWords before the shell sees the line, because a value such as the preset name "Web 1921"
// holds a space and has to arrive as one argument.
ToolRun RunTool(const std::string& folder, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {SCALINDO_BATCH_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return test::RunShellCommand(folder, test::ShellWords(words));
}

class OutputRecipes : public ::testing::Test {
protected:
    // One picture is landscape and the other portrait, so a square box is limited by the width of
    // a.png and by the height of b.png: 400x400 gives 400x300 for one and 300x400 for the other.
    void SetUp() override {
        MakePicture(folder / "a.png", 800, 600);
        MakePicture(folder / "b.png", 600, 800);
    }
    // GoogleTest builds a new fixture object for each test, so no test sees the outputs or
    // settings files of another.
    TempFolder folder;
};

// clang-format off
const std::vector<std::string> kThreeOutputs = {
    "-o", "out", "-r", "400x400", "--name", "{name}-400",
    "--and", "-f", "png", "-r", "100x100", "--name", "small/{name}-{counter:2}",
    "--and", "-f", "webp", "--fill", "50x50", "--crop", "attention", "--label", "tiny",
    "--name", "{output}/{name}"};
// clang-format on

TEST_F(OutputRecipes, EachInputMakesEveryOutputWithItsOwnLineAndReportLine) {
    // A copy, because the shared list is const and each test appends its own options and inputs.
    std::vector<std::string> words = kThreeOutputs;
    words.insert(words.end(), {"--report", "report.json", "a.png", "b.png"});
    const ToolRun run = RunTool(folder.path(), words);
    ASSERT_EQ(run.status, 0) << run.err;
    // The rows run input by input, with that input's three outputs in option order. {counter:2}
    // counts inputs and pads to two digits: a.png is 01 and b.png is 02, although each makes three
    // files. The fill with a crop gives exactly 50x50 for both shapes, where the plain boxes keep
    // the proportions.
    const struct {
        const char* path;
        Size size;
    } outputs[] = {
        {"out/a-400.jpg", {400, 300}},     {"out/small/a-01.png", {100, 75}},
        {"out/tiny/a.webp", {50, 50}},     {"out/b-400.jpg", {300, 400}},
        {"out/small/b-02.png", {75, 100}}, {"out/tiny/b.webp", {50, 50}},
    };
    for (const auto& output : outputs) {
        SCOPED_TRACE(output.path);
        EXPECT_EQ(PingSize(folder / output.path), output.size);
        EXPECT_NE(run.out.find(folder / output.path), std::string::npos);
    }
    // Outputs are counted here, not inputs: 2 pictures times 3 outputs.
    EXPECT_NE(run.out.find("6 converted, 0 skipped, 0 failed"), std::string::npos) << run.out;
    const auto report = test::OutputLines(ReadFileBytes(folder / "report.json"));
    EXPECT_EQ(report.size(), 7u);  // the run's line and one per output
}

TEST_F(OutputRecipes, NamesThatLeaveTheFolderOrCollideAreRefusedBeforeAnythingIsWritten) {
    // Words that begin with --and describe a second output beside the plain first one; the others
    // change the first output itself. The reason is a fragment looked for in standard error.
    const struct {
        const char* name;
        std::vector<std::string> words;
        const char* reason;
    } cases[] = {
        {"a parent folder", {"--and", "--name", "../{name}"}, "\"..\" folder"},
        {"an absolute name", {"--and", "--name", "/tmp/{name}"}, "absolute name"},
        {"an unknown field", {"--name", "{title}"}, "unknown field {title}"},
        {"two outputs one name", {"--and", "-r", "10x10"}, "two outputs would have the name"},
        {"an output and another file's", {"--and", "--name", "b"}, "two outputs would have"},
        {"an output over an input", {"--and", "-f", "png", "-o", "."}, "a picture of this batch"},
        {"an unknown preset", {"--preset", "Web 1921"}, "unknown preset"},
        {"a fill without a height", {"--fill", "256"}, "--fill wants WIDTHxHEIGHT"},
        {"a crop nobody knows", {"--crop", "middle"}, "--crop wants"},
        {"a size target in no unit", {"--max-bytes", "lots"}, "--max-bytes wants"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwriting is allowed in every case, so the refusals don't depend on that setting. With
        // "-f png -o ." the second output of a.png would be a.png itself, and the permission
        // doesn't reach the batch's own inputs.
        std::vector<std::string> words = {"-o", "out", "--overwrite", "yes", "-f", "jpg"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        words.insert(words.end(), {"a.png", "b.png"});
        const ToolRun run = RunTool(folder.path(), words);
        // Status 2 is a refused command line, as distinct from the status 1 of a run in which some
        // file failed.
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // The folder may be missing or present, as long as it holds no output.
        EXPECT_TRUE(!PathExistsForTest(folder / "out") || FolderEntries(folder / "out").empty());
    }
}

// {date} is the picture's own EXIF date in every container that carries EXIF, and the file's
// time where the picture has none.
TEST_F(OutputRecipes, TheDateOfANameIsThePicturesOwnInEveryContainer) {
    const std::vector<std::string> inputs = {"c.jpg", "c.png", "c.webp", "c.tif"};
    for (const std::string& name : inputs) {
        MakePicture(folder / name, 120, 90);
        // The date is quoted for its space, and -overwrite_original keeps exiftool from leaving a
        // backup copy beside each picture.
        ASSERT_EQ(test::RunShellCommand(folder.path(),
                                        "exiftool -q -overwrite_original "
                                        "'-DateTimeOriginal=2021:07:14 09:30:00' " +
                                            test::ShellWords({name}))
                      .status,
                  0)
            << name;
    }
    // This picture gets no EXIF date, so its name has to fall back on the file time set here.
    ASSERT_EQ(test::RunShellCommand(folder.path(), "touch -d '2020-02-03 12:00' a.png").status, 0);
    std::vector<std::string> words = {"-o", "out", "-f", "jpg", "--name", "{date}-{name}-{ext}"};
    words.insert(words.end(), inputs.begin(), inputs.end());
    words.push_back("a.png");
    const ToolRun run = RunTool(folder.path(), words);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // {ext} is the input's extension, while every output is a .jpg. Without it the four "c"
    // pictures would share the name 2021-07-14-c and the run would be refused for colliding
    // outputs.
    EXPECT_EQ(FolderEntries(folder / "out"),
              (std::vector<std::string>{"2020-02-03-a-png.jpg", "2021-07-14-c-jpg.jpg",
                                        "2021-07-14-c-png.jpg", "2021-07-14-c-tif.jpg",
                                        "2021-07-14-c-webp.jpg"}));
}

// Saved, the outputs come back from the settings file; its first 2680 bytes are the record of
// the first output, as a file saved without --and holds it.
TEST_F(OutputRecipes, SettingsFilesKeepEveryOutputAndOlderReadersTheFirst) {
    std::vector<std::string> words = kThreeOutputs;
    words.insert(words.end(), {"--save-settings", "three.bsx", "-n", "a.png"});
    ASSERT_EQ(RunTool(folder.path(), words).status, 0);
    // The same first output saved alone, as the reference for the leading record of three.bsx.
    ASSERT_EQ(RunTool(folder.path(), {"-o", "out", "-r", "400x400", "--name", "{name}-400",
                                      "--save-settings", "one.bsx", "-n", "a.png"})
                  .status,
              0);
    const std::string three = ReadFileBytes(folder / "three.bsx");
    const std::string one = ReadFileBytes(folder / "one.bsx");
    // Equal sizes would mean that the second and third outputs had not been stored.
    ASSERT_GT(three.size(), kConfigSize);
    EXPECT_EQ(three.substr(0, kConfigSize), one.substr(0, kConfigSize));
    // No folder, size or name is given here, so everything about the outputs has to come from the
    // file.
    const ToolRun dry = RunTool(folder.path(), {"-s", "three.bsx", "-n", "a.png", "b.png"});
    ASSERT_EQ(dry.status, 0) << dry.err;
    const auto lines = test::OutputLines(dry.out);
    ASSERT_EQ(lines.size(), 6u) << dry.out;
    EXPECT_NE(lines[1].find("small/a-01.png"), std::string::npos);
    EXPECT_NE(lines[5].find("tiny/b.webp"), std::string::npos);
    // Saved again from what was loaded: the same bytes.
    ASSERT_EQ(
        RunTool(folder.path(), {"-s", "three.bsx", "--save-settings", "again.bsx", "-n", "a.png"})
            .status,
        0);
    // Loading and saving again must lose or reorder nothing, down to the byte.
    EXPECT_EQ(ReadFileBytes(folder / "again.bsx"), three);
}

}  // namespace
}  // namespace scalindo
