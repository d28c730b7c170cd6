// What screen readers and tooltips say about a control: its accessible name and its
// description, which is also its tooltip. Texts come from the string table.
#pragma once

#include <QString>

class QWidget;

namespace scalindo::ui {

// A label or button text as it is read out: without its mnemonic sign ("&Add" is "Add",
// "&&" is "&").
QString WithoutMnemonic(const QString& text);

// Names `control` by `nameId` (0: by its own text, as Qt reads it) and describes it by
// `descriptionId`, as accessible description and tooltip alike.
void Describe(QWidget* control, int descriptionId, int nameId = 0);

}  // namespace scalindo::ui
