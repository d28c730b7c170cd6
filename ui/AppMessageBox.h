// The program's message boxes: titled with the application title; an OK box warns unless told
// otherwise, a Yes/No box asks with the question icon.
#pragma once

#include <QMessageBox>
#include <QString>

namespace scalindo::ui {

void ShowMessageBox(QWidget* parent, const QString& text,
                    QMessageBox::Icon icon = QMessageBox::Warning);
// True when the user answered Yes; any other way out counts as No.
bool AskYesNoBox(QWidget* parent, const QString& text);

}  // namespace scalindo::ui
