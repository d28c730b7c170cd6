// scalindo-batch: the window's conversion from a terminal or a script, on the same engine,
// options record, naming, size decisions and overwrite rule.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace scalindo::cli {

// A stopped batch ends as a shell ends a command on Ctrl-C. An output file system that is full,
// over quota or read-only ends the batch with EX_TEMPFAIL of sysexits.h: the same command can
// succeed later, so a scheduler may requeue it (1 says that some inputs are bad).
enum ExitStatus {
    kExitOk = 0,
    kExitSomeFailed = 1,
    kExitUsage = 2,
    kExitTryLater = 75,
    kExitStopped = 130
};

struct Terminal {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool inIsTerminal = false;   // questions can be asked
    bool errIsTerminal = false;  // a progress bar can be drawn
};

// Runs the tool on its arguments (without the program name); returns the exit status.
int RunBatchTool(const std::vector<std::string>& arguments, Terminal& terminal);

// Asks for a stop: no new file starts, the files being converted finish (Ctrl-C). Any thread.
void RequestStop();

// One word of a command line, quoted for a POSIX shell when it needs it; a word with control
// characters as $'...' with the escapes of Printable.
std::string ShellQuote(const std::string& word);

}  // namespace scalindo::cli
