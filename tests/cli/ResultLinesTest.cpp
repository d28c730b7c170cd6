// What scalindo-batch says about each file, end to end through the real executable: a damaged
// input converted with a warning (its line, the summary, the report), the frame files a picture
// was written as and an output a later file replaced (their lines, the summary, the report),
// --verbose's decoder and time, and camera RAW files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <regex>
#include <sstream>

#include "cli/BatchTool.h"
#include "support/DngFixture.h"
#include "support/Fixtures.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::MakePicture;
using test::PingSize;
using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

// Holds a finished run with standard output already cut into lines, so that tests can check a line
// by its position. The status starts at -1, which none of the tests accepts, until RunTool fills
// it in.
struct ToolRun {
    int status = -1;
    std::vector<std::string> lines;  // standard output
    std::string err;
};

// Runs the executable in `folder` with no terminal; `environment` ("NAME=value ...", quoted)
// comes before it.
ToolRun RunTool(const std::string& folder, const std::vector<std::string>& arguments,
                const std::string& environment = "") {
    std::vector<std::string> words = {SCALINDO_BATCH_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The environment text goes in unquoted, so the shell reads it as assignments for this one
    // command. A caller must therefore quote the values itself, as the planted PATH below does. An
    // empty text leaves just a leading space.
    test::ToolRun ran = test::RunShellCommand(folder, environment + " " + test::ShellWords(words));
    ToolRun run;
    run.status = ran.status;
    // getline drops the newline and keeps blank lines as empty strings, so a stray blank line in
    // the output changes the count that the tests check.
    std::istringstream out(ran.out);
    for (std::string line; std::getline(out, line);)
        run.lines.push_back(line);
    run.err = ran.err;
    return run;
}

// Used for failure messages, to show the whole output when the number of lines is wrong.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

// The first `fraction` of a picture's bytes: a file cut short in transfer.
void CutShort(const std::string& whole, const std::string& cut, double fraction) {
    // The product is rounded down: half of 1001 bytes keeps 500. The start of the file survives,
    // so its type can still be recognised while the picture data ends early.
    const std::string bytes = ReadFileBytes(whole);
    WriteFileBytes(cut, bytes.substr(0, static_cast<size_t>(bytes.size() * fraction)));
}

class ResultLinesTest : public testing::Test {
protected:
    TempFolder dir;
};

TEST_F(ResultLinesTest, DamagedInputIsConvertedWithAWarningCountedApartAndReported) {
    MakePicture(dir / "whole.jpg", 400, 300, "plasma:");
    // The second picture is a progressive JPEG, stored as several passes over the whole image.
    // Cutting it loses later passes, while cutting the plain one loses its lower rows, so two
    // kinds of damage are covered.
    test::RunMagick({"convert", dir / "whole.jpg", "-interlace", "JPEG", dir / "steps.jpg"});
    CutShort(dir / "whole.jpg", dir / "cut.jpg", 0.5);
    CutShort(dir / "steps.jpg", dir / "cut2.jpg", 0.5);
    // Two jobs run at once, yet the checks below expect the lines and the report entries in the
    // order of the inputs.
    ToolRun run = RunTool(dir.path(), {"--no-resize", "-j", "2", "-o", "out", "--report",
                                       "run.jsonl", "whole.jpg", "cut.jpg", "cut2.jpg"});
    // A warning is no failure: the run succeeds.
    EXPECT_EQ(run.status, 0) << run.err;
    // One line for each of the three inputs, then the summary.
    ASSERT_EQ(run.lines.size(), 4u) << Joined(run.lines);
    EXPECT_EQ(run.lines[0], "converted whole.jpg -> " + dir.path() + "/out/whole.jpg");
    const char* const damaged[] = {"cut", "cut2"};
    for (size_t i = 0; i < 2; ++i) {
        const std::string name = damaged[i], line = run.lines[i + 1];
        EXPECT_TRUE(std::regex_match(line, std::regex("converted " + name + "\\.jpg -> .*/" + name +
                                                      "\\.jpg \\(warning: the picture is "
                                                      "damaged: .+\\)")))
            << line;
        // The warning has to speak of the picture by the name the user gave, with no path under
        // /proc in it.
        EXPECT_EQ(line.find("/proc/"), std::string::npos) << line;
    }
    // In the summary a picture with a warning is left out of the plain "converted" number. The
    // report differs: there all three have the outcome "converted" and the warning stands in a
    // field of its own.
    EXPECT_EQ(run.lines[3], "1 converted, 2 with warnings, 0 skipped, 0 failed");
    // The damaged pictures are written at their full size, as far as they could be decoded.
    EXPECT_EQ(PingSize(dir / "out/cut.jpg"), (Size{400, 300}));

    std::istringstream report(ReadFileBytes(dir / "run.jsonl"));
    std::vector<std::string> entries;
    for (std::string line; std::getline(report, line);)
        if (line.rfind("{\"run\":", 0) != 0)  // the line naming the run
            entries.push_back(line);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_NE(entries[0].find(R"("outcome":"converted","reason":"","warning":"",)"),
              std::string::npos)
        << entries[0];
    // The reason stays empty for damaged pictures as well, so a reader of the report finds the
    // damage in "warning" and not in "reason".
    for (size_t i : {1, 2})
        EXPECT_NE(entries[i].find(R"("outcome":"converted","reason":"",)"
                                  R"("warning":"the picture is damaged: )"),
                  std::string::npos)
            << entries[i];
}

// However a decoder words its refusal (OpenJPEG ends its messages with a newline), each file
// keeps to its one line.
TEST_F(ResultLinesTest, PicturesCutShortGiveOneLineEach) {
    const char* const formats[] = {"jp2", "gif", "tif", "png", "webp", "bmp"};
    std::vector<std::string> arguments = {"-o", "out"};
    for (const char* format : formats) {
        const std::string whole = std::string("whole.") + format;
        MakePicture(dir / whole, 300, 200);
        // Keeps 60 percent of each file.
        CutShort(dir / whole, dir / (std::string("cut.") + format), 0.6);
        arguments.push_back(std::string("cut.") + format);
    }
    ToolRun run = RunTool(dir.path(), arguments);
    // At least one of the six can't be read at all, which makes the run's status 1.
    EXPECT_EQ(run.status, 1) << run.err;
    ASSERT_EQ(run.lines.size(), std::size(formats) + 1) << Joined(run.lines);
    for (size_t i = 0; i < std::size(formats); ++i) {
        const std::string name = std::string("cut.") + formats[i];
        // Both endings are accepted, since the formats differ in how much can be decoded from a
        // partial file. What is not accepted is a conversion that says nothing of the damage.
        EXPECT_TRUE(std::regex_match(run.lines[i],
                                     std::regex("failed " + name + ": not a readable picture.*|" +
                                                "converted " + name + " -> .* \\(warning: .+\\)")))
            << run.lines[i];
        // A message folded into one line must not leave a double space where its line break was.
        EXPECT_EQ(run.lines[i].find("  "), std::string::npos) << run.lines[i];
    }
    // The loose part in the middle leaves room for a "with warnings" count. The leading 0 means
    // that no cut picture passed as undamaged.
    EXPECT_TRUE(
        std::regex_match(run.lines.back(), std::regex("0 converted, .*0 skipped, [1-9] failed")))
        << run.lines.back();
}

TEST_F(ResultLinesTest, FrameFilesAndAnOutputALaterFileReplacedAreNamed) {
    // JPEG holds one picture per file, so the six frames become anim-0.jpg to anim-5.jpg.
    test::MakeFrames(dir / "anim.gif", 20, 10, 6);
    // Both p3 files map to out/p3.jpg. With --overwrite yes the later one in the list replaces
    // what the earlier one wrote.
    MakePicture(dir / "p3.jpg", 30, 20);
    MakePicture(dir / "p3.png", 20, 30);
    ToolRun run = RunTool(dir.path(), {"-f", "jpg", "-o", "out", "--overwrite", "yes", "--report",
                                       "run.jsonl", "anim.gif", "p3.jpg", "p3.png"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string out = dir.path() + "/out/";
    // The printed line shortens the six frame files to the first and the last, while the report
    // lists each. The replaced file differs too: the line names p3.png as it was typed, the report
    // by its full path.
    const struct {
        std::string line;
        std::string outputs;  // the report's list
        std::string reason;   // the report's reason
    } cases[] = {
        {"converted anim.gif -> " + out + "anim-0.jpg \xE2\x80\xA6 " + out +
             "anim-5.jpg (6 frames)",
         "[\"" + out + "anim-0.jpg\",\"" + out + "anim-1.jpg\",\"" + out + "anim-2.jpg\",\"" + out +
             "anim-3.jpg\",\"" + out + "anim-4.jpg\",\"" + out + "anim-5.jpg\"]",
         ""},
        {"converted p3.jpg -> " + out + "p3.jpg (replaced by a later file of the batch: p3.png)",
         "[\"" + out + "p3.jpg\"]", "replaced by a later file of the batch: " + dir / "p3.png"},
        {"converted p3.png -> " + out + "p3.jpg", "[\"" + out + "p3.jpg\"]", ""},
    };
    ASSERT_EQ(run.lines.size(), std::size(cases) + 1) << Joined(run.lines);
    std::istringstream report(ReadFileBytes(dir / "run.jsonl"));
    std::string runLine;  // the run's own line comes first
    // Taking this line off first keeps the report in step with the cases: the next getline returns
    // the entry of case 0.
    std::getline(report, runLine);
    EXPECT_EQ(runLine.rfind("{\"run\":", 0), 0u) << runLine;
    for (const auto& c : cases) {
        // The position in the table is also the position of the output line.
        const size_t n = static_cast<size_t>(&c - cases);
        EXPECT_EQ(run.lines[n], c.line);
        std::string entry;
        std::getline(report, entry);
        // One unbroken fragment is searched for, which also fixes the order of the fields:
        // outputs, outcome, reason.
        EXPECT_NE(entry.find("\"outputs\":" + c.outputs +
                             ",\"outcome\":\"converted\",\"reason\":\"" + c.reason + "\""),
                  std::string::npos)
            << entry;
    }
    // A replaced output still counts as converted, so the numbers read 3 and 1 although only two
    // of the three inputs have their result left in the folder.
    EXPECT_EQ(run.lines.back(),
              "3 converted, 0 skipped, 0 failed, 1 replaced by a later file of the batch");
}

TEST_F(ResultLinesTest, VerboseAddsTheDecoderAndTimeAndChangesNothingElse) {
    MakePicture(dir / "a.png", 40, 30);
    MakePicture(dir / "b.jpg", 40, 30);
    // The name says PNG but the content is plain text, so the refusal has to come from the
    // content.
    WriteFileBytes(dir / "notes.png", "not a picture");
    const std::vector<std::string> inputs = {"a.png", "b.jpg", "notes.png"};
    const std::string reason = ": not a readable picture: its content is of no picture type";

    // The tool runs three times into the same folder. Overwriting lets each run convert afresh, so
    // that the lines can be compared.
    std::vector<std::string> plainArguments = {"-o", "out", "--overwrite", "yes"};
    plainArguments.insert(plainArguments.end(), inputs.begin(), inputs.end());
    ToolRun plain = RunTool(dir.path(), plainArguments);
    EXPECT_EQ(plain.status, 1);
    ASSERT_EQ(plain.lines.size(), 4u) << Joined(plain.lines);
    EXPECT_EQ(plain.lines[0], "converted a.png -> " + dir.path() + "/out/a.jpg");
    EXPECT_EQ(plain.lines[1], "converted b.jpg -> " + dir.path() + "/out/b.jpg");
    // Only the start is compared; the message may go on after the reason.
    EXPECT_EQ(plain.lines[2].rfind("failed notes.png" + reason, 0), 0u) << plain.lines[2];
    EXPECT_EQ(plain.lines[3], "2 converted, 0 skipped, 1 failed");

    for (const char* flag : {"-v", "--verbose"}) {
        std::vector<std::string> arguments = plainArguments;
        arguments.insert(arguments.begin(), flag);
        ToolRun verbose = RunTool(dir.path(), arguments);
        EXPECT_EQ(verbose.status, 1);
        ASSERT_EQ(verbose.lines.size(), 4u) << Joined(verbose.lines);
        // The time differs from run to run, so the pattern asks for digits and not for a value.
        EXPECT_TRUE(std::regex_match(verbose.lines[0], std::regex("converted a\\.png -> .*/a\\.jpg "
                                                                  "\\(PNG, [0-9]+ ms\\)")))
            << verbose.lines[0];
        EXPECT_TRUE(std::regex_match(verbose.lines[1], std::regex("converted b\\.jpg -> .*/b\\.jpg "
                                                                  "\\(JPEG, [0-9]+ ms\\)")))
            << verbose.lines[1];
        // No decoder took the file: the time alone, and the reason as without -v.
        EXPECT_TRUE(std::regex_search(verbose.lines[2],
                                      std::regex("^failed notes\\.png \\([0-9]+ ms\\)" + reason)))
            << verbose.lines[2];
        // The flag leaves the counts as they were.
        EXPECT_EQ(verbose.lines[3], plain.lines[3]);
    }
}

TEST_F(ResultLinesTest, CameraRawIsConvertedAndFakeRawRefusedWithoutOutsidePrograms) {
    // Programs an extension-led reader would start for RAW files: each leaves a mark.
    ASSERT_EQ(mkdir((dir / "bin").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir / "marks").c_str(), 0755), 0);
    for (const char* name : {"ufraw-batch", "dcraw", "display", "gs"}) {
        const std::string program = dir / ("bin/" + std::string(name));
        // The script just touches a file named after itself, so the marks folder shows afterwards
        // which program was started.
        WriteFileBytes(program,
                       "#!/bin/sh\ntouch '" + dir / ("marks/" + std::string(name)) + "'\n");
        // Without the execute bit the shell or a library would pass over the script, and the empty
        // marks folder would prove nothing.
        chmod(program.c_str(), 0755);
    }
    // The planted folder comes first, ahead of any real program of the same name. $PATH stays in
    // double quotes for the shell to expand; ShellQuote covers the folder.
    const std::string planted = "PATH=" + cli::ShellQuote(dir / "bin") + ":\"$PATH\"";
    // Stored 64 x 48 and sideways (orientation 6): upright 48 x 64, fitted into 32 x 32.
    WriteFileBytes(dir / "shot.dng", test::MakeDngBytes(64, 48, 6));
    // The length is spelled out because the bytes include a NUL, at which a plain C string would
    // end: 8 bytes and the 5 of " junk" make 13.
    WriteFileBytes(dir / "noise.nef", std::string("\x4d\x4d\x00\x2a\x13\x37\xee\xff junk", 13));

    ToolRun run =
        RunTool(dir.path(), {"-v", "-r", "32x32", "-o", "out", "shot.dng", "noise.nef"}, planted);
    EXPECT_EQ(run.status, 1) << run.err;
    ASSERT_EQ(run.lines.size(), 3u) << Joined(run.lines);
    EXPECT_TRUE(std::regex_match(run.lines[0], std::regex("converted shot\\.dng -> .*/shot\\.jpg "
                                                          "\\(RAW, [0-9]+ ms\\)")))
        << run.lines[0];
    EXPECT_TRUE(std::regex_search(run.lines[1], std::regex("^failed noise\\.nef \\([0-9]+ ms\\): "
                                                           "not a readable picture")))
        << run.lines[1];
    EXPECT_EQ(run.lines[2], "1 converted, 0 skipped, 1 failed");
    EXPECT_EQ(test::PingFormat(dir / "out/shot.jpg"), "JPEG");
    // Upright the picture is 48x64, and its height sets the scale: 32/64 is one half, giving
    // 24x32. Had the orientation been ignored, the result would be 32x24.
    EXPECT_EQ(PingSize(dir / "out/shot.jpg"), (Size{24, 32}));
    EXPECT_EQ(test::FolderEntries(dir / "out"), std::vector<std::string>{"shot.jpg"});
    // An empty folder means that neither RAW file led to any of the planted programs being
    // started.
    EXPECT_EQ(test::FolderEntries(dir / "marks"), std::vector<std::string>{});
}

}  // namespace
}  // namespace scalindo
