// The string table's texts as the window shows them: in the user's language when a
// translation is loaded (context "Strings"), else in English, exactly as the table holds them.
#pragma once

#include <QString>
#include <string>

namespace scalindo::ui {

// The text with that number, translated.
QString ShownText(int id);
// The translated text with its "%s" replaced by `arg`.
QString ShownText(int id, const QString& arg);

// A message the engine or the settings made from a table text ("Can NOT load the file
// \"x\"."), translated with its argument kept; any other text as it is.
QString ShownMessage(const QString& english);

// The output format names ("JPEG Format (*.jpg)", ...), translated, in the table's order.
QStringList ShownFormatNames();

}  // namespace scalindo::ui
