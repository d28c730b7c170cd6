#include "ui/AppMessageBox.h"

#include "resources/Strings.h"
#include "ui/DialogLook.h"
#include "ui/StringTableText.h"

namespace scalindo::ui {
namespace {

QString AppTitle() {
    return QString::fromStdString(LoadStringText(IDS_APP_TITLE));
}

int RunBox(QWidget* parent, const QString& text, QMessageBox::Icon icon,
           QMessageBox::StandardButtons buttons) {
    // Messages made from the string table are shown in the user's language.
    QMessageBox box(icon, AppTitle(), ShownMessage(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);  // a path may hold "<b>" or "&lt;": shown as written
    ApplyDialogLook(&box);
    return box.exec();
}

}  // namespace

void ShowMessageBox(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    RunBox(parent, text, icon, QMessageBox::Ok);
}

bool AskYesNoBox(QWidget* parent, const QString& text) {
    return RunBox(parent, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

}  // namespace scalindo::ui
