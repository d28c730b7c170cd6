// The look every dialog of the program shares: the dialog grey, the 8-point dialog font,
// dialog units, and the Enter/Escape filter that keeps those keys from pressing a default
// button or closing a window.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;

namespace scalindo::ui {

// Every window and control is painted on this grey.
inline QColor DialogGrey() {
    return QColor(189, 189, 189);
}
// Frames of the preview pane and the line under the list header.
inline QColor FrameGrey() {
    return QColor(153, 153, 153);
}

// Selected rows of a list without the focus: still plainly marked on the dialog grey.
inline QColor InactiveSelectionGrey() {
    return QColor(150, 160, 178);
}

// Texts of disabled controls: dark enough to read on the grey and on a button's face.
inline QColor DisabledTextGrey() {
    return QColor(96, 96, 96);
}

// The colours the windows are painted with. On a desktop whose texts read on the dialog grey
// (a light theme, Qt's own palette included) that grey and its frames, exactly as ever; on
// one whose texts do not (a dark theme: light texts), the desktop palette's own roles, so
// that texts, tick marks and radio dots keep their contrast. The artwork stays as drawn.
struct LookColors {
    bool dialogGrey;  // the grey look
    QColor panel;     // windows, panels, the list header
    QColor list;      // the file list's and the drop-down lists' background
    QColor frame;     // the preview's frame, the line under the list header
};
LookColors CurrentLookColors();

// The dialog font: 8-point sans-serif.
QFont DialogFont();

// A rectangle in dialog units (1.5 px across, 1.625 px down) in pixels. The corners are
// converted, not the size, so that neighbouring controls keep their exact gaps.
QRect DialogUnits(int x, int y, int width, int height);
int DialogUnitsX(int x);
int DialogUnitsY(int y);

// The look's palette (CurrentLookColors) and the dialog font on `widget` and everything in it.
void ApplyDialogLook(QWidget* widget);

// What Escape does inside a window: nothing (the main window, whose close would end the
// program, and the panels inside it), or close the dialog as its close box does.
enum class EscapeKey { Dropped, ClosesDialog };

// Key presses of Enter anywhere inside `dialog` (its child controls and child panels
// included, popups excluded) never reach a default button: Enter presses the push button that
// has the focus and nothing else. Escape is dropped or closes the dialog, as `escape` says.
// Its push buttons, as they are polished, stop being default buttons, so none draws the frame
// that says Enter would press it.
void SwallowEnterEscape(QWidget* dialog, EscapeKey escape = EscapeKey::Dropped);

}  // namespace scalindo::ui
