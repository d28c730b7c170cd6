// Making the main window's controls (its resize panels' included) at their places in dialog
// units, with their ids.
#pragma once

#include <QRect>

#include "ui/ControlIds.h"

class QCheckBox;
class QPushButton;
class QWidget;

namespace scalindo::ui {

// A push button with `text`, translated in the context "Window" (mark it with
// QT_TRANSLATE_NOOP("Window", ...) where it is written).
QPushButton* MakeButton(QWidget* parent, const char* text, ControlId id, QRect area);

// A check box with `text` (translated as above), at least as wide as its text needs with the dialog
// font.
QCheckBox* MakeCheck(QWidget* parent, const char* text, ControlId id, QRect area);

// A check box or radio button placed like Place(), widened when its text needs more room.
template <typename T>
T* PlaceChoice(QWidget* parent, T* control, ControlId id, QRect area) {
    Place(parent, control, id, area);
    const int needed = control->sizeHint().width();
    if (needed > area.width()) {
        control->resize(needed, area.height());
    }
    return control;
}

// The area of a drop-down box at (x, y) dialog units, `width` wide: its closed height (the
// layout's height includes the list).
QRect ComboArea(int x, int y, int width);

}  // namespace scalindo::ui
