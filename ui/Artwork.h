// The program's own artwork, drawn at start-up: the main window's background picture and the
// application icon. The same code writes the files under resources/ (scalindo-artwork).
#pragma once

#include <QIcon>
#include <QImage>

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
    {40, 246, "1. Select Image Files"},
    {289, 350, "2. Output Options"},
    {392, 478, "3. Convert Options"},
    {521, 574, "FINISH !"},
};

// The default size of the background picture and of the main window's client area.
constexpr int kBackgroundWidth = 875;
constexpr int kBackgroundHeight = 606;

// 875 x 606 by default: a dark grey gradient with four light grey panels whose inside is
// exactly RGB (189, 189, 189), each under a darker title strip with its white title. A larger
// `size` widens every panel and gives the extra height to the first (the file list's).
QImage DrawBackground(QSize size = QSize(kBackgroundWidth, kBackgroundHeight));
// The icon at `size` x `size` pixels.
QImage DrawAppIcon(int size);
// The icon in every size a desktop asks for (16, 32, 48, 64, 128, 256).
QIcon AppIcon();

}  // namespace scalindo::ui
