/*
 * Creates buttons and check boxes with their text translated in the "Window" context, then hands
 * them to the shared placing helpers with their id and area. Check boxes go through PlaceChoice,
 * so a longer translation can widen them.
 */
#include "ui/PlaceControls.h"

#include <QCoreApplication>

#include <QCheckBox>
#include <QPushButton>

#include "ui/DialogLook.h"

namespace scalindo::ui {
namespace {

// The closed height of a drop-down box.
constexpr int kComboHeightUnits = 14;

}  // namespace

QPushButton* MakeButton(QWidget* parent, const char* text, ControlId id, QRect area) {
    return Place(parent, new QPushButton(QCoreApplication::translate("Window", text)), id, area);
}

QCheckBox* MakeCheck(QWidget* parent, const char* text, ControlId id, QRect area) {
    return PlaceChoice(parent, new QCheckBox(QCoreApplication::translate("Window", text)), id,
                       area);
}

QRect ComboArea(int x, int y, int width) {
    return DialogUnits(x, y, width, kComboHeightUnits);
}

}  // namespace scalindo::ui
