// What scalindo-batch refuses before it writes anything, and how it shows names: the real
// executable on generated pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/BatchTool.h"
#include "cli/PrintableText.h"
#include "engine/record/ProjectConfig.h"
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
using test::ReadFileBytes;
using test::TempFolder;
using test::ToolRun;
using test::WriteFileBytes;

ToolRun RunTool(const std::string& folder, const std::vector<std::string>& arguments,
                const std::string& prefix = "") {
    std::vector<std::string> words = {SCALINDO_BATCH_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return test::RunShellCommand(folder, prefix + " " + test::ShellWords(words));
}

class ToolRefusalsTest : public testing::Test {
protected:
    TempFolder dir;
};

// The report never replaces a file the run reads, by whatever name, nor a file that is not an
// earlier report; an earlier report, an empty file and a new name are written.
TEST_F(ToolRefusalsTest, ReportRefusesEveryFileOfTheRunAndAnyFileThatIsNoReport) {
    MakePicture(dir / "a.png", 20, 10);
    const std::string earlier =
        "{\"input\":\"/x/old.png\",\"outputs\":[],\"outcome\":\"failed\"}\n";
    const struct {
        const char* name;
        std::vector<std::string> options;  // before "--report", "r"
        std::function<void(const TempFolder&)> make;
        const char* refusal;  // empty: the run goes ahead and "r" is a report of it
    } cases[] = {
        {"the list",
         {"--files-from", "list"},
         [](const TempFolder&) {},
         "would write over the list of inputs (--files-from)"},
        {"the list under another name",
         {"--files-from", "list"},
         [](const TempFolder& d) {
             ::unlink((d / "r").c_str());
             ::link((d / "list").c_str(), (d / "r").c_str());
         },
         "would write over the list of inputs (--files-from)"},
        {"a settings file",
         {"-s", "s.bsx", "a.png"},
         [](const TempFolder&) {},
         "would write over a settings file of this run"},
        {"an input",
         {"a.png"},
         [](const TempFolder& d) {
             ::unlink((d / "r").c_str());
             ::symlink("a.png", (d / "r").c_str());
         },
         "would write over a picture"},
        {"a text file",
         {"a.png"},
         [](const TempFolder& d) { WriteFileBytes(d / "r", "notes\n"); },
         "would write over a file that is not a report"},
        {"a half line",
         {"a.png"},
         [](const TempFolder& d) { WriteFileBytes(d / "r", "{\"inp"); },
         "would write over a file that is not a report"},
        {"an earlier report",
         {"a.png"},
         [&](const TempFolder& d) { WriteFileBytes(d / "r", earlier); },
         ""},
        {"an empty file", {"a.png"}, [](const TempFolder& d) { WriteFileBytes(d / "r", ""); }, ""},
        {"a new name", {"a.png"}, [](const TempFolder& d) { ::unlink((d / "r").c_str()); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(dir / "list", "a.png\n");
        ASSERT_EQ(RunTool(dir.path(), {"--save-settings", "s.bsx"}).status, 0);
        const bool sameAsList = std::string(c.name) == "the list";
        const bool sameAsSettings = std::string(c.name) == "a settings file";
        ::unlink((dir / "r").c_str());
        if (sameAsList)
            ::symlink("list", (dir / "r").c_str());
        if (sameAsSettings)
            ::symlink("s.bsx", (dir / "r").c_str());
        c.make(dir);
        const std::string before = ReadFileBytes(dir / "r");
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"-o", "out", "--overwrite", "yes", "--report", "r"});
        ToolRun run = RunTool(dir.path(), arguments);
        if (*c.refusal != '\0') {
            EXPECT_EQ(run.status, 2) << run.err;
            const std::string refusal = std::string("scalindo-batch: --report r ") + c.refusal;
            EXPECT_EQ(run.err.substr(run.err.find("scalindo-batch: --report")), refusal + "\n");
            EXPECT_EQ(ReadFileBytes(dir / "r"), before) << "the file was changed";
        } else {
            EXPECT_EQ(run.status, 0) << run.err;
            // Appended after what was there: the run's line, then the picture's.
            const std::string written = ReadFileBytes(dir / "r");
            EXPECT_EQ(written.rfind(before, 0), 0u);
            EXPECT_NE(written.find("\n{\"input\":\"" + (dir / "a.png") + "\"", before.size()),
                      std::string::npos)
                << written;
        }
    }
}

// A report named as an output of the run would be replaced by the picture: refused before it
// is opened, whether the output exists yet or not, by any spelling of its name.
TEST_F(ToolRefusalsTest, ReportIsNeverAnOutputOfTheRun) {
    MakePicture(dir / "a.png", 20, 10);
    for (const char* report : {"out/a.jpg", "out/../out/a.jpg", "./out/a.jpg"}) {
        SCOPED_TRACE(report);
        ToolRun run =
            RunTool(dir.path(), {"-o", "out", "--overwrite", "yes", "--report", report, "a.png"});
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(std::string("--report ") + report + " would write over a picture"),
                  std::string::npos)
            << run.err;
        EXPECT_FALSE(platform::PathExists(dir / "out/a.jpg"));
    }
}

// A factor or a box that no picture survives is refused before the batch; a target beyond
// the limits for this picture is refused for the file, with the sizes, before anything is
// decoded. A settings file that stores such a factor is no way around it.
TEST_F(ToolRefusalsTest, TargetsBeyondThePixelLimitsAreRefusedWithThePlainReason) {
    MakePicture(dir / "b.png", 320, 240);
    {
        ProjectConfig stored;
        InitDefaults(stored);
        stored.bResize = 1;
        stored.nResizeMode = kResizePercent;
        stored.fScale = 100;
        ASSERT_TRUE(SaveCurrentToFile(stored, StoredOptions(), dir / "x100.bsx").ok());
    }
    const struct {
        std::vector<std::string> options;
        int status;
        const char* words;  // in the file's line (status 1) or the refusal (status 2)
    } cases[] = {
        {{"-p", "100"},
         1,
         "failed b.png: the target 32000 \xC3\x97 24000 (768 megapixels) is larger than the 256 "
         "megapixels a picture may be enlarged to\n"},
        {{"-s", "x100.bsx"}, 1, "failed b.png: the target 32000 \xC3\x97 24000 (768 megapixels)"},
        {{"-p", "10000%"}, 1, "failed b.png: the target 32000 \xC3\x97 24000"},
        {{"-r", "60000x45000", "--enlarge"},
         1,
         "failed b.png: the target 60000 \xC3\x97 45000 is larger than the limit of 65500 pixels "
         "a side and 1000 megapixels\n"},
        {{"-r", "800", "--stretch"},
         2,
         "scalindo-batch: the target 800 \xC3\x97 1000000 is larger than the limit of 65500 "
         "pixels a side\n"},
        {{"-r", "100000x75000", "--enlarge"},
         2,
         "scalindo-batch: the target 100000 \xC3\x97 75000 is larger than the limit of 65500 "
         "pixels a side\n"},
        {{"-p", "20000"},
         2,
         "scalindo-batch: the factor 20000 makes every picture larger than 256 megapixels; the "
         "largest factor is 16000\n"},
        // Within the limits: converted as before.
        {{"-p", "5"}, 0, "converted b.png -> "},
        {{"-r", "100000x75000"}, 0, "converted b.png -> "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::ShellWords(c.options));
        platform::RemoveTree(dir / "out");
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"-o", "out", "-f", "png", "--overwrite", "yes"});
        arguments.push_back("b.png");
        if (c.status == 1) {
            // The dry run plans the same sizes and says the same.
            std::vector<std::string> dry = arguments;
            dry.push_back("-n");
            ToolRun planned = RunTool(dir.path(), dry);
            EXPECT_EQ(planned.status, 1) << planned.err;
            EXPECT_NE(planned.out.find(c.words), std::string::npos) << planned.out;
        }
        ToolRun run = RunTool(dir.path(), arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        const std::string& shown = c.status == 2 ? run.err : run.out;
        EXPECT_NE(shown.find(c.words), std::string::npos) << shown;
        EXPECT_EQ(shown.find("cache"), std::string::npos) << shown;
        if (c.status != 0) {
            EXPECT_EQ(test::FolderEntries(dir / "out"), std::vector<std::string>{});
        }
    }
}

TEST(PrintableTest, ControlCharactersAndBytesThatAreNoUtf8AreEscaped) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain name.jpg", "plain name.jpg"},
        {"caf\xC3\xA9 \xE6\x97\xA5.png", "caf\xC3\xA9 \xE6\x97\xA5.png"},
        {"a.png\r", "a.png\\r"},
        {"new\nline\ttab\a\b\v\f", "new\\nline\\ttab\\a\\b\\v\\f"},
        {"x\033[2J\033]0;title\007y", "x\\033[2J\\033]0;title\\ay"},
        {"del\x7F", "del\\177"},
        {"c1 \xC2\x9B"
         "31m and \xC2\x85",
         "c1 \\302\\23331m and \\302\\205"},
        {"nbsp\xC2\xA0ok", "nbsp\xC2\xA0ok"},
        {"latin1 \xE9 and \xFF", "latin1 \\351 and \\377"},
        {"cut \xE6\x97", "cut \\346\\227"},
        {"back\\slash", "back\\\\slash"},
        {std::string("nul\0x", 5), "nul\\000x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cli::Printable(c.text), c.shown) << c.text;
        EXPECT_EQ(cli::HasUnprintable(c.text), c.shown != c.text && c.text != "back\\slash")
            << c.text;
    }
}

// Names with control characters are shown escaped wherever the tool prints them: the result
// lines, the reasons that quote them, the refusals and the dry run's command (which the
// shell reads back as the same name). The report keeps the exact bytes.
TEST_F(ToolRefusalsTest, NamesAreShownWithTheirControlCharactersEscaped) {
    MakePicture(dir / "a.png", 20, 10);
    MakePicture(dir / "e\033[31m.png", 20, 10);
    WriteFileBytes(dir / "crlf", "a.png\r\n");
    ToolRun crlf = RunTool(dir.path(), {"-o", "out", "--files-from", "crlf", "--report", "r"});
    EXPECT_EQ(crlf.status, 1);
    EXPECT_EQ(crlf.out, "failed a.png\\r: cannot read \"" + (dir / "a.png") +
                            "\\r\": no such file or directory\n0 converted, 0 skipped, 1 failed\n");
    EXPECT_NE(ReadFileBytes(dir / "r").find("\"input\":\"" + (dir / "a.png") + "\\r\""),
              std::string::npos)
        << ReadFileBytes(dir / "r");

    ToolRun escape = RunTool(dir.path(), {"-o", "out\n", "-f", "png", "e\033[31m.png"});
    EXPECT_EQ(escape.status, 0) << escape.err;
    EXPECT_EQ(escape.err, "scalindo-batch: creating the folder " + (dir / "out\\n") + "\n");
    EXPECT_EQ(escape.out, "converted e\\033[31m.png -> " + (dir / "out\\n/e\\033[31m.png") +
                              "\n1 converted, 0 skipped, 0 failed\n");

    ToolRun refused = RunTool(dir.path(), {"--files-from", "no\tlist"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err.rfind("scalindo-batch: cannot read the list no\\tlist: ", 0), 0u)
        << refused.err;

    ToolRun dry =
        RunTool(dir.path(), {"-n", "--no-resize", "-o", "d", "-f", "png", "e\033[31m.png"});
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_EQ(dry.out, "convert $'" + (dir / "e\\033[31m.png") + "' $'" +
                           (dir / "d/e\\033[31m.png") + "'\n");
    for (const ToolRun& run : {crlf, escape, refused, dry}) {
        EXPECT_EQ(run.out.find_first_of("\r\033\t"), std::string::npos) << run.out;
        EXPECT_EQ(run.err.find_first_of("\r\033\t"), std::string::npos) << run.err;
    }
    // The shell reads the dry run's words back as the names.
    const std::string firstWord = dry.out.substr(8, dry.out.find(' ', 8) - 8);
    ToolRun echoed = test::RunShellCommand(
        dir.path(), "bash -c " + test::ShellWords({"printf %s " + firstWord}));
    EXPECT_EQ(echoed.out, dir / "e\033[31m.png");
}

// --profile takes the stored options or says why not: a first entry that cannot be read as a
// record (missing before later ones, a list) is not replaced by the defaults.
TEST_F(ToolRefusalsTest, ProfileWhoseFirstEntryCannotBeReadIsRefused) {
    const std::string config = dir / "config";
    const std::string path = config + "/Vandrel Scalndo 1.1/Scalindo.conf";
    const std::string prefix = "XDG_CONFIG_HOME=" + cli::ShellQuote(config);
    MakePicture(dir / "a.png", 20, 10);
    ASSERT_TRUE(platform::MakeDirectories(config + "/Vandrel Scalndo 1.1").ok());
    const ConfigBytes record = ToBytes(DefaultConfig());
    const std::string recordText(record.begin(), record.end());
    const struct {
        const char* kind;
        std::string lines;  // of the PROJECT_CONFIG group
    } cases[] = {
        {"missing first entry", "item_0001=@ByteArray()\n"},
        {"a list", "item_0000=a, b\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        WriteFileBytes(path, "[PROJECT_CONFIG]\n" + c.lines);
        ToolRun run = RunTool(dir.path(), {"-n", "--profile", "-o", "o", "a.png"}, prefix);
        EXPECT_EQ(run.status, 2) << run.out;
        EXPECT_EQ(run.err,
                  "scalindo-batch: the stored options were not used: the first stored record "
                  "cannot be read\n");
        EXPECT_EQ(run.out, "");
    }
    // A profile without the group is a profile the window has not written yet: the defaults.
    WriteFileBytes(path, "[Other]\nx=1\n");
    ToolRun none = RunTool(dir.path(), {"-n", "--profile", "-o", "o", "a.png"}, prefix);
    EXPECT_EQ(none.status, 0) << none.err;
}

}  // namespace
}  // namespace scalindo
