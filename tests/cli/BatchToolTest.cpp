// End-to-end tests of scalindo-batch: the real executable on generated pictures.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "cli/BatchTool.h"
#include "engine/picture/Magick.h"
#include "engine/record/OutputFormats.h"
#include "engine/record/StoredOptions.h"
#include "platform/FileSystem.h"
#include "settings/ProjectConfigList.h"
#include "settings/QSettingsProfileStore.h"
#include "settings/SettingsFile.h"
#include "support/Fixtures.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::MakePicture;
using test::PingSize;
using test::ReadFileBytes;
using test::TempFolder;

using test::ToolRun;

// Runs the executable in `folder` with no terminal and nothing on its standard input;
// `prefix` (shell text: "NAME=value ..." or a wrapping command) comes before it.
ToolRun RunTool(const std::string& folder, const std::vector<std::string>& arguments,
                const std::string& prefix = "") {
    // The executable's path and the arguments go through ShellWords together, so a name with a
    // space or a quote arrives as one word. The prefix is joined in front untouched for the shell
    // to act on, so a caller that puts a path into it must quote it with cli::ShellQuote, as the
    // profile tests do.
    std::vector<std::string> words = {SCALINDO_BATCH_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return test::RunShellCommand(folder, prefix + " " + test::ShellWords(words));
}

// The writer's settings of the default ("Automatic") JPEG quality for an input of no estimate.
constexpr char kAutomaticJpeg[] = " -quality 85 -sampling-factor 2x2,1x1,1x1";

// googletest builds a new fixture for each test, so tests can reuse names such as "a.png" without
// meeting one another's files. Within one test the folder is shared, which is why loops over cases
// rewrite or remove the outputs they look at.
class BatchToolTest : public testing::Test {
protected:
    // The tool runs inside this folder, so relative names in the arguments resolve here, while the
    // paths it prints for outputs are compared with the full path that `dir /` gives.
    TempFolder dir;
};

// Uses -n so the target size can be read from the printed command without converting anything. The
// rows depend on the default box of 640x480 unless they pass -r or -p.
TEST_F(BatchToolTest, DryRunPrintsTheConvertCommandOfEachResizeRule) {
    // Fitting takes the smaller of the two side ratios and rounds to the nearest pixel. For
    // 3000x2000 that is 640/3000, so the height is 426.67 and becomes 427; for 641x480 the height
    // is 479.25 and becomes 479. A picture already inside the box is left alone unless --enlarge
    // is given: 300x200 then grows by 640/300 to 640x427. With --stretch both sides of the box are
    // taken as they are.
    const struct {
        // With --match-long-sides the box is turned to suit the picture: 2000x3000 is fitted into
        // 480x640 and gives 427x640 instead of 320x480. The enlarged 300x400 row expects the box
        // not to be turned: 480/400 is 1.2, giving 360x480, where a turned box would give 480x640.
        Size size;
        // A scale rounds down where the box rounds to nearest: half of 1001x751 is 500.5x375.5 and
        // gives 500x375. A scale of 1 prints no resize at all. A single side stays the width, or
        // the height after an "x", even with --match-long-sides, so 800 on 2000x3000 gives
        // 800x1200. A trailing ">" overrules --enlarge, so 300x200 is left alone by "600x600>" but
        // doubled by "600x600".
        std::vector<std::string> options;
        std::string resize;  // "" when no resize is asked for
    } cases[] = {
        {{3000, 2000}, {}, " -resize '!640x427'"},
        {{2000, 3000}, {}, " -resize '!320x480'"},
        {{2000, 3000}, {"--match-long-sides"}, " -resize '!427x640'"},
        {{1280, 960}, {}, " -resize '!640x480'"},
        {{641, 480}, {}, " -resize '!640x479'"},
        {{300, 200}, {}, ""},
        {{300, 200}, {"--enlarge"}, " -resize '!640x427'"},
        {{300, 400}, {"--enlarge", "--match-long-sides"}, " -resize '!360x480'"},
        {{3000, 2000}, {"--stretch"}, " -resize '!640x480'"},
        {{300, 200}, {"--stretch", "--enlarge"}, " -resize '!640x480'"},
        {{800, 600}, {"-r", "480x640", "--match-long-sides"}, " -resize '!640x480'"},
        {{1001, 751}, {"-p", "0.5"}, " -resize '!500x375'"},
        {{800, 600}, {"-p", "1"}, ""},
        {{3000, 2000}, {"--no-resize"}, ""},
        // The size forms of other tools: one side with the other from the aspect, ">", "%".
        {{3000, 2000}, {"-r", "800"}, " -resize '!800x533'"},
        {{3000, 2000}, {"-r", "x600"}, " -resize '!900x600'"},
        {{2000, 3000}, {"--match-long-sides", "-r", "800"}, " -resize '!800x1200'"},
        {{300, 200}, {"--enlarge", "-r", "600x600>"}, ""},
        {{300, 200}, {"--enlarge", "-r", "600x600"}, " -resize '!600x400'"},
        {{1001, 751}, {"-p", "50%"}, " -resize '!500x375'"},
    };
    // Failures are expectations, not assertions, so one wrong row does not hide the result of the
    // rows after it.
    for (const auto& c : cases) {
        std::string name = std::to_string(c.size.cx) + "x" + std::to_string(c.size.cy) + ".png";
        // Several rows share a size, and so a file name; the picture is drawn once and reused,
        // which is fine because a dry run does not change it.
        if (!test::PathExistsForTest(dir / name))
            MakePicture(dir / name, c.size.cx, c.size.cy);
        std::vector<std::string> arguments = {"-n", "-o", "out"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(name);
        ToolRun run = RunTool(dir.path(), arguments);
        EXPECT_EQ(run.status, 0) << name << run.err;
        // Dropping the last three characters removes "png" but keeps the dot, so "641x480.png"
        // becomes "641x480.jpg". The whole of the output is compared, so an extra line or a
        // missing newline fails too.
        EXPECT_EQ(run.out, "convert " + (dir / name) + c.resize + kAutomaticJpeg + " " +
                               (dir / "out/") + name.substr(0, name.size() - 3) + "jpg\n")
            << name;
    }
    EXPECT_FALSE(test::PathExistsForTest(dir / "out")) << "a dry run creates nothing";
}

// The name holds both a space and a single quote, the two characters that would break a command
// pasted into a shell. The expected line also shows that --next-to-input wins over the "-o x"
// given with it.
TEST_F(BatchToolTest, DryRunQuotesNamesForTheShell) {
    MakePicture(dir / "it's here.png", 10, 10);
    ToolRun run = RunTool(dir.path(), {"-n", "-o", "x", "--next-to-input", "it's here.png"});
    EXPECT_EQ(run.out, "convert " + cli::ShellQuote(dir / "it's here.png") + kAutomaticJpeg + " " +
                           cli::ShellQuote(dir / "it's here.jpg") + "\n");
}

// The 300x150 picture is fitted into 100x100 by its width, so every format must come out as
// 100x50. The size is read back from the file, not from what the tool says.
TEST_F(BatchToolTest, ConvertsToEveryFormatAtTheTargetSize) {
    MakePicture(dir / "in.png", 300, 150);
    // These two arrays are paired by position. The last two entries are other names for formats
    // already listed, and their outputs still get the short extension: "jpeg" writes ".jpg" and
    // "tiff" writes ".tif".
    const char* formats[] = {"jpg", "bmp", "gif", "jp2", "tif", "png", "ico", "jpeg", "tiff"};
    const char* extensions[] = {"jpg", "bmp", "gif", "jp2", "tif", "png", "ico", "jpg", "tif"};
    for (size_t i = 0; i < std::size(formats); ++i) {
        // Each format name gets its own output folder. In a shared one "jpeg" would meet the
        // "in.jpg" left by "jpg", and with no terminal to ask, the tool would keep that file and
        // report a skip.
        std::string out = std::string("out-") + formats[i];
        ToolRun run = RunTool(dir.path(), {"-f", formats[i], "-o", out, "-r", "100x100", "in.png"});
        ASSERT_EQ(run.status, 0) << formats[i] << run.err;
        std::string output = dir / (out + "/in." + extensions[i]);
        // The input is named as it was typed, the output by its full path, and the summary closes
        // the text. Comparing all of it keeps the format that scripts may read.
        EXPECT_EQ(run.out,
                  "converted in.png -> " + output + "\n1 converted, 0 skipped, 0 failed\n");
        EXPECT_EQ(PingSize(output), (Size{100, 50})) << formats[i];
    }
}

TEST_F(BatchToolTest, OutputsBesideTheInputsNeedNoFolderAndCreateNone) {
    ASSERT_TRUE(platform::MakeDirectories(dir / "pics").ok());
    MakePicture(dir / "pics/a.png", 40, 20);
    // No -o at all, and an -o that --next-to-input makes unused: neither is asked for or made.
    const std::vector<std::vector<std::string>> runs = {
        {"--next-to-input", "-f", "gif", "pics/a.png"},
        {"-o", "unused", "--next-to-input", "-f", "bmp", "pics/a.png"},
    };
    for (const auto& arguments : runs) {
        ToolRun run = RunTool(dir.path(), arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        // Standard error is checked as well as the status, so a run that succeeds but still
        // complains about the missing folder fails here.
        EXPECT_EQ(run.err, "");
    }
    // Listing the whole folder, rather than looking for the two outputs, also catches any working
    // file or folder a run might leave beside the pictures.
    EXPECT_EQ(test::FolderEntries(dir / "pics"),
              (std::vector<std::string>{"a.bmp", "a.gif", "a.png"}));
    // A relative "unused" could have been made in two places, the folder the tool runs in and the
    // folder of the picture, so both are looked at.
    EXPECT_FALSE(test::PathExistsForTest(dir / "unused"));
    EXPECT_FALSE(test::PathExistsForTest(dir / "pics/unused"));
}

// Builds the record expected for a set of options: the defaults, then the caller's change, then
// the format entry that belongs to the chosen index. The index is used without a check, so a
// change must leave nFormat inside the table.
ProjectConfig RecordOf(std::function<void(ProjectConfig&)> change) {
    ProjectConfig config = DefaultConfig();
    change(config);
    // The record carries a copy of the table entry next to its index. It is filled in after the
    // change; done before, a record changed to format 5 would still hold the default format's
    // entry, and byte comparisons would fail.
    config.outFormat = OutputFormats().entries[config.nFormat];
    return config;
}

// Compares whole files, so each option must reach the right field and no other byte may differ
// from the defaults. "mine" has no extension and must come out as "mine.bsx"; no picture is named,
// since saving settings alone is a complete run.
TEST_F(BatchToolTest, SavedSettingsEqualTheRecordOfTheSameOptions) {
    ToolRun run = RunTool(dir.path(), {"-f", "png", "-o", "/srv/out", "-p", "0.25", "--keep-time",
                                       "--stretch", "--save-settings", "mine"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Each line stands for one option of the command: -f png is index 5 of the table, -p sets both
    // the mode and the scale, and --stretch clears bKeepAspect. The scale 0.25 has an exact float
    // value, so parsing the text and writing the literal give the same bytes.
    ProjectConfig expected = RecordOf([](ProjectConfig& c) {
        c.nFormat = 5;
        SetFieldText(c.szOutputFolder, "/srv/out");
        c.nResizeMode = kResizePercent;
        c.fScale = 0.25f;
        c.bKeepTime = 1;
        c.bKeepAspect = 0;
    });
    ConfigBytes bytes = ToBytes(expected);
    // The record, then the options block (here the defaults).
    EXPECT_EQ(ReadFileBytes(dir / "mine.bsx"),
              std::string(bytes.begin(), bytes.end()) + OptionsBlockBytes(expected, {}));
    // The window's loader takes it as the same record.
    ProjectConfig loaded = DefaultConfig();
    // This overload reads just the record and passes over the options block behind it. The loader
    // keeps the input-list slot of the record it fills, so starting from DefaultConfig lets the
    // byte comparison below hold for that slot as well.
    ASSERT_TRUE(LoadCurrentFromFile(loaded, dir / "mine.bsx").ok());
    EXPECT_EQ(ToBytes(loaded), bytes);
}

// Format and box come from the file, the folder from the command line: index 2 is GIF, and 400x200
// fitted into 100x100 gives 100x50 in "o/a.gif".
TEST_F(BatchToolTest, SettingsFileFromTheWindowDrivesTheTool) {
    ProjectConfig saved = RecordOf([](ProjectConfig& c) {
        c.nFormat = 2;
        c.nWidth = 100;
        c.nHeight = 100;
        SetFieldText(c.szOutputFolder, "/tmp/never-used");
    });
    // The overload without options writes the bare record, so this also covers a settings file
    // that has no options block at all.
    ASSERT_TRUE(SaveCurrentToFile(saved, dir / "window.bsx").ok());
    MakePicture(dir / "a.png", 400, 200);
    // Later options win over the file: the folder is replaced, the format and size stay.
    ToolRun run = RunTool(dir.path(), {"-s", "window.bsx", "-o", "o", "a.png"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(PingSize(dir / "o/a.gif"), (Size{100, 50}));
}

// 8-bit red, green and blue of one pixel, and the JPEG quality the file was written with.
struct Written {
    // These starting values mean that nothing was read. Since -1 also passes a "less than 40"
    // check, it is the green and quality checks of the caller that tell a failed read from a good
    // one.
    int r = -1, g = -1, b = -1;
    size_t quality = 0;
};
// Reads the file back through ImageMagick, independently of the tool's own report. A picture that
// cannot be opened or a pixel that cannot be fetched returns the starting values, and the caller's
// expectations then fail.
Written ReadWritten(const std::string& path, long x, long y) {
    Written written;
    ImagePtr image = OpenImage(path, {OpenMode::Read});
    if (!image) {
        return written;
    }
    ExceptionPtr exception = NewException();
    // The pointer leads into the image's own pixel cache, so the channels are copied out while
    // `image` is still alive.
    const PixelPacket* p = GetVirtualPixels(image.get(), x, y, 1, 1, exception.get());
    if (p != nullptr) {
        // Channel values are in the quantum range the library was built with; scaling them to 0 to
        // 255 lets the tests use the same limits on any build.
        written = {ScaleQuantumToChar(GetPixelRed(p)), ScaleQuantumToChar(GetPixelGreen(p)),
                   ScaleQuantumToChar(GetPixelBlue(p)), image->quality};
    }
    return written;
}

// The options block a settings file carries: the tool converts with it and writes it back as
// it was, with the lines it does not know.
TEST_F(BatchToolTest, StoredOptionsDriveTheToolAndComeBackByteForByte) {
    // Resizing is off so that the output stays 40x30 and the pixel read later, at 5,15, lies well
    // inside the left half. Near the edge at x = 20, JPEG compression would mix some red into it.
    ProjectConfig config = RecordOf([](ProjectConfig& c) { c.bResize = 0; });
    StoredOptions options;
    options.picture.quality = 80;
    options.picture.background = "#00ff00";
    // A line this version has no meaning for. It must survive both a plain load and save and one
    // where other options are typed.
    options.unknownLines = {"later-option=kept"};
    // The rule is set through both structures because the record alone has no place for Number;
    // setting one without the other would save a different rule.
    SetExistsRule(config, options, ExistsRule::Number);
    ASSERT_TRUE(SaveCurrentToFile(config, options, dir / "opts.bsx").ok());
    const std::string saved = ReadFileBytes(dir / "opts.bsx");

    // Left half transparent, right half red; a JPEG of that name is there already.
    test::RunMagick({"convert", "-size", "40x30", "xc:none", "-fill", "red", "-draw",
                     "rectangle 20,0 39,29", dir / "corner.png"});
    ASSERT_TRUE(platform::MakeDirectories(dir / "o").ok());
    // A white 4x4 picture stands for the existing output: its size alone tells it from a 40x30
    // conversion.
    MakePicture(dir / "o/corner.jpg", 4, 4, "xc:white");
    ToolRun run = RunTool(dir.path(), {"-s", "opts.bsx", "-o", "o", "corner.png"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The existing file keeps its size and the new one takes the first free number, which starts
    // at 2.
    EXPECT_EQ(PingSize(dir / "o/corner.jpg"), (Size{4, 4}));
    const Written written = ReadWritten(dir / "o/corner (2).jpg", 5, 15);
    // The quality is what ImageMagick works out from the written JPEG, so it shows that the stored
    // 80 reached the encoder instead of the automatic 85.
    EXPECT_EQ(written.quality, 80u);
    // The transparent half must show the stored green background. Its hidden colour is black, so a
    // conversion that dropped the transparency without laying it over the background would fail
    // the green check.
    EXPECT_LT(written.r, 40);
    EXPECT_GT(written.g, 215);
    EXPECT_LT(written.b, 40);

    // Loading and saving with nothing typed must give the same bytes, the unknown line included.
    run = RunTool(dir.path(), {"-s", "opts.bsx", "--save-settings", "again.bsx"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFileBytes(dir / "again.bsx"), saved);

    // Options typed after the file win, and are what is saved.
    run = RunTool(dir.path(), {"-s", "opts.bsx", "--quality", "55", "--overwrite", "no",
                               "--save-settings", "typed.bsx"});
    ASSERT_EQ(run.status, 0) << run.err;
    ProjectConfig typed = DefaultConfig();
    StoredOptions typedOptions;
    ASSERT_TRUE(LoadCurrentFromFile(typed, typedOptions, dir / "typed.bsx").ok());
    // Quality and the overwrite rule were typed and so change; the background was not and must
    // still be the file's.
    EXPECT_EQ(typedOptions.picture.quality, 55);
    EXPECT_EQ(typedOptions.picture.background, "#00ff00");
    // The rule is worked out from the record and the options together, so both must come from the
    // same load. "--overwrite no" has to displace the Number rule of the file.
    EXPECT_EQ(ExistsRuleOf(typed, typedOptions), ExistsRule::Skip);
    EXPECT_EQ(typedOptions.unknownLines, options.unknownLines);
}

// A settings file saved with "--overwrite no", then damaged: the tool keeps the existing
// output (skipping, or asking, which without a terminal keeps it too) or refuses the file
// with the reason (exit 2); it never replaces.
TEST_F(BatchToolTest, DamagedSkipSettingsNeverReplace) {
    MakePicture(dir / "a.png", 40, 20);
    ToolRun saving =
        RunTool(dir.path(), {"--no-resize", "--overwrite", "no", "--save-settings", "skip.bsx"});
    ASSERT_EQ(saving.status, 0) << saving.err;
    const std::string saved = ReadFileBytes(dir / "skip.bsx");
    std::string mangled = saved;
    // The replacement is as long as the text it replaces, so the value is the one thing that
    // changes. If "=skip" were not in the file, find would return npos and replace would throw, so
    // the case cannot pass by testing an undamaged file.
    mangled.replace(mangled.find("=skip"), 5, "=sk1p");
    std::string magicBroken = saved;
    // The options block starts straight after the record, at offset kConfigSize, and opens with
    // the four characters "SCX1"; this changes the last of them.
    magicBroken.replace(kConfigSize, 4, "SCX9");
    // A missing last byte still leaves the rule readable, so the file is skipped as saved. With
    // the block cut away the file is a plain record, which falls back to asking. The two blocks
    // that are there but unreadable are refused with status 2.
    const struct {
        const char* name;
        std::string file;
        int status;
        std::string said;
    } cases[] = {
        {"as saved", saved, 0, "0 converted, 1 skipped"},
        {"the last byte dropped", saved.substr(0, saved.size() - 1), 0, "0 converted, 1 skipped"},
        {"the block cut away", saved.substr(0, kConfigSize), 0, "1 existing outputs kept"},
        {"a value mangled", mangled, 2,
         "its options after the record are damaged: the line \"when-file-exists=sk1p\""},
        {"the magic broken", magicBroken, 2, "do not start with \"SCX1\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteFileBytes(dir / "case.bsx", c.file);
        // Drawn anew for each case, so a replacement in one case could not be mistaken for the
        // result of the next.
        MakePicture(dir / "a.jpg", 4, 4, "xc:white");
        ToolRun run = RunTool(dir.path(), {"-s", "case.bsx", "-o", ".", "a.png"});
        EXPECT_EQ(run.status, c.status) << run.err;
        // The summary goes to standard output and a refusal to standard error; joining them lets
        // one column of the table hold either text.
        EXPECT_NE((run.out + run.err).find(c.said), std::string::npos) << run.out << run.err;
        EXPECT_EQ(PingSize(dir / "a.jpg"), (Size{4, 4}));
    }
}

// Each rule for taken names, from a settings file, against an output already there.
TEST_F(BatchToolTest, StoredRuleForTakenNamesIsFollowed) {
    MakePicture(dir / "a.png", 40, 20);
    // Skip and Ask leave the same files behind, so the summary is what tells them apart. Replace
    // and Number share a summary and differ in the files.
    const struct {
        ExistsRule rule;
        bool replaced;
        bool numbered;
        std::string summary;
    } cases[] = {
        {ExistsRule::Replace, true, false, "1 converted, 0 skipped"},
        {ExistsRule::Skip, false, false, "0 converted, 1 skipped"},
        {ExistsRule::Number, false, true, "1 converted, 0 skipped"},
        {ExistsRule::Ask, false, false, "(1 existing outputs kept: no terminal to ask)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ExistsRuleName(c.rule));
        // Inside the lambda, c is the record being changed and hides the loop's c; the rule of the
        // case is applied two lines further down.
        ProjectConfig config = RecordOf([](ProjectConfig& c) { c.bResize = 0; });
        StoredOptions options;
        SetExistsRule(config, options, c.rule);
        ASSERT_TRUE(SaveCurrentToFile(config, options, dir / "rule.bsx").ok());
        MakePicture(dir / "a.jpg", 4, 4, "xc:white");
        // The Number case leaves this file behind, and the Ask case after it expects none. The
        // result is ignored because in most cases there is nothing to remove.
        std::remove((dir / "a (2).jpg").c_str());
        ToolRun run = RunTool(dir.path(), {"-s", "rule.bsx", "-o", ".", "a.png"});
        EXPECT_EQ(run.status, 0) << run.err;
        // Resizing is off, so a replaced output has the 40x20 of the input and a kept one the 4x4
        // it was drawn with.
        EXPECT_EQ(PingSize(dir / "a.jpg") == (Size{40, 20}), c.replaced);
        EXPECT_EQ(test::PathExistsForTest(dir / "a (2).jpg"), c.numbered);
        EXPECT_NE(run.out.find(c.summary), std::string::npos) << run.out;
    }
}

// The last row passes no option and expects the same as "ask", which fixes the default. Keeping an
// output is not an error: the status is 0 in all four rows.
TEST_F(BatchToolTest, OverwriteModes) {
    MakePicture(dir / "a.png", 40, 20);
    const struct {
        std::vector<std::string> options;
        bool replaced;
        std::string summary;
    } cases[] = {
        {{"--overwrite", "yes"}, true, "1 converted, 0 skipped, 0 failed\n"},
        {{"--overwrite", "no"}, false, "0 converted, 1 skipped, 0 failed\n"},
        {{"--overwrite", "ask"},
         false,
         "0 converted, 1 skipped, 0 failed (1 existing outputs kept: no terminal to ask)\n"},
        {{},
         false,
         "0 converted, 1 skipped, 0 failed (1 existing outputs kept: no terminal to ask)\n"},
    };
    for (const auto& c : cases) {
        MakePicture(dir / "a.jpg", 4, 4, "xc:white");
        std::vector<std::string> arguments = {"-o", ".", "a.png"};
        // The options go in front of "-o . a.png", so the row without options needs no special
        // handling. The 40x20 input is smaller than the default box and is not enlarged, which is
        // why 40x20 marks a replaced output.
        arguments.insert(arguments.begin(), c.options.begin(), c.options.end());
        ToolRun run = RunTool(dir.path(), arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(PingSize(dir / "a.jpg") == (Size{40, 20}), c.replaced) << run.out;
        EXPECT_NE(run.out.find(c.summary), std::string::npos) << run.out;
    }
}

// One picture converts and one fails in the same run. The status is then 1, not the 2 of a refused
// command line, and the good picture is still counted and written.
TEST_F(BatchToolTest, FailingFileExitsOneAndKeepsTheExistingOutput) {
    MakePicture(dir / "good.png", 20, 20);
    test::MakeDamagedPicture(dir / "huge.png", 300, 200);
    // The contents need not be an icon, since they are compared byte for byte. The run has
    // "--overwrite yes", so the tool may replace this file; it is the failed conversion that must
    // leave it alone.
    test::WriteFileBytes(dir / "huge.ico", "keep me");
    ToolRun run = RunTool(dir.path(), {"-f", "ico", "--no-resize", "--overwrite", "yes", "-o", ".",
                                       "good.png", "huge.png"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("converted good.png -> "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("failed huge.png: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1 converted, 0 skipped, 1 failed"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir / "huge.ico"), "keep me");
}

// Status 2 means the command was refused. The table covers unknown options, badly formed or
// missing values, unusable settings files, and commands whose values parse but make no sense.
TEST_F(BatchToolTest, RefusalsExitTwo) {
    MakePicture(dir / "a.png", 20, 20);
    MakePicture(dir / "b.png", 20, 20);
    // Kept from before the runs, so the checks after the loop can show that the refused --report
    // commands did not empty or change the pictures they named.
    const std::string picture = ReadFileBytes(dir / "a.png");
    test::WriteFileBytes(dir / "scan", picture);  // a picture without a picture file name
    // As long as a complete record, so the file is refused for its magic and not for being short.
    test::WriteFileBytes(dir / "bad.bsx", std::string(2680, '\x01'));
    // "640y480" and "x" are refused as text that is no size, whereas "0x480" has the right form
    // and gets the message about its zero width. In the same way "%" is no scale, but "0" is read
    // and then refused.
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--frobnicate", "a.png"}, "unknown option --frobnicate"},
        {{"-f", "xcf", "a.png"}, "unknown format"},
        {{"--quality", "0", "a.png"}, "--quality wants"},
        {{"--quality", "101", "a.png"}, "--quality wants"},
        {{"--background", "no-such-colour", "a.png"}, "--background wants"},
        {{"-r", "640y480", "a.png"}, "--resize wants"},
        {{"-r", "x", "a.png"}, "--resize wants"},
        {{"-p", "%", "a.png"}, "--scale wants"},
        {{"-j", "0", "a.png"}, "--jobs wants"},
        {{"-o"}, "needs a value"},
        {{"-s", "bad.bsx", "a.png"}, "Can NOT load the file \"bad.bsx\"."},
        {{"-o", "out"}, "The image files you selected is empty."},
        {{"-r", "0x480", "-o", "out", "a.png"}, "New Width must be greater than 0."},
        {{"-p", "0", "-o", "out", "a.png"}, "New Percentage must be greater than 0."},
        {{"-o", "out", "."}, "is a folder"},
        // "--report *.png": the report would empty the first picture
        {{"-o", "out", "--report", "a.png", "b.png"}, "--report a.png would write over a picture"},
        {{"-o", "out", "--report", "scan", "scan"}, "would write over a picture"},
        // a folder names no settings file: none is made up inside it ("sets/.bsx")
        {{"--save-settings", "sets/"}, "--save-settings needs a file name"},
        {{"--save-settings", "sets/.", "a.png"}, "--save-settings needs a file name"},
        {{"--save-settings", ".."}, "--save-settings needs a file name"},
    };
    // The folder has to exist, or a made-up "sets/.bsx" could not have been written and the empty
    // listing at the end would show nothing.
    ASSERT_TRUE(platform::MakeDirectories(dir / "sets").ok());
    for (const auto& c : cases) {
        ToolRun run = RunTool(dir.path(), c.arguments);
        EXPECT_EQ(run.status, 2) << c.error;
        // Only a telling part of each message is looked for, so the words around it can change
        // without touching this table.
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadFileBytes(dir / "a.png"), picture);
    EXPECT_EQ(ReadFileBytes(dir / "scan"), picture);
    EXPECT_EQ(test::FolderEntries(dir / "sets"), std::vector<std::string>{});
}

// A settings file someone sent: its own copy of the format entry never names the output, and
// one whose format index is not in the table is refused before anything is written.
TEST_F(BatchToolTest, CraftedSettingsFileWritesOnlyTheTableName) {
    ASSERT_TRUE(platform::MakeDirectories(dir / "home").ok());
    test::WriteFileBytes(dir / "home/.bashrc", "the user's own file");
    MakePicture(dir / "photo.jpg", 40, 30);
    // The first index past the end of the table. It is taken from the table itself, so the case
    // stays at the limit when formats are added.
    const int32_t tableSize = static_cast<int32_t>(OutputFormats().entries.size());
    // The first three cases have a valid index and a misleading extension, and must write
    // "photo.png". The other three have an index just past the end, below zero and at the largest
    // value, and must be refused whatever the extension says.
    const struct {
        int32_t nFormat;
        const char* extension;
    } cases[] = {{5, "/.bashrc"},         {5, "show"},  {5, "../x"},
                 {tableSize, "/.bashrc"}, {-1, "show"}, {INT32_MAX, "../x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nFormat) + " " + c.extension);
        ProjectConfig evil = DefaultConfig();
        // The record itself asks for replacing without a question, so a wrong output name would
        // really overwrite the file in "home".
        evil.bAskOverwrite = 0;
        SetFieldText(evil.szOutputFolder, dir / "home");
        // RecordOf is not used here because it would put the table's own entry over the mismatched
        // copy this test needs.
        evil.nFormat = c.nFormat;
        // The characters are copied without an ending null, so for the shorter names the default
        // entry's bytes after them stay in the field.
        std::memcpy(evil.outFormat.szExt, c.extension, std::strlen(c.extension));  // 8 at most
        ConfigBytes bytes = ToBytes(evil);
        // The bytes are written directly, not through SaveCurrentToFile, so that the file holds
        // exactly this record.
        test::WriteFileBytes(dir / "evil.bsx", std::string(bytes.begin(), bytes.end()));

        // No -o is given, so the output folder comes from the record. That is what makes "home"
        // the place where a misnamed output would land.
        ToolRun run = RunTool(dir.path(), {"-s", "evil.bsx", "photo.jpg"});
        if (c.nFormat == 5) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out, "converted photo.jpg -> " + (dir / "home/photo.png") +
                                   "\n1 converted, 0 skipped, 0 failed\n");
        } else {
            // A refused file must say so on standard error and leave standard output empty. The
            // range in the message ends at tableSize - 1, the last index the table holds.
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err,
                      "scalindo-batch: The settings file \"evil.bsx\" was not loaded: "
                      "output format number " +
                          std::to_string(c.nFormat) +
                          " is not one of this program's formats (0 to " +
                          std::to_string(tableSize - 1) + ").\n");
            EXPECT_EQ(run.out, "");
        }
        EXPECT_EQ(ReadFileBytes(dir / "home/.bashrc"), "the user's own file");
        std::vector<std::string> expected = {".bashrc"};
        if (c.nFormat == 5) {
            expected.push_back("photo.png");
        }
        EXPECT_EQ(test::FolderEntries(dir / "home"), expected);
        // Removed so that the listing of the next case starts from ".bashrc" alone; after a
        // refused case there is nothing to remove.
        std::remove((dir / "home/photo.png").c_str());
    }
    // "../x" would have landed here, one level above "home", so the outer folder is listed as
    // well.
    EXPECT_EQ(test::FolderEntries(dir.path()),
              (std::vector<std::string>{"evil.bsx", "home", "photo.jpg"}));
}

// The stored options the window keeps: one naming an unknown format is refused, not replaced
// by the defaults, because the user asked for those options.
// A stored record saved with "skip" whose options block is damaged: the tool refuses it with
// the reason rather than run with what the block no longer says.
TEST_F(BatchToolTest, ProfileWithDamagedOptionsIsRefused) {
    const std::string config = dir / "config";
    MakePicture(dir / "a.png", 20, 10);
    {
        // The store lives only in this block and is gone before the tool starts. Keep that order,
        // because the tool reads the same file from another process.
        QSettingsProfileStore profile(
            QString::fromStdString(config + "/Vandrel Scalndo 1.1/Scalindo.conf"));
        ProjectConfig stored = DefaultConfig();
        StoredOptions options;
        SetExistsRule(stored, options, ExistsRule::Skip);
        // A stored entry has the layout of a settings file, the record's bytes and then the
        // options block, so the two are built separately and joined below. RecordToStore takes the
        // options too, so both parts come from the same rule.
        ConfigBytes bytes = ToBytes(RecordToStore(stored, options));
        std::string block = OptionsBlockBytes(stored, options);
        // The same change as in the damaged settings file above: equal length, with one character
        // of the value wrong.
        block.replace(block.find("=skip"), 5, "=sk1p");
        ProfileBytes entry(bytes.begin(), bytes.end());
        entry.insert(entry.end(), block.begin(), block.end());
        profile.WriteBinary(kProfileSection, "item_0000", entry);
    }
    // XDG_CONFIG_HOME points the tool at the profile just written, so the test neither reads nor
    // depends on the profile of the user who runs it.
    ToolRun run = RunTool(dir.path(), {"-n", "--profile", "-o", "o", "a.png"},
                          "XDG_CONFIG_HOME=" + cli::ShellQuote(config));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "scalindo-batch: the stored options were not used: the first stored record's "
              "options are damaged: the line \"when-file-exists=sk1p\" holds a value this "
              "version cannot read\n");
    EXPECT_EQ(run.out, "");
}

TEST_F(BatchToolTest, ProfileNamingAnUnknownFormatIsRefused) {
    const std::string config = dir / "config";
    const std::string environment = "XDG_CONFIG_HOME=" + cli::ShellQuote(config);
    MakePicture(dir / "a.png", 20, 10);
    // A valid index with a misleading extension, then the first index past the table.
    for (int32_t nFormat : {3, static_cast<int32_t>(OutputFormats().entries.size())}) {
        SCOPED_TRACE(nFormat);
        {
            QSettingsProfileStore profile(
                QString::fromStdString(config + "/Vandrel Scalndo 1.1/Scalindo.conf"));
            ProjectConfig stored = DefaultConfig();
            stored.nFormat = nFormat;
            // Five bytes, so the ending null is copied too and the field reads as exactly "show".
            // The accepted case must nevertheless print "a.jp2", the table's extension for index
            // 3.
            std::memcpy(stored.outFormat.szExt, "show", 5);
            ConfigBytes bytes = ToBytes(stored);
            profile.WriteBinary(kProfileSection, "item_0000",
                                ProfileBytes(bytes.begin(), bytes.end()));
        }
        ToolRun run = RunTool(dir.path(), {"-n", "--profile", "-o", "o", "a.png"}, environment);
        if (nFormat == 3) {
            EXPECT_EQ(run.status, 0) << run.err;
            // Neither a resize nor a quality is expected: 20x10 fits the default box, and the
            // automatic JPEG settings do not belong to a JPEG 2000 output.
            EXPECT_EQ(run.out, "convert " + (dir / "a.png") + " " + (dir / "o/a.jp2") + "\n");
        } else {
            EXPECT_EQ(run.status, 2);
            // In this branch nFormat equals the size of the table, so nFormat - 1 is the last
            // index the message should offer.
            EXPECT_EQ(run.err,
                      "scalindo-batch: the stored options were not used: output format "
                      "number " +
                          std::to_string(nFormat) +
                          " is not one of this program's "
                          "formats (0 to " +
                          std::to_string(nFormat - 1) + ")\n");
            EXPECT_EQ(run.out, "");
        }
    }
}

// A profile that cannot be read is refused with its reason, never waited on (a pipe) nor taken
// for an empty one (the defaults).
TEST_F(BatchToolTest, ProfileThatCannotBeReadIsRefusedWithItsReason) {
    const std::string config = dir / "config";
    const std::string path = config + "/Vandrel Scalndo 1.1/Scalindo.conf";
    // `timeout`: a run that waits on the pipe fails here instead of hanging the suite.
    const std::string prefix = "XDG_CONFIG_HOME=" + cli::ShellQuote(config) + " timeout 60";
    MakePicture(dir / "a.png", 20, 10);
    // The folder is made beforehand because neither a pipe nor a plain file can be created where
    // its parent is missing.
    ASSERT_TRUE(platform::MakeDirectories(config + "/Vandrel Scalndo 1.1").ok());
    // The lambdas capture nothing, so they convert to plain function pointers and each row can
    // carry the way to make its obstacle. Each returns whether that worked, and the loop asserts
    // it before running the tool.
    const struct {
        const char* kind;
        bool (*make)(const std::string& path);
        const char* reason;
    } cases[] = {
        {"folder", [](const std::string& p) { return platform::MakeDirectories(p).ok(); },
         "not a plain file"},
        {"pipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
         "not a plain file"},
        {"unreadable file",
         [](const std::string& p) {
             test::WriteFileBytes(p, "[PROJECT_CONFIG]\n");
             return ::chmod(p.c_str(), 0) == 0;
         },
         "permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(c.make(path));
        // Checked after `make` has run, so the file has to be removed here too; left behind, it
        // would stand in the way of the records written further down.
        if (std::string(c.reason) == "permission denied" && geteuid() == 0) {
            std::remove(path.c_str());
            continue;  // the superuser reads it anyway
        }
        ToolRun run = RunTool(dir.path(), {"-n", "--profile", "-o", "o", "a.png"}, prefix);
        // A run stopped by `timeout` ends with a different status, so a tool that waits on the
        // pipe fails this check.
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(run.err, "scalindo-batch: cannot read the stored options: " + path + ": " +
                               c.reason + "\n");
        EXPECT_EQ(run.out, "");
        // On POSIX, remove deletes an empty folder as well as a file, so one call clears all three
        // kinds. For the folder it also shows that the tool put nothing inside.
        EXPECT_EQ(std::remove(path.c_str()), 0);
    }
    // A first entry that is no record: the defaults the window would fall back to are not
    // what the user asked for.
    for (size_t length : {size_t{100}, kConfigSize - 1, kConfigSize + 7}) {
        SCOPED_TRACE(length);
        {
            // The lengths are far too short, one byte short and seven bytes too long for a record:
            // 100, 2679 and 2687 against 2680. All three must give the same message.
            QSettingsProfileStore profile(QString::fromStdString(path));
            profile.WriteBinary(kProfileSection, "item_0000", ProfileBytes(length, 0x72));
        }
        ToolRun run = RunTool(dir.path(), {"-n", "--profile", "-o", "o", "a.png"}, prefix);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(run.err,
                  "scalindo-batch: the stored options were not used: the first stored record "
                  "is damaged\n");
        // Besides clearing the way for the next length, this leaves no profile at all for the last
        // run, which must fall back to the defaults.
        EXPECT_EQ(std::remove(path.c_str()), 0);
    }
    // No profile yet: the window would start from the defaults, and so does the tool.
    ToolRun none = RunTool(dir.path(), {"-n", "--profile", "-o", "o", "a.png"}, prefix);
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.out,
              "convert " + (dir / "a.png") + kAutomaticJpeg + " " + (dir / "o/a.jpg") + "\n");
}

// "tree/b.png" comes before "tree/sub/a.JPG", so the order follows the path and not the bare name.
// The upper-case extension still counts as a picture, the text file is passed over without a word,
// and without --keep-tree both outputs go straight into "/o".
TEST_F(BatchToolTest, RecursiveTakesPicturesInSortedOrder) {
    ASSERT_TRUE(platform::MakeDirectories(dir / "tree/sub").ok());
    MakePicture(dir / "tree/b.png", 10, 10);
    MakePicture(dir / "tree/sub/a.JPG", 10, 10);
    test::WriteFileBytes(dir / "tree/notes.txt", "not a picture type");
    ToolRun run = RunTool(dir.path(), {"-n", "-R", "-o", "/o", "tree"});
    EXPECT_EQ(run.out, "convert " + (dir / "tree/b.png") + kAutomaticJpeg + " /o/b.jpg\n" +
                           "convert " + (dir / "tree/sub/a.JPG") + kAutomaticJpeg + " /o/a.jpg\n");
}

// An output folder inside the walked folder holds the outputs of an earlier run: they are
// not pictures to convert again (nor, with --keep-tree, to nest one level deeper each run).
TEST_F(BatchToolTest, RecursiveWalkLeavesTheOutputFolderOut) {
    ASSERT_TRUE(platform::MakeDirectories(dir / "photos/sub").ok());
    MakePicture(dir / "photos/a.png", 10, 10);
    MakePicture(dir / "photos/sub/b.png", 10, 10);
    // The second run is the one that matters, as the output folder is then filled. Had it been
    // walked, more than two pictures would be converted.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ToolRun tool = RunTool(dir.path(), {"-R", "--keep-tree", "--overwrite", "yes", "-o",
                                            "photos/small", "photos"});
        EXPECT_EQ(tool.status, 0) << tool.err;
        EXPECT_NE(tool.out.find("2 converted, 0 skipped, 0 failed"), std::string::npos) << tool.out;
    }
    // A second "small" inside the first would show up in this list.
    EXPECT_EQ(test::FolderEntries(dir / "photos/small"),
              (std::vector<std::string>{"a.jpg", "sub"}));
    EXPECT_EQ(test::FolderEntries(dir / "photos/small/sub"), std::vector<std::string>{"b.jpg"});
    // Outputs beside their inputs leave nothing to leave out.
    ToolRun beside = RunTool(dir.path(), {"-n", "-R", "--next-to-input", "photos/sub"});
    // Here the outputs land in the very folder being walked. It must not be left out as an output
    // folder, or no picture would be found.
    EXPECT_EQ(beside.out, "convert " + (dir / "photos/sub/b.png") + kAutomaticJpeg + " " +
                              (dir / "photos/sub/b.jpg") + "\n");
}

// The three inputs have different widths, so the width of "pic.jpg" tells which one wrote it last:
// 50 is the last input and 30 the first.
TEST_F(BatchToolTest, InputsSharingAnOutputGiveTheResultOfOneJob) {
    MakePicture(dir / "pic.png", 30, 10);
    MakePicture(dir / "pic.gif", 40, 10);
    MakePicture(dir / "pic.tif", 50, 10);
    const struct {
        const char* overwrite;
        int width;  // of pic.jpg at the end
        std::string summary;
    } cases[] = {
        // The two earlier outputs were written over, and the summary says so.
        {"yes", 50, "3 converted, 0 skipped, 0 failed, 2 replaced by a later file of the batch\n"},
        {"no", 30, "1 converted, 2 skipped, 0 failed\n"},
    };
    for (const auto& c : cases) {
        // One job sets the result to match. Two jobs are run four times because the order in which
        // they finish can differ from run to run, and a single run could come out right by luck.
        for (const char* jobs : {"1", "2", "2", "2", "2"}) {
            SCOPED_TRACE(std::string(c.overwrite) + " -j " + jobs);
            // Each run has to start without the output; otherwise the "no" rows would skip all
            // three inputs instead of two.
            std::remove((dir / "pic.jpg").c_str());
            ToolRun run = RunTool(dir.path(), {"--no-resize", "--overwrite", c.overwrite, "-j",
                                               jobs, "-o", ".", "pic.png", "pic.gif", "pic.tif"});
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_NE(run.out.find(c.summary), std::string::npos) << run.out;
            EXPECT_EQ(PingSize(dir / "pic.jpg"), (Size{c.width, 10}));
        }
    }
}

TEST_F(BatchToolTest, RenameAndKeepTreeKeepEveryFile) {
    ASSERT_TRUE(platform::MakeDirectories(dir / "DCIM/100APPLE").ok());
    ASSERT_TRUE(platform::MakeDirectories(dir / "DCIM/101APPLE").ok());
    // Same name in two folders, told apart by width. The extension is upper case here and lower
    // case in every expected output.
    MakePicture(dir / "DCIM/100APPLE/IMG_0001.JPG", 30, 10);
    MakePicture(dir / "DCIM/101APPLE/IMG_0001.JPG", 40, 10);
    // Renaming: the second picture and one already there get numbers, in list order.
    ASSERT_TRUE(platform::MakeDirectories(dir / "flat").ok());
    MakePicture(dir / "flat/IMG_0001.jpg", 4, 4, "xc:white");
    ToolRun run = RunTool(dir.path(), {"-R", "--no-resize", "--overwrite", "rename", "-j", "2",
                                       "-o", "flat", "DCIM"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(PingSize(dir / "flat/IMG_0001.jpg"), (Size{4, 4}));
    // Number 2 goes to the picture from 100APPLE and 3 to the one from 101APPLE, even with two
    // jobs, so numbers follow the list and not the order of finishing.
    EXPECT_EQ(PingSize(dir / "flat/IMG_0001 (2).jpg"), (Size{30, 10}));
    EXPECT_EQ(PingSize(dir / "flat/IMG_0001 (3).jpg"), (Size{40, 10}));
    // The folder tree: each picture in its own folder below the output folder.
    run = RunTool(dir.path(), {"-R", "--keep-tree", "--no-resize", "-o", "tree", "DCIM"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The tree starts below the folder named on the command line, so "DCIM" itself does not appear
    // in the output path.
    EXPECT_EQ(PingSize(dir / "tree/100APPLE/IMG_0001.jpg"), (Size{30, 10}));
    EXPECT_EQ(PingSize(dir / "tree/101APPLE/IMG_0001.jpg"), (Size{40, 10}));
}

TEST_F(BatchToolTest, RecursiveWalkSkipsStagingAndUnreadableFoldersAndGoesOn) {
    ASSERT_TRUE(platform::MakeDirectories(dir / "tree/.scalindo-Ab12Cd").ok());
    ASSERT_TRUE(platform::MakeDirectories(dir / "tree/locked").ok());
    MakePicture(dir / "tree/a.png", 10, 10);
    MakePicture(dir / "tree/.scalindo-Ab12Cd/out.png", 10, 10);  // half-written by a killed run
    MakePicture(dir / "tree/locked/b.png", 10, 10);
    // With no permission bits left, the folder can be seen but not listed, so the picture inside
    // must not show up in the output.
    ASSERT_EQ(chmod((dir / "tree/locked").c_str(), 0), 0);
    // The superuser reads any folder: run the tool without that power.
    std::string withoutPower =
        geteuid() == 0 ? "setpriv --bounding-set -dac_override,-dac_read_search" : "";
    // For the superuser the prefix drops the two capabilities that bypass file permissions, so the
    // locked folder refuses the tool as it would an ordinary user.
    ToolRun run = RunTool(dir.path(), {"-n", "-R", "-o", "/o", "tree"}, withoutPower);
    // Given back before any check, so that the temporary folder can be emptied afterwards.
    chmod((dir / "tree/locked").c_str(), 0700);
    // A folder that could not be read makes the status 1, though the rest of the tree was handled.
    EXPECT_EQ(run.status, 1) << run.err;
    // The locked folder is reported, while the staging folder is left out without any line; the
    // exact comparison checks both.
    EXPECT_EQ(run.out, std::string("skipped folder tree/locked: permission denied\n") + "convert " +
                           (dir / "tree/a.png") + kAutomaticJpeg + " /o/a.jpg\n");
}

// Another user's link in a folder like /tmp would make the superuser write wherever it leads;
// the tool follows it only where the kernel's rule for protected links would.
TEST_F(BatchToolTest, LinkPlantedInASharedFolderIsNotWrittenThrough) {
    ASSERT_EQ(chmod(dir.path().c_str(), 0711), 0);  // the other user reaches the folders inside
    ASSERT_TRUE(platform::MakeDirectories(dir / "private").ok());
    ASSERT_TRUE(platform::MakeDirectories(dir / "shared").ok());
    // Writable by everyone with the sticky bit set, as /tmp is; links owned by others are treated
    // differently in such a folder.
    ASSERT_EQ(chmod((dir / "shared").c_str(), 01777), 0);
    test::WriteFileBytes(dir / "private/x.jpg", "secret");
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        MakePicture(dir / name, 40, 20);
    std::string why;
    // Theirs: one to a file that exists, one to a file it would make; ours: followed.
    if (!test::PlantLinkAsOtherUser(dir / "private/x.jpg", dir / "shared/a.jpg", &why) ||
        !test::PlantLinkAsOtherUser(dir / "private/new.jpg", dir / "shared/b.jpg", &why))
        GTEST_SKIP() << why;
    // The target does not exist yet, so following this link means creating "own.jpg" in the
    // private folder.
    ASSERT_EQ(symlink((dir / "private/own.jpg").c_str(), (dir / "shared/c.jpg").c_str()), 0);
    ToolRun run = RunTool(dir.path(), {"--overwrite", "yes", "-j", "2", "-o", "shared", "a.png",
                                       "b.png", "c.png", "d.png"});
    EXPECT_EQ(run.status, 1) << run.err;
    for (const char* name : {"a", "b"}) {
        std::string line = std::string("failed ") + name + ".png: cannot write \"" + dir.path() +
                           "/shared/" + name +
                           ".jpg\": a symbolic link owned by another user in a shared folder\n";
        EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
    }
    // The two refused links do not stop the batch: "c" goes through the user's own link and "d",
    // with no link in its way, becomes an ordinary file.
    EXPECT_NE(run.out.find("2 converted, 0 skipped, 2 failed"), std::string::npos) << run.out;
    EXPECT_EQ(ReadFileBytes(dir / "private/x.jpg"), "secret");
    // "new.jpg" must be missing: a link to a file that does not exist yet is refused just like one
    // to an existing file.
    EXPECT_EQ(test::FolderEntries(dir / "private"), (std::vector<std::string>{"own.jpg", "x.jpg"}));
    EXPECT_EQ(PingSize(dir / "private/own.jpg"), (Size{40, 20}));
    EXPECT_EQ(PingSize(dir / "shared/d.jpg"), (Size{40, 20}));
}

// -R walks as find -P does: a link inside the tree (another user may have put it there, to a
// picture only this user may read) is reported and left alone; -L follows links inside the
// tree; a link the user names, on the command line or in a list, is followed.
TEST_F(BatchToolTest, RecursiveWalkFollowsLinksInsideTheTreeOnlyWhenAsked) {
    ASSERT_TRUE(platform::MakeDirectories(dir / "tree").ok());
    ASSERT_TRUE(platform::MakeDirectories(dir / "private").ok());
    ASSERT_TRUE(platform::MakeDirectories(dir / "other").ok());
    MakePicture(dir / "tree/a.png", 10, 10);
    MakePicture(dir / "private/s.png", 10, 10);
    ASSERT_EQ(chmod((dir / "private/s.png").c_str(), 0600), 0);
    MakePicture(dir / "other/c.png", 10, 10);
    // Relative link targets are resolved from the folder that holds the link, so "../private" here
    // means the one beside "tree".
    ASSERT_EQ(symlink("../private/s.png", (dir / "tree/s.png").c_str()), 0);
    ASSERT_EQ(symlink("../other", (dir / "tree/more").c_str()), 0);
    // Its name is not a picture's, so it is neither reported without -L nor converted with it,
    // although it leads to a PNG.
    ASSERT_EQ(symlink("../private/s.png", (dir / "tree/notes.txt").c_str()), 0);  // no picture
    test::WriteFileBytes(dir / "list", "tree/s.png\n");
    // The two lines are in sorted order, "more" before "s.png". A link to a folder and a link to a
    // picture get the same words.
    const std::string skippedLinks =
        "skipped tree/more: a symbolic link\nskipped tree/s.png: a symbolic link\n";
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> outputs;
        bool linksSkipped;
    } cases[] = {
        {{"-R", "tree"}, {"a.jpg"}, true},
        {{"-R", "-L", "tree"}, {"a.jpg", "c.jpg", "s.jpg"}, false},
        {{"--recursive", "--follow-links", "tree"}, {"a.jpg", "c.jpg", "s.jpg"}, false},
        {{"tree/s.png"}, {"s.jpg"}, false},
        {{"--files-from", "list"}, {"s.jpg"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::ShellWords(c.arguments));
        // Outputs of the case before must go, or they would show up in the listing of this one.
        platform::RemoveTree(dir / "out");
        std::vector<std::string> arguments = {"-o", "out"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        ToolRun run = RunTool(dir.path(), arguments);
        // A link left alone by the default rule is reported but is no failure, unlike a folder
        // that cannot be read: the status stays 0.
        EXPECT_EQ(run.status, 0) << run.err;
        // rfind with position 0 can match only at the very start, so this asks whether the output
        // begins with the two skipped lines.
        EXPECT_EQ(run.out.rfind(skippedLinks, 0) == 0, c.linksSkipped) << run.out;
        EXPECT_EQ(test::FolderEntries(dir / "out"), c.outputs);
    }
    // Followed links can lead back up the tree: the walk says so and ends.
    ASSERT_EQ(symlink("../tree", (dir / "other/up").c_str()), 0);
    // "tree/more" leads to "other", whose "up" leads back to "tree", so the walk would go round
    // for ever without a stop. Cutting it short counts as a folder skipped for an error, and the
    // status is 1.
    ToolRun loop = RunTool(dir.path(), {"-n", "-R", "-L", "-o", "/o", "tree"});
    EXPECT_EQ(loop.status, 1);
    EXPECT_NE(loop.out.find("skipped folder tree/more/up: too many levels of symbolic links\n"),
              std::string::npos)
        << loop.out;
}

TEST_F(BatchToolTest, TerminalAnswersActOnLaterFiles) {
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        MakePicture(dir / name, 30, 30);
        // The string constructor with a length takes the first character of the name, so "a.png"
        // gives "a.jpg".
        MakePicture(dir / (std::string(name, 1) + ".jpg"), 4, 4, "xc:white");
    }
    // "maybe" and "y" are both used up by the first file, and "o" answers the second. There is no
    // answer left for the third, which must be kept without asking.
    std::istringstream answers("maybe\ny\no\n");  // a wrong answer is asked again
    std::ostringstream out, err;
    cli::Terminal terminal{answers, out, err, true, false};
    // Called in this process rather than as the executable, so the streams can play a terminal
    // with someone typing. The paths are full ones because the working folder is that of the test
    // program.
    int status = cli::RunBatchTool({"-o", dir.path(), dir / "a.png", dir / "b.png", dir / "c.png"},
                                   terminal);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(PingSize(dir / "a.jpg"), (Size{30, 30}));
    EXPECT_EQ(PingSize(dir / "b.jpg"), (Size{4, 4}));  // no to all
    EXPECT_EQ(PingSize(dir / "c.jpg"), (Size{4, 4}));
    EXPECT_NE(out.str().find("1 converted, 2 skipped, 0 failed"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace scalindo

namespace scalindo {
namespace {

// A record that resizes each picture in place and asks nothing: no output format, no output
// folder, no question.
std::string SaveInPlaceSettings(const TempFolder& dir) {
    // With both bChangeFormat and bChangeFolder at 0 the output path is the input path, so
    // converting a picture replaces it. The scale of 0.5 makes this visible: 40x20 becomes 20x10.
    ProjectConfig config = DefaultConfig();
    config.bChangeFormat = 0;
    config.bChangeFolder = 0;
    config.bAskOverwrite = 0;
    config.nResizeMode = kResizePercent;
    config.fScale = 0.5f;
    const std::string path = dir / "inplace.bsx";
    // An expectation, because googletest's assertions return without a value and cannot be used in
    // a function that returns a string.
    EXPECT_TRUE(SaveCurrentToFile(config, path).ok());
    return path;
}

TEST(BatchToolInPlace, OriginalsAreReplacedOnlyAfterOneQuestionOnATerminal) {
    // An end of input counts as "no". Without a terminal the record's own setting stands and the
    // originals are replaced unasked. "--overwrite no" leaves nothing to replace, so no question
    // is put either.
    const struct {
        const char* name;
        bool terminal;
        std::vector<std::string> extra;
        const char* answer;
        bool asked;
        bool replaced;
    } cases[] = {
        {"yes", true, {}, "y\n", true, true},
        {"no", true, {}, "n\n", true, false},
        {"nothing typed", true, {}, "", true, false},
        {"-y", true, {"-y"}, "", false, true},
        {"--overwrite yes", true, {"--overwrite", "yes"}, "", false, true},
        {"no terminal", false, {}, "", false, true},
        {"--overwrite no", true, {"--overwrite", "no"}, "", false, false},
    };
    for (const auto& c : cases) {
        // A new folder for each case, since many of the cases replace the pictures.
        TempFolder dir;
        for (const char* name : {"a.png", "b.png"}) {
            MakePicture(dir / name, 40, 20);
        }
        std::vector<std::string> arguments = {"-s", SaveInPlaceSettings(dir)};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        arguments.push_back(dir / "a.png");
        arguments.push_back(dir / "b.png");
        std::istringstream answers(c.answer);
        std::ostringstream out, err;
        cli::Terminal terminal{answers, out, err, c.terminal, false};
        const int status = cli::RunBatchTool(arguments, terminal);
        // The number in the question covers the whole batch, so two pictures bring up one question
        // that counts both. It goes to the error stream, apart from the report.
        const bool asked = err.str().find("This will replace 2 original pictures. Replace them?") !=
                           std::string::npos;
        EXPECT_EQ(asked, c.asked) << c.name << ": " << err.str();
        const Size expected = c.replaced ? Size{20, 10} : Size{40, 20};
        EXPECT_EQ(PingSize(dir / "a.png"), expected) << c.name;
        EXPECT_EQ(PingSize(dir / "b.png"), expected) << c.name;
        // Stopping is reported just when a question was asked and refused. With "--overwrite no"
        // the pictures are also unchanged, but the batch ran as requested and the status is the
        // normal one.
        EXPECT_EQ(status, c.asked && !c.replaced ? cli::kExitStopped : cli::kExitOk) << c.name;
    }
}

// The count in the question must cover outputs that fall on an input, not all files of the batch:
// here 1 of 2, which also brings out the singular wording.
TEST(BatchToolInPlace, OnlyOutputsThatNameAnInputCount) {
    TempFolder dir;
    MakePicture(dir / "a.png", 40, 20);
    MakePicture(dir / "b.jpg", 40, 20);
    // With the format changed to JPEG, a.png writes a.jpg (no input) and b.jpg itself.
    ProjectConfig config = DefaultConfig();
    // The folder stays that of each input while the format remains the default JPEG, so whether an
    // output falls on its input depends on the extension alone.
    config.bChangeFolder = 0;
    config.bAskOverwrite = 0;
    ASSERT_TRUE(SaveCurrentToFile(config, dir / "jpeg.bsx").ok());
    std::istringstream answers("n\n");
    std::ostringstream out, err;
    cli::Terminal terminal{answers, out, err, true, false};
    cli::RunBatchTool({"-s", dir / "jpeg.bsx", dir / "a.png", dir / "b.jpg"}, terminal);
    EXPECT_NE(err.str().find("This will replace 1 original picture. Replace it?"),
              std::string::npos)
        << err.str();
    EXPECT_FALSE(platform::PathExists(dir / "a.jpg"));  // No: the batch did not start
}

}  // namespace
}  // namespace scalindo
