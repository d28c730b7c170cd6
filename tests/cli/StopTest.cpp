// Stopping scalindo-batch with signals: the real executable as a child process over a
// generated corpus. A first signal stops the batch (exit 130, files in flight finish), a
// second ends it at once; neither leaves staging or temporary files behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/FileSystem.h"
#include "support/Fixtures.h"

extern char** environ;

namespace scalindo {
namespace {

using namespace std::chrono_literals;
using test::TempFolder;

// The tool running in `folder` with TMPDIR set to `tempRoot`; output to folder/.out (or to
// `stdoutFd` when given), errors to folder/.err.
class ToolProcess {
public:
    ToolProcess(const std::string& folder, const std::string& tempRoot,
                const std::vector<std::string>& arguments, int stdoutFd = -1)
        : folder_(folder) {
        std::vector<std::string> words = {SCALINDO_BATCH_PATH};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<std::string> environment = {"TMPDIR=" + tempRoot};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (std::string(*entry).rfind("TMPDIR=", 0) != 0)
                environment.push_back(*entry);
        }
        std::vector<char*> envp;
        for (auto& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        if (stdoutFd >= 0) {
            posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
        } else {
            posix_spawn_file_actions_addopen(&actions, 1, (folder + "/.out").c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
        }
        posix_spawn_file_actions_addopen(&actions, 2, (folder + "/.err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ToolProcess() {
        if (pid_ > 0 && !Ended(0ms)) {
            kill(pid_, SIGKILL);
            Ended(10s);
        }
        std::remove((folder_ + "/.out").c_str());
        std::remove((folder_ + "/.err").c_str());
    }

    // True once the tool takes its stop signals itself (they are blocked in every thread).
    bool WatchesSignals() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("SigBlk:", 0) == 0) {
                unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
                return (mask & (1ull << (SIGINT - 1))) != 0;
            }
        }
        return false;
    }
    void Signal(int signal) const { kill(pid_, signal); }
    // Waits up to `limit` for the end; the exit status, or -1 when killed by a signal.
    bool Ended(std::chrono::milliseconds limit) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            int raw = 0;
            if (waitpid(pid_, &raw, WNOHANG) == pid_) {
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
                pid_ = 0;
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(2ms);
        }
    }
    int status() const { return status_; }
    std::string Out() const { return test::ReadFileBytes(folder_ + "/.out"); }
    std::string Err() const { return test::ReadFileBytes(folder_ + "/.err"); }

private:
    std::string folder_;
    pid_t pid_ = 0;
    int status_ = -2;
};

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
        EXPECT_TRUE(platform::MakeDirectories(dir / "in"));
        EXPECT_TRUE(platform::MakeDirectories(dir / "tmp"));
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
        ToolProcess tool(dir.path(), dir / "tmp",
                         Arguments({"-j", "64", "--overwrite", "yes", "-o", "out"}, inputs));
        ASSERT_TRUE(WaitFor([&] { return tool.WatchesSignals(); }, 10s));
        std::this_thread::sleep_for(50ms);
        tool.Signal(SIGINT);
        ASSERT_TRUE(tool.Ended(60s)) << "the tool hangs after Ctrl-C";
        EXPECT_EQ(tool.status(), 130) << tool.Err();
        EXPECT_NE(tool.Out().find(" not started (stopped)\n"), std::string::npos) << tool.Out();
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
        ToolProcess tool(
            dir.path(), dir / "tmp",
            Arguments({"-j", "2", "--overwrite", "yes", "-f", "png", "--no-resize", "-o", "out"},
                      inputs));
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

// `scalindo-batch ... | head -1`: once nobody reads the results, the batch stops as on
// Ctrl-C, without dying of SIGPIPE and without starting another file.
TEST_F(StopTest, ClosedStandardOutputStopsTheBatch) {
    auto inputs = MakeCorpus(100, 300, 200);
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    ToolProcess tool(dir.path(), dir / "tmp",
                     Arguments({"-j", "2", "--overwrite", "yes", "-o", "out"}, inputs),
                     pipeEnds[1]);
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
