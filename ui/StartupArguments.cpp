/*
 * Sorts the command line into paths and one action, then either prints an answer or hands the
 * paths to the window. InfoRequestOf runs the same parser over the raw arguments to find a help or
 * version request early, while ReadStartupArguments gives the full result that AnswerInTerminal
 * acts on. Paths go through StartupCandidates, which filters them as a drop would, before
 * ScheduleStartupFiles queues them for the window.
 */
#include "ui/StartupArguments.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QUrl>
#include <cstdio>

#include "resources/Version.h"
#include "ui/CDlgMain.h"
#include "ui/FileFilters.h"

namespace scalindo::ui {
namespace {

bool IsHelp(const QString& argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

bool IsVersion(const QString& argument) {
    return argument == QLatin1String("--version") || argument == QLatin1String("-v");
}

// An option word: "-x" or "--xyz" (a lone "-" is a file name).
bool IsOption(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

}  // namespace

// Help or version wins over an unknown option met earlier, because the loop goes on after a bad
// word: "--foo --help" gives PrintHelp. Of help and version, the first one met decides.
StartupArguments ReadStartupArguments(const QStringList& arguments) {
    StartupArguments read;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // After "--" even "-h" is a path. An empty argument is no option either, so it lands in
        // the paths.
        if (optionsEnded || !IsOption(argument)) {
            read.paths << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (IsHelp(argument)) {
            read.action = StartupArguments::Action::PrintHelp;
            return read;
        } else if (IsVersion(argument)) {
            read.action = StartupArguments::Action::PrintVersion;
            return read;
        } else if (read.action == StartupArguments::Action::OpenWindow) {
            // Only the first unknown option is recorded; once the action has left OpenWindow,
            // later ones are skipped.
            read.action = StartupArguments::Action::RefuseUsage;
            read.unknownOption = argument;
        }
    }
    return read;
}

StartupArguments::Action InfoRequestOf(int argc, char** argv) {
    QStringList arguments;
    // Starts at 1 to leave out the program name, which would otherwise be read as a path.
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Qt's own options are still among them here: an option unknown to the program is no
    // request for help or the version (the window's start refuses it once Qt took its own).
    const StartupArguments::Action action = ReadStartupArguments(arguments).action;
    return action == StartupArguments::Action::RefuseUsage ? StartupArguments::Action::OpenWindow
                                                           : action;
}

QString StartupHelpText() {
    // The English text is also the lookup key for translators: after an edit here, a translation
    // made for the old wording no longer matches and the English is shown.
    return QCoreApplication::translate(
        "Startup",
        "Usage: scalindo [OPTION]... [FILE]...\n"
        "Opens the Scalindo window with the pictures FILE... in its list (a folder adds the "
        "pictures inside it).\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n"
        "\n"
        "Qt's own options (-platform, -style, ...) are accepted too.\n"
        "scalindo-batch converts from a terminal: see scalindo-batch --help.\n");
}

QString StartupVersionText() {
    return QStringLiteral("scalindo ") + QString::fromLatin1(kVersion) + QStringLiteral("\n");
}

std::vector<std::string> StartupCandidates(const QStringList& paths, const QString& workingFolder) {
    QList<QUrl> urls;
    const QDir folder(workingFolder);
    for (const QString& path : paths) {
        // With the working folder /home/u, "../a.png" becomes /home/a.png; an absolute path
        // ignores the folder. fromLocalFile keeps characters such as '#' as part of the name,
        // where parsing the text as a URL would cut it there.
        urls << QUrl::fromLocalFile(QDir::cleanPath(folder.absoluteFilePath(path)));
    }
    return DroppedCandidates(urls);
}

void ScheduleStartupFiles(CDlgMain& window, const QStringList& paths) {
    std::vector<std::string> candidates = StartupCandidates(paths, QDir::currentPath());
    if (candidates.empty()) {
        return;
    }
    // The lambda holds its own copy of the candidates, as the local vector is gone when the queued
    // call runs. With the window as context object, Qt drops the call if the window is destroyed
    // first.
    QMetaObject::invokeMethod(
        &window, [&window, candidates] { window.AddFilesToList(candidates); },
        Qt::QueuedConnection);
}

int AnswerInTerminal(const StartupArguments& read) {
    switch (read.action) {
        case StartupArguments::Action::PrintHelp:
            std::fputs(StartupHelpText().toLocal8Bit().constData(), stdout);
            return 0;
        case StartupArguments::Action::PrintVersion:
            std::fputs(StartupVersionText().toLocal8Bit().constData(), stdout);
            return 0;
        case StartupArguments::Action::RefuseUsage:
            std::fputs(QCoreApplication::translate("Startup",
                                                   "scalindo: unknown option '%1'\n"
                                                   "Try 'scalindo --help'.\n")
                           .arg(read.unknownOption)
                           .toLocal8Bit()
                           .constData(),
                       stderr);
            // Status 2 lets a script tell a refused option from the 0 of an answered request.
            return 2;
        case StartupArguments::Action::OpenWindow:
            break;
    }
    return 0;
}

}  // namespace scalindo::ui
