// The application object: prepares the process (style, profile location, ImageMagick), runs
// the main dialog as the whole life of the program, and shuts ImageMagick down after it.
#pragma once

#include <QApplication>

namespace scalindo {

class CMainApp : public QApplication {
    Q_OBJECT
public:
    // Qt takes its standard arguments; run() reads the rest (files, --help, --version).
    CMainApp(int& argc, char** argv);

    // Start-up, the main dialog's modal run, shutdown. Returns the exit code.
    int run();

private:
    const char* m_programPath;
};

}  // namespace scalindo
