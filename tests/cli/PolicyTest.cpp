// The program's policy is the last word whatever policy files the environment holds, and the
// program never starts where it cannot be: both front ends, run for real.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/FileSystem.h"
#include "support/Fixtures.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::FolderEntries;
using test::TempFolder;
using test::ToolRun;
using test::WriteFileBytes;

// A policy that grants everything: every coder both ways, every outside program.
const char kPermissivePolicy[] =
    "<policymap>\n"
    "  <policy domain=\"coder\" rights=\"read|write\" pattern=\"*\"/>\n"
    "  <policy domain=\"delegate\" rights=\"read|write|execute\" pattern=\"*\"/>\n"
    "  <policy domain=\"path\" rights=\"read|write\" pattern=\"@*\"/>\n"
    "</policymap>\n";

// The programs ImageMagick would start for these files; each leaves a mark when run.
const char* const kOutsidePrograms[] = {"ffmpeg", "gs", "inkscape", "rsvg-convert"};

// A folder with a permissive policy.xml in each place ImageMagick looks for one, fake outside
// programs first on PATH, and GIF pictures under names of formats that run or write documents.
class PolicyTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::MakeDirectories(dir / "home/.config/ImageMagick").ok());
        ASSERT_TRUE(platform::MakeDirectories(dir / "configure").ok());
        ASSERT_TRUE(platform::MakeDirectories(dir / "bin").ok());
        ASSERT_TRUE(platform::MakeDirectories(dir / "work").ok());
        WriteFileBytes(dir / "home/.config/ImageMagick/policy.xml", kPermissivePolicy);
        WriteFileBytes(dir / "configure/policy.xml", kPermissivePolicy);
        WriteFileBytes(dir / "work/policy.xml", kPermissivePolicy);
        for (const char* program : kOutsidePrograms) {
            const std::string path = dir / ("bin/" + std::string(program));
            WriteFileBytes(path, "#!/bin/sh\ntouch '" + (dir / "RAN-") + program + "'\nexit 1\n");
            ::chmod(path.c_str(), 0755);
        }
        test::MakePicture(dir / "work/x.gif", 16, 16);
        const std::string gif = test::ReadFileBytes(dir / "work/x.gif");
        for (const char* name : {"x.mpg", "x.mp4", "x.pdf", "x.ps", "x.eps", "x.svg", "x.txt"}) {
            WriteFileBytes(dir / ("work/" + std::string(name)), gif);
        }
    }

    // The environment words ("NAME=value") of each way to loosen the policy.
    std::string Environment(const std::string& loosening) const {
        const std::string path = "PATH=" + (dir / "bin") + ":" + std::getenv("PATH");
        if (loosening == "HOME") {
            return path + " HOME=" + (dir / "home");
        }
        if (loosening == "XDG_CONFIG_HOME") {
            return path + " XDG_CONFIG_HOME=" + (dir / "home/.config");
        }
        if (loosening == "MAGICK_CONFIGURE_PATH") {
            return path + " MAGICK_CONFIGURE_PATH=" + (dir / "configure");
        }
        return path + " MAGICK_CONFIGURE_PATH=:";  // an empty entry: the current folder
    }

    ToolRun RunTool(const std::string& environment,
                    const std::vector<std::string>& arguments) const {
        std::vector<std::string> words = {SCALINDO_BATCH_PATH};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return test::RunShellCommand(dir / "work",
                                     "env " + environment + " " + test::ShellWords(words));
    }

    // Every mark an outside program left.
    std::vector<std::string> ProgramsRun() const {
        std::vector<std::string> marks;
        for (const std::string& entry : FolderEntries(dir.path())) {
            if (entry.rfind("RAN-", 0) == 0) {
                marks.push_back(entry);
            }
        }
        return marks;
    }

    TempFolder dir;
};

const char* const kLoosenings[] = {"HOME", "XDG_CONFIG_HOME", "MAGICK_CONFIGURE_PATH",
                                   "the current folder"};

// Each picture keeps its name's format: the writer of a video starts an outside program, the
// document writers make documents. Under any loosened policy each file fails and nothing runs.
TEST_F(PolicyTest, LoosenedPolicyFilesNeitherStartProgramsNorWriteDocuments) {
    for (const char* loosening : kLoosenings) {
        SCOPED_TRACE(loosening);
        ASSERT_TRUE(platform::MakeDirectories(dir / "work/out").ok());
        ToolRun run =
            RunTool(Environment(loosening), {"--keep-format", "--no-resize", "-o", "out", "x.mpg",
                                             "x.mp4", "x.pdf", "x.ps", "x.eps", "x.svg", "x.txt"});
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE(run.out.find("0 converted, 0 skipped, 7 failed"), std::string::npos) << run.out;
        EXPECT_EQ(ProgramsRun(), std::vector<std::string>{});
        EXPECT_EQ(FolderEntries(dir / "work/out"), std::vector<std::string>{});
    }
}

// The same pictures as inputs, named so, still convert: the content picks the decoder.
TEST_F(PolicyTest, PicturesUnderOtherNamesStillConvertToPictures) {
    ToolRun run = RunTool(Environment("HOME"), {"-f", "png", "-o", "out", "x.mpg", "x.pdf"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(FolderEntries(dir / "work/out"), (std::vector<std::string>{"x.png"}));
    EXPECT_EQ(ProgramsRun(), std::vector<std::string>{});
}

// "LD_PRELOAD=<library that refuses every late policy>" before any the test runs with.
std::string RefusingImageMagick() {
    const char* preload = std::getenv("LD_PRELOAD");
    return std::string("LD_PRELOAD=") + SCALINDO_REFUSE_POLICY_PATH +
           (preload != nullptr && preload[0] != '\0' ? std::string(":") + preload : "");
}

// An ImageMagick that will not take the program's rules after its policy files: the start-up
// check finds what a loosened policy allows and the tool refuses to run; with no loosening the
// policy files' own refusals stand and the tool runs.
TEST_F(PolicyTest, PolicyTheProgramCannotOverruleRefusesTheStart) {
    for (const char* loosening : kLoosenings) {
        SCOPED_TRACE(loosening);
        ToolRun run = RunTool(RefusingImageMagick() + " " + Environment(loosening),
                              {"--keep-format", "-o", "out", "x.mpg", "x.pdf"});
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        EXPECT_NE(run.err.find("scalindo-batch: ImageMagick's security policy allows "),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(test::PathExistsForTest(dir / "work/out"));
        EXPECT_EQ(ProgramsRun(), std::vector<std::string>{});
    }
    ToolRun runs = RunTool(RefusingImageMagick(), {"-f", "png", "-o", "out", "x.gif"});
    EXPECT_EQ(runs.status, 0) << runs.out << runs.err;
    EXPECT_EQ(FolderEntries(dir / "work/out"), (std::vector<std::string>{"x.png"}));
}

// TMPDIR names no folder the program can make its private folder in: it refuses to start,
// naming TMPDIR, and writes its policy nowhere (not in the current folder, not at "/").
TEST_F(PolicyTest, UnusableTemporaryFolderRefusesTheStart) {
    WriteFileBytes(dir / "a-file", "not a folder");
    const bool rootHasPolicy = test::PathExistsForTest("/policy.xml");
    const struct {
        const char* name;
        std::string tmpdir;
        std::string reason;
    } cases[] = {
        {"a missing folder", dir / "missing", "no private temporary folder can be made in"},
        {"a file", dir / "a-file", "no private temporary folder can be made in"},
        {"a relative path", "tmp", "is not an absolute path"},
    };
    const std::vector<std::string> before = FolderEntries(dir / "work");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolRun run = RunTool("TMPDIR=" + c.tmpdir, {"-f", "png", "-o", "out", "x.gif"});
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        EXPECT_NE(run.err.find("scalindo-batch: cannot start: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("TMPDIR"), std::string::npos) << run.err;
        EXPECT_EQ(FolderEntries(dir / "work"), before);
        EXPECT_EQ(test::PathExistsForTest("/policy.xml"), rootHasPolicy);
    }
}

// The window: the same refusals, said on its terminal and in a message box (which a test
// cannot answer from outside: the process is ended once it has said why).
TEST_F(PolicyTest, WindowRefusesToStartWithTheReason) {
    WriteFileBytes(dir / "a-file", "not a folder");
    const struct {
        const char* name;
        std::vector<std::string> environment;
        std::string reason;
    } cases[] = {
        {"an unusable TMPDIR",
         {"TMPDIR=" + (dir / "a-file")},
         "scalindo: cannot start: no private temporary folder"},
        {"a policy the program cannot overrule",
         {RefusingImageMagick(), "HOME=" + (dir / "home")},
         "scalindo: ImageMagick's security policy allows "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> environment = c.environment;
        environment.push_back("QT_QPA_PLATFORM=offscreen");
        test::ToolProcess window(dir / "work", {SCALINDO_APP_PATH}, environment);
        // Until it has said why, or ended without saying so.
        bool ended = false;
        while (window.Err().find(c.reason) == std::string::npos && !ended) {
            ended = window.Ended(std::chrono::milliseconds(100));
        }
        EXPECT_NE(window.Err().find(c.reason), std::string::npos) << window.Err();
        window.Signal(SIGKILL);
    }
}

}  // namespace
}  // namespace scalindo
