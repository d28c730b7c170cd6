// Files are only ever written under their own names, only after a successful write, and only
// picture decoders ever read them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/batch/ConvertFile.h"
#include "engine/output/OutputPath.h"
#include "engine/picture/Magick.h"
#include "platform/FileSystem.h"
#include "support/ConvertOne.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::FolderEntries;
using test::MakePicture;
using test::PingSize;
using test::ReadFileBytes;
using test::TempFolder;

// Runs single conversions through test::ConvertOne on damaged, oddly named or disguised inputs and
// checks both the reported outcome and what is on disk afterwards. The folders are members, so
// each test starts with its own empty pair. Most checks compare a complete folder listing, which
// makes a stray extra file fail a test just as a missing one does. Two tests ask the ImageMagick
// library directly what its policy allows and which limits it keeps.
class SafetyTest : public testing::Test {
protected:
    TempFolder in;
    TempFolder out;
};

TEST_F(SafetyTest, FailedConversionKeepsTheExistingOutputByteForByte) {
    test::MakeDamagedPicture(in / "big.png", 300, 200);
    // Takes the name the conversion would write, with content no encoder produces, so that even a
    // partly written output would show in the byte comparison below.
    test::WriteFileBytes(out / "big.ico", "the user's own file");
    ProjectConfig config = test::ConfigWriting("ico", out.path());
    ConvertResult result = test::ConvertOne(in / "big.png", config);
    EXPECT_EQ(result.outcome, ConvertOutcome::Failed);
    EXPECT_FALSE(result.reason.empty());
    // An empty folder path would be found at position 0, so this also fails if there is no private
    // folder to look for.
    EXPECT_EQ(result.reason.find(MagickRuntime::PrivateFolder()), std::string::npos)
        << "messages name the real files: " << result.reason;
    EXPECT_EQ(ReadFileBytes(out / "big.ico"), "the user's own file");
    EXPECT_EQ(FolderEntries(out.path()), (std::vector<std::string>{"big.ico"}));
}

TEST_F(SafetyTest, FailedInPlaceConversionKeepsTheOriginal) {
    test::MakeDamagedPicture(in / "big.png", 300, 200);
    // Read before converting, because the output path here is the input's own.
    const std::string original = ReadFileBytes(in / "big.png");
    ProjectConfig config = test::ConfigWriting("png", out.path());
    config.bChangeFormat = 0;
    config.bChangeFolder = 0;
    ConvertResult result = test::ConvertOne(in / "big.png", config);
    EXPECT_EQ(result.outcome, ConvertOutcome::Failed);
    EXPECT_EQ(ReadFileBytes(in / "big.png"), original);
    EXPECT_EQ(FolderEntries(in.path()), (std::vector<std::string>{"big.png"}));
}

TEST_F(SafetyTest, NamesWithImageMagickSyntaxAreReadAndWrittenLiterally) {
    const char* names[] = {"a%%b.png",  "x%[width].png", "fr%d.png",  "poly[1].png",
                           "*.png",     "q?.png",        "{a,b}.png", "-dash.png",
                           "@list.png", "|pipe.png",     "png:x.png", "sp ace.png"};
    // The folder part of the output path gets special characters too, so both halves of the path
    // must be taken literally.
    TempFolder weirdOut;
    std::string folder = weirdOut / "o%d[0]";
    ASSERT_TRUE(platform::MakeDirectories(folder).ok());
    ProjectConfig config = test::ConfigWriting("gif", folder);
    for (const char* name : names) {
        MakePicture(in / name, 30, 20);
        ConvertResult result = test::ConvertOne(in / name, config);
        // Stops at the first name that fails, since the checks below need a written file.
        ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << name << ": " << result.reason;
        std::string expected = MakeOutputPath(in / name, config);
        EXPECT_EQ(result.outputPath, expected);
        EXPECT_EQ(PingSize(expected), (Size{30, 20})) << name;
    }
    // Two names that ended up in one output would leave fewer than twelve entries, and an expanded
    // pattern could leave more.
    EXPECT_EQ(FolderEntries(folder).size(), std::size(names));
    EXPECT_EQ(FolderEntries(weirdOut.path()), (std::vector<std::string>{"o%d[0]"}));
}

TEST_F(SafetyTest, FileContentCannotAddArguments) {
    // A valid 1 x 1 bitmap whose comment holds convert arguments; with glob characters in its
    // name ImageMagick would read the file as an argument list.
    const std::string evil = out / "EVIL.png";
    // P1 starts a plain-text bitmap, in which a line beginning with # is a comment. Obeying its
    // -write would create EVIL.png beside the expected output, and the listing below would then
    // hold two names.
    test::WriteFileBytes(in / "poly[1].pbm", "P1\n# xc:red -write " + evil + "\n1 1\n0\n");
    ProjectConfig config = test::ConfigWriting("png", out.path());
    ConvertResult result = test::ConvertOne(in / "poly[1].pbm", config);
    ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
    EXPECT_EQ(FolderEntries(out.path()), (std::vector<std::string>{"poly[1].png"}));
}

TEST_F(SafetyTest, ScriptingCodersAreRefused) {
    for (const char* coder : {"MVG", "MSL", "SVG", "TXT", "TEXT", "EPHEMERAL", "URL", "PDF"}) {
        EXPECT_FALSE(IsRightsAuthorized(CoderPolicyDomain, ReadPolicyRights, coder)) << coder;
    }
    // Guards against a policy that passes the loop above merely by refusing everything.
    for (const char* coder : {"PNG", "JPEG", "GIF", "TIFF"}) {
        EXPECT_TRUE(IsRightsAuthorized(CoderPolicyDomain, ReadPolicyRights, coder)) << coder;
    }
    // A drawing script disguised as a picture reaches no other file.
    MakePicture(in / "secret.png", 5, 5);
    test::WriteFileBytes(in / "draw.png",
                         "viewbox 0 0 10 10\nimage over 0,0 0,0 '" + (in / "secret.png") + "'\n");
    ConvertResult result =
        test::ConvertOne(in / "draw.png", test::ConfigWriting("png", out.path()));
    EXPECT_EQ(result.outcome, ConvertOutcome::NotAnImage);
    EXPECT_TRUE(FolderEntries(out.path()).empty());
}

TEST_F(SafetyTest, NamedPipeIsNeverOpened) {
    // Opening a pipe would block the batch until something writes to it.
    ASSERT_EQ(mkfifo((in / "pipe.png").c_str(), 0600), 0);
    ConvertResult result =
        test::ConvertOne(in / "pipe.png", test::ConfigWriting("jpg", out.path()));
    EXPECT_EQ(result.outcome, ConvertOutcome::NotAnImage);
    EXPECT_NE(result.reason.find("not a plain file"), std::string::npos) << result.reason;
    // Asks the lower-level open as well, so the refusal does not rest on ConvertOne's own check.
    EXPECT_FALSE(OpenImage(in / "pipe.png", {OpenMode::Read}));
    EXPECT_TRUE(FolderEntries(out.path()).empty());
}

TEST_F(SafetyTest, ProgramPolicyAddsToTheSystemOne) {
    // The system's resource limits stay in force beside the program's own refusals.
    EXPECT_LT(GetMagickResourceLimit(WidthResource), static_cast<MagickSizeType>(1) << 40);
}

}  // namespace
}  // namespace scalindo
