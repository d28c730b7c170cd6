// The window on a dark desktop: its palette's light texts are kept off the dialog grey, so
// labels, tick marks, radio dots and the list read in the main window and in Options; on the
// default palette the window keeps the grey exactly.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "ui/Artwork.h"
#include "ui/CDlgMain.h"
#include "ui/CWndListCtrl.h"
#include "ui/DialogLook.h"
#include "ui/OptionsDialog.h"

namespace scalindo::ui {
namespace {

double Luminance(QColor colour) {
    auto channel = [](double c) {
        c /= 255;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

double Contrast(QColor a, QColor b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop theme's palette (light texts on dark panels), as a theme engine hands it over.
QPalette DarkPalette() {
    QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    dark.setColor(QPalette::Mid, QColor(0x4a, 0x49, 0x47));
    dark.setColor(QPalette::Link, QColor(0x09, 0x86, 0xd3));
    return dark;
}

// Sets the desktop palette for one test and puts the default one back after it.
class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

// Every text and choice marker of `dialog` against what it is painted on: texts on the panel
// the window shows behind them, tick marks and dots on their box's face.
void ExpectReadable(QWidget* dialog, QColor panel) {
    constexpr double kBodyText = 4.5;
    int checked = 0;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisibleTo(dialog) && !label->text().isEmpty()) {
            EXPECT_GE(Contrast(label->palette().color(QPalette::WindowText), panel), kBodyText)
                << label->text().toStdString();
            ++checked;
        }
    }
    for (QAbstractButton* choice : dialog->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(choice) == nullptr &&
            qobject_cast<QRadioButton*>(choice) == nullptr) {
            continue;
        }
        const QPalette palette = choice->palette();
        EXPECT_GE(Contrast(palette.color(QPalette::WindowText), panel), kBodyText)
            << choice->text().toStdString();
        EXPECT_GE(Contrast(palette.color(QPalette::Text), palette.color(QPalette::Base)), kBodyText)
            << choice->text().toStdString() << ": its mark";
        ++checked;
    }
    EXPECT_GT(checked, 3);
}

TEST(DarkDesktop, MainWindowAndOptionsFollowItsPalette) {
    DesktopPalette desktop(DarkPalette());
    const LookColors look = CurrentLookColors();
    EXPECT_FALSE(look.dialogGrey);
    EXPECT_EQ(look.panel, DarkPalette().color(QPalette::Window));

    MemoryProfileStore profile;
    CDlgMain window(profile);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // What the window really shows behind its controls: the background's panel inside.
    const QImage shown = window.grab().toImage();
    const QColor panel = shown.pixelColor(kPanelLeft + 2, kBackgroundPanels[1].top + 2);
    EXPECT_EQ(panel, look.panel);
    ExpectReadable(&window, panel);
    const QPalette list = window.fileList()->palette();
    EXPECT_GE(Contrast(list.color(QPalette::Text), list.color(QPalette::Base)), 4.5);

    OptionsDialog options(&window);
    options.show();
    ExpectReadable(&options, options.palette().color(QPalette::Window));
}

TEST(DarkDesktop, DefaultPaletteKeepsTheDialogGreyEverywhere) {
    const LookColors look = CurrentLookColors();
    EXPECT_TRUE(look.dialogGrey);
    EXPECT_EQ(look.panel, DialogGrey());
    EXPECT_EQ(look.list, DialogGrey());
    EXPECT_EQ(look.frame, FrameGrey());
    MemoryProfileStore profile;
    CDlgMain window(profile);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.palette().color(QPalette::Window), DialogGrey());
    EXPECT_EQ(window.fileList()->palette().color(QPalette::Base), DialogGrey());
    EXPECT_EQ(window.grab().toImage().pixelColor(kPanelLeft + 2, kBackgroundPanels[1].top + 2),
              DialogGrey());
    ExpectReadable(&window, DialogGrey());
}

}  // namespace
}  // namespace scalindo::ui
