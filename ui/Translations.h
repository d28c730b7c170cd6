// The program in the user's language: its own texts (the string table and the window's) and
// Qt's own dialogs, chosen by the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
#pragma once

#include <QLocale>

class QCoreApplication;

namespace scalindo::ui {

// Loads the translations for `locale` into `app`; English, the source, needs none. Returns
// true when the program's own translation was found.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());

}  // namespace scalindo::ui
