// Running a program of this project as a child process, the way a user does: in a folder of
// the test's own, with no terminal, its output and errors captured.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace scalindo::test {

struct ToolRun {
    int status = -1;  // the exit status; -1 when a signal ended it
    std::string out;
    std::string err;
};

// Runs a shell command line in `folder` to its end, its standard input from the text `input`.
// `commandLine` is shell text: words from elsewhere go through ShellWords.
ToolRun RunShellCommand(const std::string& folder, const std::string& commandLine,
                        const std::string& input = "");
// The words quoted for the shell and joined by spaces.
std::string ShellWords(const std::vector<std::string>& words);

// A program started in `folder` with standard input from /dev/null and output and errors to
// files there (output to `stdoutFd` instead when given); `environment` ("NAME=value") adds to
// or replaces the test's own variables. Killed (if it still runs) and its files removed when
// the object ends.
class ToolProcess {
public:
    ToolProcess(const std::string& folder, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment = {}, int stdoutFd = -1);
    ~ToolProcess();
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    pid_t pid() const { return pid_; }
    void Signal(int signal) const;
    // Waits up to `limit` for the end; true once it ended (then status() holds its status).
    bool Ended(std::chrono::milliseconds limit);
    int status() const { return status_; }
    std::string Out() const;
    std::string Err() const;

private:
    std::string folder_;
    pid_t pid_ = 0;
    int status_ = -2;  // -2: not ended yet; -1: ended by a signal or never started
};

}  // namespace scalindo::test
