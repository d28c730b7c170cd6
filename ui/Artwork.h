// The program's own artwork, drawn at start-up: the main window's background picture and the
// application icon. The same code writes the files under resources/ (scalindo-artwork).
#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QImage>

#include "ui/DialogLook.h"

namespace scalindo::ui {

// The four panels of the background picture, inside measures in pixels (inclusive).
struct BackgroundPanel {
    int top;
    int bottom;
    const char* title;
};
constexpr int kPanelLeft = 36;
constexpr int kPanelRight = 837;
constexpr BackgroundPanel kBackgroundPanels[] = {
    {40, 246, QT_TRANSLATE_NOOP("Window", "1. Select Image Files")},
    {289, 350, QT_TRANSLATE_NOOP("Window", "2. Output Options")},
    {392, 478, QT_TRANSLATE_NOOP("Window", "3. Convert Options")},
    {521, 574, QT_TRANSLATE_NOOP("Window", "FINISH !")},
};

// The default size of the background picture and of the main window's client area.
constexpr int kBackgroundWidth = 875;
constexpr int kBackgroundHeight = 606;

// 875 x 606 by default: a dark grey gradient with four light grey panels whose inside is
// exactly `panelInside` (the dialog grey, RGB (189, 189, 189), unless the desktop is dark),
// each under a darker title strip with its white title. A larger `size` widens every panel
// and gives the extra height to the first (the file list's).
QImage DrawBackground(QSize size = QSize(kBackgroundWidth, kBackgroundHeight),
                      const QColor& panelInside = DialogGrey());
// The icon at `size` x `size` pixels.
QImage DrawAppIcon(int size);
// The icon in every size a desktop asks for (16, 32, 48, 64, 128, 256).
QIcon AppIcon();

}  // namespace scalindo::ui
