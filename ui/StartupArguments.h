// The window's command line: the files and folders to start with, or a request for the help
// or the version, which is answered in the terminal without opening a window.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

namespace scalindo::ui {

struct StartupArguments {
    enum class Action { OpenWindow, PrintHelp, PrintVersion, RefuseUsage };
    Action action = Action::OpenWindow;
    QStringList paths;      // as typed, in order
    QString unknownOption;  // with RefuseUsage
};

// Reads the arguments after the program name. Qt's own options must be gone already (the
// application object takes them), except that --help and --version are found anywhere before
// "--", so they work before any display is reached. "--" ends the options.
StartupArguments ReadStartupArguments(const QStringList& arguments);

// PrintHelp or PrintVersion when the raw arguments (Qt's options still in them) ask for the
// help or the version before any "--"; otherwise OpenWindow.
StartupArguments::Action InfoRequestOf(int argc, char** argv);

// The texts printed for --help and --version, each ending in a new line.
QString StartupHelpText();
QString StartupVersionText();

// The paths given on the command line as a drop gives them: each made absolute against
// `workingFolder`, kept when it is a folder or a picture the drop test accepts.
std::vector<std::string> StartupCandidates(const QStringList& paths, const QString& workingFolder);

class CDlgMain;

// Adds the command line's files to `window` once its event loop runs (the loading dialog
// needs the window shown), as a drop adds them; paths are taken against the current folder.
void ScheduleStartupFiles(CDlgMain& window, const QStringList& paths);

// Answers --help or --version on standard output, or refuses an unknown option on standard
// error; returns the exit status.
int AnswerInTerminal(const StartupArguments& read);

}  // namespace scalindo::ui
