// The frame of the program's modal dialogs: a title, the system menu and the close box, no
// minimise or maximise box.
#pragma once

#include <Qt>

namespace scalindo::ui {

inline constexpr Qt::WindowFlags kModalFrame = Qt::Dialog | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowCloseButtonHint;

}  // namespace scalindo::ui
