#include <QCoreApplication>

#include "app/CMainApp.h"
#include "ui/DesktopFontScale.h"
#include "ui/StartupArguments.h"
#include "ui/Translations.h"

int main(int argc, char** argv) {
    using scalindo::ui::StartupArguments;
    // --help and --version answer in the terminal: no display is needed, no window opens.
    const StartupArguments::Action info = scalindo::ui::InfoRequestOf(argc, argv);
    if (info != StartupArguments::Action::OpenWindow) {
        QCoreApplication terminal(argc, argv);
        scalindo::ui::InstallTranslations(terminal);
        StartupArguments read;
        read.action = info;
        return scalindo::ui::AnswerInTerminal(read);
    }
    scalindo::ui::ApplyDesktopFontScale(argc, argv);
    scalindo::CMainApp app(argc, argv);
    return app.run();
}
