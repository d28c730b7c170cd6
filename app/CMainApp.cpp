#include "app/CMainApp.h"

#include <QStyleFactory>

#include <iostream>

#include "app/AppIdentity.h"
#include "engine/picture/Magick.h"
#include "resources/Strings.h"
#include "settings/QSettingsProfileStore.h"
#include "ui/AppMessageBox.h"
#include "ui/AppStyle.h"
#include "ui/Artwork.h"
#include "ui/CDlgMain.h"
#include "ui/StartupArguments.h"
#include "ui/Translations.h"

namespace scalindo {

CMainApp::CMainApp(int& argc, char** argv)
    : QApplication(argc, argv), m_programPath(argc > 0 ? argv[0] : nullptr) {
    // The profile: ~/.config/Vandrel Scalndo 1.1/Scalindo.conf.
    setOrganizationName(QString::fromLatin1(kProfileOrganization));
    setApplicationName(QString::fromStdString(LoadStringText(IDS_APP_TITLE)));
    // The menu entry's name, so that docks and "Open with" match the window to it.
    setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    // The same grey look on every desktop.
    setStyle(new ui::AppStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    setWindowIcon(ui::AppIcon());
    ui::InstallTranslations(*this);
}

int CMainApp::run() {
    // Qt has taken its own options: what is left are files, or an option it does not know.
    const ui::StartupArguments read = ui::ReadStartupArguments(arguments().mid(1));
    if (read.action != ui::StartupArguments::Action::OpenWindow) {
        return ui::AnswerInTerminal(read);
    }
    // ImageMagick lives exactly as long as the main dialog: every ping, preview and
    // conversion happens inside its run.
    MagickRuntime magick(m_programPath);
    // Nothing is read or written under a policy that is not the program's: said on the
    // terminal that started the window too.
    if (!magick.status().ok()) {
        std::cerr << "scalindo: " << magick.status().message() << "\n";
        ui::ShowMessageBox(nullptr, QString::fromStdString(magick.status().message()),
                           QMessageBox::Critical);
        return 2;
    }
    QSettingsProfileStore profile;
    {
        ui::CDlgMain dialog(profile);
        ui::ScheduleStartupFiles(dialog, read.paths);
        dialog.exec();
    }
    return 0;
}

}  // namespace scalindo
