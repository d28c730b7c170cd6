#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace scalindo::ui {
namespace {

// A translator owned by the application, installed only when its file was found.
bool Install(QCoreApplication& app, const QLocale& locale, const QString& name,
             const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    app.installTranslator(translator);
    return true;
}

}  // namespace

bool InstallTranslations(QCoreApplication& app, const QLocale& locale) {
    // Qt's own texts (file dialog, message box buttons, colour dialog), from the system's Qt
    // translations.
    Install(app, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The program's, built into it.
    return Install(app, locale, QStringLiteral("scalindo"), QStringLiteral(":/translations"));
}

}  // namespace scalindo::ui
