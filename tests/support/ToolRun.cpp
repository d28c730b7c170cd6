/*
 * Runs other programs for the tests in two ways, both with output and errors caught in hidden
 * files of the given folder. RunShellCommand goes through the shell, waits for the end, reads the
 * files and removes them. ToolProcess spawns the program without a shell and returns at once, so a
 * test can signal it, poll for its end and read what it has written so far. Both use the same
 * names, .out and .err, so runs that overlap need folders of their own.
 */
#include "support/ToolRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "support/Fixtures.h"

extern char** environ;

namespace scalindo::test {
namespace {

// Inside single quotes the shell takes everything literally except the quote itself, which is
// closed, escaped and opened again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The test's environment with `changes` ("NAME=value") put in place of the same names.
std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> environment = changes;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        for (const auto& change : changes) {
            // The name keeps its '=', so a change of PATH= does not also drop PATH_EXTRA=. Each
            // change therefore has to hold a '='.
            const std::string name = change.substr(0, change.find('=') + 1);
            replaced = replaced || text.rfind(name, 0) == 0;
        }
        if (!replaced) {
            environment.push_back(text);
        }
    }
    return environment;
}

// The pointers lead into the strings of `words`, which must stay alive and unchanged while they
// are used; the null at the end is what spawning expects.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (auto& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string ShellWords(const std::vector<std::string>& words) {
    std::string line;
    for (const auto& word : words) {
        line += (line.empty() ? "" : " ") + Quoted(word);
    }
    return line;
}

ToolRun RunShellCommand(const std::string& folder, const std::string& commandLine,
                        const std::string& input) {
    const std::string in = folder + "/.in", out = folder + "/.out", err = folder + "/.err";
    WriteFileBytes(in, input);
    const std::string line = "cd " + Quoted(folder) + " && " + commandLine + " >" + Quoted(out) +
                             " 2>" + Quoted(err) + " <" + Quoted(in);
    ToolRun run;
    const int raw = std::system(line.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFileBytes(out);
    run.err = ReadFileBytes(err);
    for (const auto& path : {in, out, err}) {
        std::remove(path.c_str());
    }
    return run;
}

ToolProcess::ToolProcess(const std::string& folder, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, int stdoutFd)
    : folder_(folder) {
    std::vector<std::string> words = arguments;
    std::vector<std::string> variables = ChangedEnvironment(environment);
    std::vector<char*> argv = Pointers(words);
    std::vector<char*> envp = Pointers(variables);
    // The child carries these actions out in the order added. The change of folder comes last, so
    // a relative `folder` still names the right place for the files opened before it.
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
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        // A pid of 0 makes Signal, Ended and the destructor treat a failed start as a program
        // already over.
        pid_ = 0;
        status_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

ToolProcess::~ToolProcess() {
    using namespace std::chrono_literals;
    // The first Ended collects a child that has finished by itself; the second collects the killed
    // one, so no zombie stays behind.
    if (pid_ > 0 && !Ended(0ms)) {
        kill(pid_, SIGKILL);
        Ended(10s);
    }
    std::remove((folder_ + "/.out").c_str());
    std::remove((folder_ + "/.err").c_str());
}

void ToolProcess::Signal(int signal) const {
    // After the end pid_ is 0, and kill with 0 would signal the test's own process group.
    if (pid_ > 0) {
        kill(pid_, signal);
    }
}

bool ToolProcess::Ended(std::chrono::milliseconds limit) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (pid_ > 0) {
        int raw = 0;
        if (waitpid(pid_, &raw, WNOHANG) == pid_) {
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            pid_ = 0;
            return true;
        }
        // Checked after the poll, so a limit of 0 still looks once.
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

std::string ToolProcess::Out() const {
    return ReadFileBytes(folder_ + "/.out");
}

std::string ToolProcess::Err() const {
    return ReadFileBytes(folder_ + "/.err");
}

}  // namespace scalindo::test
