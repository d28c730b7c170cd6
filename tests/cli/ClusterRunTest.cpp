// scalindo-batch as one task of many on a cluster: folders kept from a list, outputs that
// collide found before the batch, shares that do not depend on where the folder is mounted,
// appended reports, and reruns that redo only what changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <sstream>

#include <filesystem>

#include "platform/FileSystem.h"
#include "support/Fixtures.h"
#include "support/OutputLines.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::MakePicture;
using test::PathExistsForTest;
using test::PingSize;
using test::ReadFileBytes;
using test::TempFolder;
using test::ToolRun;
using test::WriteFileBytes;

// Runs the batch program in `folder` through a shell and hands back its status, out and err. Each
// argument passes through ShellWords, because names such as "set1/1 Silk.png" hold a space and
// must reach the program as one word. `environment` is pasted in as it stands, so it must already
// be shell text of the form NAME=value NAME=value.
ToolRun RunTool(const std::string& folder, const std::vector<std::string>& arguments,
                const std::string& environment = "") {
    std::vector<std::string> words = {SCALINDO_BATCH_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The task variables are removed first, so that a test run which is itself an array or
    // parallel task doesn't lend its own index to the program. `env` reads its -u options, then
    // assignments, then the command, so the values a test passes in `environment` still take
    // effect after the removal.
    return test::RunShellCommand(folder,
                                 "env -u SLURM_ARRAY_TASK_ID -u SLURM_ARRAY_TASK_MIN "
                                 "-u SLURM_ARRAY_TASK_COUNT -u JOB_COMPLETION_INDEX "
                                 "-u PARALLEL_SEQ " +
                                     environment + " " + test::ShellWords(words));
}

std::vector<std::string> Lines(const std::string& text) {
    return test::OutputLines(text);
}

// The value of a string field of a report line, escapes left as written.
std::string Field(const std::string& line, const std::string& name) {
    // The key is matched with its quotes and with no space around the colon, so a field whose
    // value is not a string isn't found. An absent field and an empty one both give "".
    const std::string key = "\"" + name + "\":\"";
    const size_t at = line.find(key);
    if (at == std::string::npos)
        return "";
    size_t end = at + key.size();
    // A backslash carries the next character with it, so an escaped quote doesn't end the value:
    // in a\"b" the scan goes a, \", b and stops at the last quote.
    while (line[end] != '"')
        end += line[end] == '\\' ? 2 : 1;
    return line.substr(at + key.size(), end - at - key.size());
}

// The outputs a run converted or would convert, as its lines name them ("converted A -> B" or,
// in a dry run, the convert command's last word).
std::set<std::string> OutputsNamed(const std::string& out) {
    // A set, so neither the order of the lines nor a repeated output shows in the result; a test
    // that cares about repeats has to count them itself.
    std::set<std::string> outputs;
    for (const auto& line : Lines(out)) {
        // The arrow separates input from output in a "converted" line, and the 4 skipped below is
        // its length, so outputs with spaces come back whole. A dry-run line is cut at its last
        // space instead, which suits only outputs without spaces; the dry-run tests here name
        // their pictures p0.png or q0.png for that.
        const size_t arrow = line.find(" -> ");
        if (line.rfind("converted ", 0) == 0 && arrow != std::string::npos)
            outputs.insert(line.substr(arrow + 4));
        else if (line.rfind("convert ", 0) == 0)
            outputs.insert(line.substr(line.rfind(' ') + 1));
    }
    return outputs;
}

// Each test gets its own temporary folder with three 30x20 pictures. Two share the name "1
// Silk.png" in different folders, which makes them collide when folders are dropped, and the third
// lies one level deeper, under the second's folder.
class ClusterRunTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"set1/1 Silk.png", "set9/1 Silk.png", "set9/sub/2.png"}) {
            platform::MakeDirectories(platform::FolderOf(dir / name));
            MakePicture(dir / name, 30, 20);
        }
    }
    TempFolder dir;
};

// A list names its files with their folders: --keep-tree keeps them, so equal names in two
// folders stay two outputs.
TEST_F(ClusterRunTest, KeepTreeKeepsTheFoldersTheListWrites) {
    const std::string a = dir / "set1/1 Silk.png", b = dir / "set9/1 Silk.png",
                      c = dir / "set9/sub/2.png";
    // Relative entries keep their folders as written, less a leading "./". Absolute ones lose the
    // folder that all of them share: with set1 and set9 both listed that is the test folder, with
    // only set9 files it is set9, leaving "sub/2.jpg". --base names the folder to cut at instead.
    const struct {
        std::string list;
        std::vector<std::string> more;
        std::set<std::string> outputs;  // below kt/
    } cases[] = {
        {"set1/1 Silk.png\nset9/1 Silk.png\n./set9/sub/2.png\n",
         {},
         {"set1/1 Silk.jpg", "set9/1 Silk.jpg", "set9/sub/2.jpg"}},
        {a + "\n" + b + "\n" + c + "\n",
         {},
         {"set1/1 Silk.jpg", "set9/1 Silk.jpg", "set9/sub/2.jpg"}},
        {b + "\n" + c + "\n", {}, {"1 Silk.jpg", "sub/2.jpg"}},
        {a + "\n" + c + "\n", {"--base", dir.path()}, {"set1/1 Silk.jpg", "set9/sub/2.jpg"}},
        {"set9/sub/2.png\n" + a + "\n", {"--base", "set9"}, {"sub/2.jpg", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // Each case starts without kt, so files of the case before can't affect the conversions or
        // the check that a refused run made nothing.
        std::filesystem::remove_all(dir / "kt");
        WriteFileBytes(dir / "list", c.list);
        std::vector<std::string> arguments = {"-o", "kt", "--keep-tree", "--files-from", "list"};
        arguments.insert(arguments.end(), c.more.begin(), c.more.end());
        ToolRun run = RunTool(dir.path(), arguments);
        // An empty name among the outputs marks a case that must be refused: the picture in set1
        // lies outside --base set9. The other names of such a case aren't compared, since one bad
        // entry stops the whole run.
        if (c.outputs.count("") > 0) {
            EXPECT_EQ(run.status, 2) << run.err;
            EXPECT_NE(run.err.find("is not inside --base set9"), std::string::npos) << run.err;
            EXPECT_FALSE(PathExistsForTest(dir / "kt")) << "refused before anything was made";
            continue;
        }
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        // The program is given the relative "kt" but names its outputs by full path, so the test
        // folder goes in front.
        std::set<std::string> expected;
        for (const auto& output : c.outputs)
            expected.insert(dir / ("kt/" + output));
        EXPECT_EQ(OutputsNamed(run.out), expected) << run.out;
        for (const auto& output : expected)
            EXPECT_EQ(PingSize(output), (Size{30, 20})) << output;
    }
    // This path leads back into set1, the folder the run starts in, yet it is refused: the leading
    // ".." in the text is enough.
    WriteFileBytes(dir / "set1/up", "../set1/1 Silk.png\n");
    ToolRun above = RunTool(dir / "set1", {"-o", "kt", "--keep-tree", "--files-from", "up"});
    EXPECT_EQ(above.status, 2);
    EXPECT_NE(above.err.find("lies above the current folder (use --base)"), std::string::npos)
        << above.err;
}

// Without --keep-tree, two inputs with one output are said before the batch starts, with what
// the rule for existing files will do with the later one; rename gives each a name.
TEST_F(ClusterRunTest, CollidingOutputsAreSaidBeforeTheBatch) {
    WriteFileBytes(dir / "list", "set1/1 Silk.png\nset9/1 Silk.png\nset9/sub/2.png\n");
    // The input is named as the list writes it and the output by full path. Only the later input
    // is counted, hence "1 input" for a pair.
    const std::string said =
        "scalindo-batch: 1 input would write the output of an earlier input: set9/1 Silk.png -> " +
        (dir / "out/1 Silk.jpg") + " (as set1/1 Silk.png); ";
    const struct {
        const char* rule;
        const char* outcome;  // "": nothing said
        size_t outputs;
    } cases[] = {
        {"no", "the later is skipped", 2},
        {"ask", "the later is asked about", 2},
        {"yes", "the later replaces the earlier", 2},
        {"update", "the later replaces the earlier", 2},
        {"rename", "", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // With out gone, the only existing file an input can meet is one made earlier in the same
        // run.
        std::filesystem::remove_all(dir / "out");
        ToolRun run =
            RunTool(dir.path(), {"-o", "out", "--overwrite", c.rule, "--files-from", "list"});
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        const bool warned = *c.outcome != '\0';
        // For rename the outcome is empty, so this looks for the shared start of the message and
        // expects not to find it. The next check uses a shorter piece, so a differently worded
        // warning would be caught too.
        EXPECT_EQ(run.err.find(said + c.outcome) != std::string::npos, warned) << run.err;
        EXPECT_EQ(run.err.find("would write the output") != std::string::npos, warned);
        EXPECT_EQ(test::FolderEntries(dir / "out").size(), c.outputs) << run.out;
    }
}

// Two nodes that mount the shared folder at different places take complementary shares.
TEST_F(ClusterRunTest, SharesDoNotDependOnWhereTheFolderIsMounted) {
    // The link points at the test folder itself, so mount-b/p0.png and p0.png are one file under
    // two paths, as on two nodes.
    ASSERT_EQ(symlink(dir.path().c_str(), (dir / "mount-b").c_str()), 0);
    std::string listA, listB;
    for (int i = 0; i < 24; ++i) {
        const std::string name = "p" + std::to_string(i) + ".png";
        MakePicture(dir / name, 12, 10);
        listA += dir / (name + "\n");
        listB += dir / ("mount-b/" + name + "\n");
    }
    WriteFileBytes(dir / "list-a", listA);
    WriteFileBytes(dir / "list-b", listB);
    const struct {
        std::vector<std::string> layout;  // options besides the list and the share
    } layouts[] = {{{"-o", "out"}}, {{"-o", "out", "--keep-tree"}}, {{"--next-to-input"}}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(test::ShellWords(layout.layout));
        // A multiset keeps a picture that lands in both shares twice. The total of 24 alone could
        // hide one picture taken twice and another missed; the count of distinct names after it
        // rules that out.
        std::multiset<std::string> names;
        for (int k = 1; k <= 2; ++k) {
            // Share 1/2 reads the list with the plain paths and share 2/2 the one through the
            // link. If the split used the full path, some pictures would fall in both shares or in
            // neither.
            const std::string mount = k == 1 ? "a" : "b";
            std::vector<std::string> arguments = {"-n", "--files-from", "list-" + mount, "--shard",
                                                  std::to_string(k) + "/2"};
            arguments.insert(arguments.end(), layout.layout.begin(), layout.layout.end());
            ToolRun run = RunTool(dir.path(), arguments);
            ASSERT_EQ(run.status, 0) << run.err;
            // Only the file name is compared, since with --next-to-input the folder in front
            // differs between the two mounts.
            for (const auto& output : OutputsNamed(run.out))
                names.insert(output.substr(output.rfind('/') + 1));
        }
        EXPECT_EQ(names.size(), 24u) << "each input in one share";
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 24u);
    }
}

// The same command run again converts nothing; a changed option or input redoes what changed.
TEST_F(ClusterRunTest, UpdateRedoesOnlyWhatChanged) {
    const std::vector<std::string> common = {
        "-o",       "out",     "--overwrite",     "update",
        "--report", "r.jsonl", "set1/1 Silk.png", "set9/sub/2.png"};
    auto run = [&](std::vector<std::string> more) {
        more.insert(more.end(), common.begin(), common.end());
        return RunTool(dir.path(), more);
    };
    ASSERT_EQ(run({"-r", "20x10"}).status, 0);
    // The steps build on one another, so their order matters: each one's summary counts what
    // differs from the run before. Sizes fit the 30x20 picture into the box: 20x10 halves it to
    // 15x10, and 10x5 quarters it to 7.5x5, rounded to 8x5. The last step shows that the changed
    // input was recorded and isn't redone again.
    const struct {
        const char* what;
        std::vector<std::string> options;
        bool touchFirst;
        const char* summary;
        Size size;
    } steps[] = {
        {"the same command", {"-r", "20x10"}, false, "0 converted, 2 skipped", {15, 10}},
        {"another size", {"-r", "10x5"}, false, "2 converted, 0 skipped", {8, 5}},
        {"an input changed", {"-r", "10x5"}, true, "1 converted, 1 skipped", {8, 5}},
        {"again", {"-r", "10x5"}, false, "0 converted, 2 skipped", {8, 5}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.touchFirst)
            MakePicture(dir / "set1/1 Silk.png", 30, 20, "xc:green");
        ToolRun again = run(step.options);
        ASSERT_EQ(again.status, 0) << again.err;
        EXPECT_NE(again.out.find(step.summary), std::string::npos) << again.out;
        EXPECT_EQ(PingSize(dir / "out/2.jpg"), step.size);
    }
    const std::vector<std::string> report = Lines(ReadFileBytes(dir / "r.jsonl"));
    ASSERT_EQ(report.size(), 15u) << "five runs appended, each a run line and two results";
    EXPECT_EQ(Field(report[4], "reason"), "up to date") << report[4];
}

// A rerun appends to the report, each run opening its part with a line naming it; with
// "--report -" the report is standard output and the result lines go to standard error.
TEST_F(ClusterRunTest, ReportsAreAppendedAndMayGoToStandardOutput) {
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(RunTool(dir.path(), {"-o", "out", "--overwrite", "no", "--report", "r.jsonl",
                                       "--shard", "1/1", "set9/sub/2.png"})
                      .status,
                  0);
    const std::vector<std::string> report = Lines(ReadFileBytes(dir / "r.jsonl"));
    ASSERT_EQ(report.size(), 4u);
    // Each run writes one run line and one result, so the run lines are 0 and 2 and the results 1
    // and 3.
    for (size_t line : {0u, 2u}) {
        EXPECT_EQ(report[line].rfind("{\"run\":{\"started\":\"", 0), 0u) << report[line];
        EXPECT_EQ(Field(report[line], "task"), "shard 1/1 from the command line");
        EXPECT_EQ(Field(report[line], "options").size(), 16u) << report[line];
    }
    EXPECT_EQ(Field(report[1], "outcome"), "converted");
    EXPECT_EQ(Field(report[3], "outcome"), "skipped") << "the first run's line is kept";

    ToolRun piped = RunTool(dir.path(), {"-o", "piped", "--report", "-", "set9/sub/2.png"});
    ASSERT_EQ(piped.status, 0) << piped.err;
    const std::vector<std::string> lines = Lines(piped.out);
    // One run line and one result; a "converted" line or the summary on standard output would
    // raise the count and break a reader that expects only report lines.
    ASSERT_EQ(lines.size(), 2u) << piped.out;
    EXPECT_EQ(Field(lines[1], "outcome"), "converted");
    EXPECT_NE(piped.err.find("converted set9/sub/2.png -> "), std::string::npos) << piped.err;
    EXPECT_NE(piped.err.find("1 converted, 0 skipped, 0 failed"), std::string::npos);
}

// Rerunning one task of an array (--array=2) takes share 2 of N, the share --shard 2/N takes.
TEST_F(ClusterRunTest, ARerunOfOneArrayIndexTakesItsOwnShare) {
    std::string list;
    for (int i = 0; i < 12; ++i) {
        MakePicture(dir / ("q" + std::to_string(i) + ".png"), 12, 10);
        list += "q" + std::to_string(i) + ".png\n";
    }
    WriteFileBytes(dir / "list", list);
    const std::vector<std::string> common = {"-n", "-o", "out", "--files-from", "list"};
    auto with = [&](const std::string& shard, const std::string& environment) {
        std::vector<std::string> arguments = common;
        arguments.insert(arguments.end(), {"--shard", shard});
        return RunTool(dir.path(), arguments, environment);
    };
    ToolRun direct = with("2/3", "");
    // A rerun of one index reports a minimum of 2 and a count of 1, which says nothing of the
    // original array. The total therefore comes from "auto/3", and the index itself is the share:
    // 2 of 3.
    ToolRun rerun =
        with("auto/3", "SLURM_ARRAY_TASK_ID=2 SLURM_ARRAY_TASK_MIN=2 SLURM_ARRAY_TASK_COUNT=1");
    // Both statuses are checked before the outputs are compared, because two failed runs that name
    // no output would compare equal.
    ASSERT_EQ(direct.status, 0) << direct.err;
    ASSERT_EQ(rerun.status, 0) << rerun.err;
    EXPECT_NE(rerun.err.find("shard 2/3 from SLURM_ARRAY_TASK_ID=2:"), std::string::npos)
        << rerun.err;
    EXPECT_EQ(OutputsNamed(rerun.out), OutputsNamed(direct.out));
    // With plain "auto" the share is worked out from the array: index 5 in an array of 3 starting
    // at 4 is 5 - 4 + 1 = 2, so again share 2 of 3.
    ToolRun counted = with("auto",
                           "SLURM_ARRAY_TASK_ID=5 SLURM_ARRAY_TASK_MIN=4 "
                           "SLURM_ARRAY_TASK_COUNT=3");
    ASSERT_EQ(counted.status, 0) << counted.err;
    EXPECT_EQ(OutputsNamed(counted.out), OutputsNamed(direct.out));
}

}  // namespace
}  // namespace scalindo
