#include "app/CMainApp.h"

#include <QStyleFactory>

#include "engine/Magick.h"
#include "resources/Strings.h"
#include "settings/QSettingsProfileStore.h"
#include "ui/AppStyle.h"
#include "ui/Artwork.h"
#include "ui/CDlgMain.h"

namespace scalindo {

CMainApp::CMainApp(int& argc, char** argv)
    : QApplication(argc, argv), m_programPath(argc > 0 ? argv[0] : nullptr) {
    // The profile: ~/.config/Vandrel Scalndo 1.1/Scalindo.conf.
    setOrganizationName(QString::fromLatin1(kProfileOrganization));
    setApplicationName(QString::fromStdString(LoadStringText(IDS_APP_TITLE)));
    setDesktopFileName(QStringLiteral("scalindo"));
    // The same grey look on every desktop.
    setStyle(new ui::AppStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    setWindowIcon(ui::AppIcon());
}

int CMainApp::run() {
    // ImageMagick lives exactly as long as the main dialog: every ping, preview and
    // conversion happens inside its run.
    MagickRuntime magick(m_programPath);
    QSettingsProfileStore profile;
    {
        ui::CDlgMain dialog(profile);
        dialog.exec();
    }
    return 0;
}

}  // namespace scalindo
