// What the two resize panels share: their frame and size, and the number fields with spin
// arrows at their right edge.
#pragma once

#include "ui/ControlIds.h"

class QDialog;
class QLineEdit;
class QWidget;

namespace scalindo::ui {

class SpinButton;

// A child panel on the dialog grey, the template's size, hidden until the main dialog shows
// it; Enter and Escape are dropped inside it.
void InitResizePanel(QDialog* panel);

// A number field with control id `id` at height `y` (dialog units), wide enough to give the
// spin arrows their place at its right edge.
QLineEdit* MakeNumberField(QWidget* panel, ControlId id, int y);

// Spin arrows with control id `id`, attached to `field`.
SpinButton* AttachSpin(QWidget* panel, QLineEdit* field, ControlId id);

}  // namespace scalindo::ui
