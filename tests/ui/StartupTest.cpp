// Starting the window from the desktop: files and folders on the command line land in the list
// as a drop puts them there, --help and --version answer in the terminal without a window, and
// the menu entry carries the names and types the desktop matches the program by.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <fstream>
#include <set>
#include <sstream>

#include "app/AppIdentity.h"
#include "platform/FileSystem.h"
#include "resources/Strings.h"
#include "support/Fixtures.h"
#include "support/ToolRun.h"
#include "ui/CDlgMain.h"
#include "ui/StartupArguments.h"

namespace scalindo::ui {
namespace {

using Action = StartupArguments::Action;

// The order is kept, so a comparison with the result tests the order of the list as well.
std::vector<std::string> Paths(const std::vector<FileEntry>& files) {
    std::vector<std::string> paths;
    for (const auto& file : files) {
        paths.push_back(file.szPath);
    }
    return paths;
}

TEST(StartupArguments, OptionsAndFilesAreToldApart) {
    struct Case {
        QStringList arguments;
        Action action;
        QStringList paths;
    };
    // In these rows help and version end the reading: "a.jpg" before --help is kept, "a.jpg" after
    // --version is not. An unknown option does not end it, so "a.jpg" after --frobnicate is still
    // listed. "--" is dropped itself and turns the words behind it into paths, and a lone "-"
    // counts as a path.
    const Case cases[] = {
        {{}, Action::OpenWindow, {}},
        {{"a.jpg", "dir"}, Action::OpenWindow, {"a.jpg", "dir"}},
        {{"a.jpg", "--help"}, Action::PrintHelp, {"a.jpg"}},
        {{"-h"}, Action::PrintHelp, {}},
        {{"--version", "a.jpg"}, Action::PrintVersion, {}},
        {{"-v"}, Action::PrintVersion, {}},
        {{"--", "--help", "-x.jpg"}, Action::OpenWindow, {"--help", "-x.jpg"}},
        {{"--frobnicate", "a.jpg"}, Action::RefuseUsage, {"a.jpg"}},
        {{"-"}, Action::OpenWindow, {"-"}},
    };
    for (const Case& c : cases) {
        const StartupArguments read = ReadStartupArguments(c.arguments);
        EXPECT_EQ(read.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(read.paths, c.paths) << c.arguments.join(' ').toStdString();
    }
}

TEST(StartupArguments, HelpAndVersionAreFoundAmongQtOptions) {
    // These strings own the characters that argv points to, so they must stay unchanged while argv
    // is in use. No null pointer closes argv; the count alone marks its end.
    std::string words[] = {"scalindo", "-platform", "xcb", "--version", "--", "--help"};
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    // "-platform" and its value "xcb" are passed over, and --version is found at index 3. The
    // --help behind "--" does not compete with it.
    EXPECT_EQ(InfoRequestOf(static_cast<int>(argv.size()), argv.data()), Action::PrintVersion);
    // With a count of 3 the reading stops after "xcb", one word before --version, so the window
    // opens.
    EXPECT_EQ(InfoRequestOf(3, argv.data()), Action::OpenWindow);
    // After "--" a word is a file name, even "--help".
    char* afterEnd[] = {argv[0], argv[4], argv[5]};
    EXPECT_EQ(InfoRequestOf(3, afterEnd), Action::OpenWindow);
}

// Gives each test a folder with two pictures at the top, one picture two levels down and a text
// file, and makes it the current folder so that relative paths can be tried.
class StartupFilesTest : public testing::Test {
protected:
    void SetUp() override {
        test::MakePicture(folder / "a.png", 20, 10);
        test::MakePicture(folder / "b c.jpg", 20, 10);
        ASSERT_TRUE(platform::MakeDirectories(folder / "sub/deeper").ok());
        test::MakePicture(folder / "sub/deeper/d.gif", 8, 8);
        test::WriteFileBytes(folder / "notes.txt", "x");
        // The current folder belongs to the whole process, so it is noted before the change and
        // put back in TearDown for the tests that follow.
        previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(folder.path()));
    }
    // TearDown runs before the members are destroyed, so the process has left the temporary folder
    // before its object goes.
    void TearDown() override { QDir::setCurrent(previous); }

    test::TempFolder folder;
    QString previous;
};

TEST_F(StartupFilesTest, RelativeAbsoluteAndFolderPathsBecomeDropCandidates) {
    const QStringList paths = {"a.png", "./sub/../b c.jpg", "notes.txt", "missing.png",
                               QString::fromStdString(folder / "sub")};
    // Three of the five paths remain. "./sub/../b c.jpg" is reduced to its plain absolute form,
    // the text file and the missing picture drop out, and "sub" stays a folder that is not yet
    // opened up.
    EXPECT_EQ(StartupCandidates(paths, QDir::currentPath()),
              (std::vector<std::string>{folder / "a.png", folder / "b c.jpg", folder / "sub"}));
}

TEST_F(StartupFilesTest, TheWindowListsThemOnceItRuns) {
    MemoryProfileStore profile;
    CDlgMain window(profile);
    ScheduleStartupFiles(window, {"sub", "a.png", "notes.txt"});
    EXPECT_TRUE(window.files().empty());  // nothing before the event loop runs
    window.show();
    // Two entries are expected from three arguments: "sub" yields the one picture below it,
    // "a.png" itself, and "notes.txt" nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.files().size() == 2; }, 10000));
    // The order follows the command line, so the picture from "sub" comes before "a.png".
    EXPECT_EQ(Paths(window.files()),
              (std::vector<std::string>{folder / "sub/deeper/d.gif", folder / "a.png"}));
}

// The real program, with no display at all: it must answer and end without one.
TEST(StartupProgram, HelpAndVersionPrintAndExitWithoutAWindow) {
    test::TempFolder home;
    // The arguments go into the command unquoted, so one string can hold several words, as in
    // "-platform xcb --version". The home folder and the program's path are quoted, since they may
    // contain spaces.
    auto run = [&](const std::string& platform, const std::string& arguments) {
        return test::RunShellCommand(
            home.path(), "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + platform +
                             " HOME=" + test::ShellWords({home.path()}) + " " +
                             test::ShellWords({SCALINDO_WINDOW_PATH}) + " " + arguments);
    };
    test::ToolRun help = run("", "--help");
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_NE(help.out.find("Usage: scalindo [OPTION]... [FILE]..."), std::string::npos);
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    // With both display variables removed, creating a QApplication on xcb would abort. Status 0
    // therefore shows that the version is answered before that point.
    test::ToolRun version = run("", "-platform xcb --version");
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, "scalindo 1.1\n");
    // The unknown option is run on the offscreen platform. It has to end with status 2 and name
    // the option on the error stream.
    test::ToolRun unknown = run("QT_QPA_PLATFORM=offscreen", "--frobnicate");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("--frobnicate"), std::string::npos);
    // The three runs share this home folder, so one look covers them together.
    EXPECT_TRUE(test::FolderEntries(home.path()).empty());  // no profile written
}

// The menu entry, read as the desktop reads it.
std::map<std::string, std::string> DesktopEntry() {
    std::ifstream file(std::string(SCALINDO_SOURCE_DIR) + "/packaging/" + kDesktopFileName +
                       ".desktop");
    // The keys of all sections land in one map, and a key that occurs twice keeps its last value.
    std::map<std::string, std::string> keys;
    std::string line;
    while (std::getline(file, line)) {
        auto equals = line.find('=');
        // Section headers and blank lines have no "=", and testing that first keeps line[0] from
        // being read on an empty line. The split is at the first "=", so a value may contain more
        // of them.
        if (equals != std::string::npos && line[0] != '#') {
            keys[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return keys;
}

// "ext" -> MIME type from the shared MIME database's globs ("weight:type:*.ext").
std::map<std::string, std::string> MimeTypesByExtension() {
    // If the file cannot be opened, the loop does not run and the map stays empty, which the test
    // takes as a reason to skip.
    std::ifstream globs("/usr/share/mime/globs2");
    std::map<std::string, std::string> types;
    std::string line;
    while (std::getline(globs, line)) {
        std::istringstream fields(line);
        std::string weight, type, glob;
        // "50:image/png:*.png" becomes "png" -> "image/png". A pattern that does not begin with
        // "*." names no plain extension and is left out.
        if (std::getline(fields, weight, ':') && std::getline(fields, type, ':') &&
            std::getline(fields, glob) && glob.rfind("*.", 0) == 0) {
            types.emplace(glob.substr(2), type);  // the first (heaviest) line wins
        }
    }
    return types;
}

TEST(DesktopEntry, MatchesTheProgramsNamesAndOpensEveryPictureTypeItReads) {
    const auto entry = DesktopEntry();
    ASSERT_FALSE(entry.empty()) << "no packaging/" << kDesktopFileName << ".desktop";
    // %F lets the desktop hand over several files in one start, instead of starting the program
    // once for each.
    EXPECT_EQ(entry.at("Exec"), "scalindo %F");
    // Qt names the X11 window class after the application name.
    EXPECT_EQ(entry.at("StartupWMClass"), LoadStringText(IDS_APP_TITLE));

    const auto types = MimeTypesByExtension();
    // The skip comes after the name checks, so those still run on a machine without the database.
    if (types.empty()) {
        GTEST_SKIP() << "no shared MIME database";
    }
    std::set<std::string> listed;
    std::istringstream mimeTypes(entry.at("MimeType"));
    for (std::string type; std::getline(mimeTypes, type, ';');) {
        listed.insert(type);
    }
    // Every extension of "All Supported files", and the cursors the drop test takes too.
    const std::string& filter = LoadStringText(IDS_IMAGE_FILTER);
    const size_t begin = filter.find('/') + 1;
    std::istringstream patterns(filter.substr(begin, filter.find('/', begin) - begin) + ";*.cur");
    for (std::string pattern; std::getline(patterns, pattern, ';');) {
        auto type = types.find(pattern.substr(2));
        // An extension the installed database does not know is passed over, as there is no type to
        // look for in the entry.
        if (type != types.end()) {
            EXPECT_TRUE(listed.count(type->second)) << pattern << " is " << type->second;
        }
    }
    EXPECT_FALSE(listed.count("inode/directory"));  // never the desktop's folder opener
}

}  // namespace
}  // namespace scalindo::ui
