// The drop-down list of a combo box as the window shows it: rows 17 pixels high, drawn as
// plain list rows on the dialog grey (the style would otherwise draw them as menu items, on
// the menu's own colours).
#pragma once

class QComboBox;

namespace scalindo::ui {

constexpr int kDropDownRowHeight = 17;

void SetUpDropDownList(QComboBox* box);

}  // namespace scalindo::ui
