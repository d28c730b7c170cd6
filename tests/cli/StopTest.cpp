// Stopping scalindo-batch with signals: the real executable as a child process over a
// generated corpus. A first signal stops the batch (exit 130, files in flight finish), a
// second ends it at once; neither leaves staging or temporary files behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "platform/FileSystem.h"
#include "support/Fixtures.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using namespace std::chrono_literals;
using test::TempFolder;

using test::ToolProcess;

// The tool running in `folder` with TMPDIR set to `tempRoot`; output to folder/.out (or to
// `stdoutFd` when given), errors to folder/.err.
std::unique_ptr<ToolProcess> StartTool(const std::string& folder, const std::string& tempRoot,
                                       const std::vector<std::string>& arguments,
                                       int stdoutFd = -1) {
    std::vector<std::string> words = {SCALINDO_BATCH_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return std::make_unique<ToolProcess>(folder, words,
                                         std::vector<std::string>{"TMPDIR=" + tempRoot}, stdoutFd);
}

// True once the tool takes its stop signals itself (they are blocked in every thread).
bool WatchesSignals(const ToolProcess& tool) {
    std::ifstream status("/proc/" + std::to_string(tool.pid()) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigBlk:", 0) == 0) {
            unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            return (mask & (1ull << (SIGINT - 1))) != 0;
        }
    }
    return false;
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::vector<std::string> NamesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& name : platform::ListFolder(folder)) {
        if (name.rfind(prefix, 0) == 0)
            found.push_back(name);
    }
    return found;
}

class StopTest : public testing::Test {
protected:
    // `count` copies of one picture in dir/in, listed as arguments.
    std::vector<std::string> MakeCorpus(int count, int width, int height) {
        EXPECT_TRUE(platform::MakeDirectories(dir / "in").ok());
        EXPECT_TRUE(platform::MakeDirectories(dir / "tmp").ok());
        test::MakePicture(dir / "in/p0.png", width, height);
        std::string bytes = test::ReadFileBytes(dir / "in/p0.png");
        std::vector<std::string> names = {"in/p0.png"};
        for (int i = 1; i < count; ++i) {
            names.push_back("in/p" + std::to_string(i) + ".png");
            test::WriteFileBytes(dir / names.back(), bytes);
        }
        return names;
    }
    std::vector<std::string> Arguments(std::vector<std::string> options,
                                       const std::vector<std::string>& inputs) {
        options.insert(options.end(), inputs.begin(), inputs.end());
        return options;
    }
    TempFolder dir;
};

TEST_F(StopTest, CtrlCWithManyJobsSoonAfterStartEndsWith130) {
    auto inputs = MakeCorpus(100, 300, 200);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        platform::RemoveTree(dir / "out");
        auto running =
            StartTool(dir.path(), dir / "tmp",
                      Arguments({"-j", "64", "--overwrite", "yes", "-o", "out"}, inputs));
        ToolProcess& tool = *running;
        ASSERT_TRUE(WaitFor([&] { return WatchesSignals(tool); }, 10s));
        std::this_thread::sleep_for(50ms);
        tool.Signal(SIGINT);
        ASSERT_TRUE(tool.Ended(60s)) << "the tool hangs after Ctrl-C";
        EXPECT_EQ(tool.status(), 130) << tool.Err();
        // A stop that came before the batch started ends the run at once, with no summary.
        EXPECT_TRUE(tool.Out().empty() ||
                    tool.Out().find(" not started (stopped)\n") != std::string::npos)
            << tool.Out();
        EXPECT_TRUE(NamesStartingWith(dir / "out", ".scalindo-").empty());
        EXPECT_TRUE(platform::ListFolder(dir / "tmp").empty());
    }
}

TEST_F(StopTest, StopSignalsDuringAFileLeaveNoTemporaryFiles) {
    auto inputs = MakeCorpus(4, 1200, 900);
    const struct {
        const char* name;
        std::vector<int> signals;
    } cases[] = {
        {"SIGTERM", {SIGTERM}},
        {"SIGHUP", {SIGHUP}},
        {"SIGPIPE", {SIGPIPE}},
        {"second Ctrl-C", {SIGINT, SIGINT}},
        {"SIGTERM then Ctrl-C", {SIGTERM, SIGINT}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RemoveTree(dir / "out");
        auto running = StartTool(
            dir.path(), dir / "tmp",
            Arguments({"-j", "2", "--overwrite", "yes", "-f", "png", "--no-resize", "-o", "out"},
                      inputs));
        ToolProcess& tool = *running;
        // Act while an output is being written: its staging folder is there.
        ASSERT_TRUE(WaitFor(
            [&] {
                return platform::IsDirectory(dir / "out") &&
                       !NamesStartingWith(dir / "out", ".scalindo-").empty();
            },
            30s));
        for (int signal : c.signals)
            tool.Signal(signal);
        ASSERT_TRUE(tool.Ended(60s));
        EXPECT_EQ(tool.status(), 130) << tool.Err();
        EXPECT_EQ(NamesStartingWith(dir / "out", ".scalindo-"), std::vector<std::string>{});
        EXPECT_EQ(platform::ListFolder(dir / "tmp"), std::vector<std::string>{});
    }
}

// Before the batch nothing needs finishing: a stop while the list or the report waits on a
// pipe that nobody opens, or while an endless list is read, ends the run at once.
TEST_F(StopTest, StopBeforeTheBatchEndsAtOnce) {
    auto inputs = MakeCorpus(1, 30, 20);
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int signal;
    } cases[] = {
        {"a list from a pipe nobody writes", {"--files-from", "fifo"}, SIGINT},
        {"an endless list", {"--files-from", "/dev/zero", "-0"}, SIGINT},
        {"a report to a pipe nobody reads", {"--report", "fifo", inputs[0]}, SIGINT},
        {"a report to a pipe, SIGTERM", {"--report", "fifo", inputs[0]}, SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {"-o", "out", "--overwrite", "yes"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        auto running = StartTool(dir.path(), dir / "tmp", arguments);
        ToolProcess& tool = *running;
        ASSERT_TRUE(WaitFor([&] { return WatchesSignals(tool); }, 10s));
        // Let it reach the wait (it never ends on its own); a stop before that ends it too.
        std::this_thread::sleep_for(200ms);
        tool.Signal(c.signal);
        ASSERT_TRUE(tool.Ended(30s)) << "the stop waits for the list or the report";
        EXPECT_EQ(tool.status(), 130) << tool.Err();
        EXPECT_EQ(platform::ListFolder(dir / "tmp"), std::vector<std::string>{});
        EXPECT_FALSE(test::PathExistsForTest(dir / "out/p0.jpg"));
    }
}

// A second Ctrl-C with many jobs: every staging folder in flight goes, also those made a
// moment before the signal came.
TEST_F(StopTest, SecondCtrlCWithManyJobsLeavesNoStagingFolder) {
    auto inputs = MakeCorpus(200, 400, 300);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        platform::RemoveTree(dir / "out");
        auto running = StartTool(
            dir.path(), dir / "tmp",
            Arguments({"-j", "64", "--overwrite", "yes", "-f", "png", "--no-resize", "-o", "out"},
                      inputs));
        ToolProcess& tool = *running;
        ASSERT_TRUE(WaitFor(
            [&] {
                return platform::IsDirectory(dir / "out") &&
                       NamesStartingWith(dir / "out", ".scalindo-").size() >= 8;
            },
            60s));
        tool.Signal(SIGINT);
        tool.Signal(SIGINT);
        ASSERT_TRUE(tool.Ended(60s));
        EXPECT_EQ(tool.status(), 130) << tool.Err();
        EXPECT_EQ(NamesStartingWith(dir / "out", ".scalindo-"), std::vector<std::string>{});
        EXPECT_EQ(platform::ListFolder(dir / "tmp"), std::vector<std::string>{});
    }
}

// `scalindo-batch ... | head -1`: once nobody reads the results, the batch stops as on
// Ctrl-C, without dying of SIGPIPE and without starting another file.
TEST_F(StopTest, ClosedStandardOutputStopsTheBatch) {
    auto inputs = MakeCorpus(100, 300, 200);
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    auto running =
        StartTool(dir.path(), dir / "tmp",
                  Arguments({"-j", "2", "--overwrite", "yes", "-o", "out"}, inputs), pipeEnds[1]);
    ToolProcess& tool = *running;
    close(pipeEnds[1]);
    std::string firstLine;
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
        firstLine += c;
    close(pipeEnds[0]);  // as head -1 does after its line
    EXPECT_EQ(firstLine.rfind("converted ", 0), 0u) << firstLine;
    ASSERT_TRUE(tool.Ended(60s)) << "the tool goes on with nobody reading";
    EXPECT_EQ(tool.status(), 130) << "killed by a signal (-1), or not seen as stopped\n"
                                  << tool.Err();
    // The files in flight when the next line failed (two jobs) may finish; no other starts.
    size_t written = platform::ListFolder(dir / "out").size();
    EXPECT_LT(written, 10u);
    EXPECT_EQ(NamesStartingWith(dir / "out", ".scalindo-"), std::vector<std::string>{});
    EXPECT_EQ(platform::ListFolder(dir / "tmp"), std::vector<std::string>{});
}

}  // namespace
}  // namespace scalindo
