/*
 * Gives resize panels their common frame and their number fields with spin arrows, all measured in
 * dialog units.
 */
#include "ui/ResizePanelLayout.h"

#include <QDialog>
#include <QLineEdit>

#include "ui/ControlIds.h"
#include "ui/DialogLook.h"
#include "ui/SpinButton.h"

namespace scalindo::ui {

void InitResizePanel(QDialog* panel) {
    // A QDialog is a window of its own by default; this flag makes it an embedded child.
    panel->setWindowFlags(Qt::Widget);
    ApplyDialogLook(panel);
    panel->resize(DialogUnits(0, 0, 393, 32).size());
    panel->hide();
    SwallowEnterEscape(panel);
}

QLineEdit* MakeNumberField(QWidget* panel, ControlId id, int y) {
    // The field first ends at 42 + 40 = 82, then grows by 13 units to 95.
    auto* field = Place(panel, new QLineEdit, id, DialogUnits(42, y, 40, 12));
    // The arrows take the spin's place at the field's right edge (84..95 dialog units).
    field->setGeometry(field->geometry().adjusted(0, 0, DialogUnitsX(95) - DialogUnitsX(82), 0));
    return field;
}

SpinButton* AttachSpin(QWidget* panel, QLineEdit* field, ControlId id) {
    auto* spin = Place(panel, new SpinButton, id, DialogUnits(84, 4, 11, 14));
    spin->attachTo(field);
    return spin;
}

}  // namespace scalindo::ui
