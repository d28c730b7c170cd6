// What a user sees of the main window's controls: readable disabled texts, no button that
// looks as if Enter would press it, the drop-down lists, and the file list's selection.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <map>

#include "support/Fixtures.h"
#include "ui/CDlgMain.h"
#include "ui/CWndListCtrl.h"
#include "ui/ControlIds.h"
#include "ui/DialogLook.h"
#include "ui/DropDownList.h"

namespace scalindo::ui {
namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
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

// The commonest colour of the middle third of a picture (a button's face), and the darkest
// colour there (its text).
struct FaceAndInk {
    QColor face, ink;
};
FaceAndInk Measure(const QImage& image) {
    std::map<QRgb, int> counts;
    QColor ink = Qt::white;
    for (int y = image.height() / 3; y < 2 * image.height() / 3; ++y) {
        for (int x = 4; x < image.width() - 4; ++x) {
            QColor c = image.pixelColor(x, y);
            ++counts[c.rgb()];
            if (Luminance(c) < Luminance(ink)) {
                ink = c;
            }
        }
    }
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](auto& a, auto& b) { return a.second < b.second; });
    return {QColor(most->first), ink};
}

class WindowLookTest : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    MemoryProfileStore profile;
    CDlgMain window{profile};
};

TEST_F(WindowLookTest, DisabledButtonTextsAreReadable) {
    for (ControlId id :
         {ControlId::Remove, ControlId::Clear}) {  // "Remove" and "Clear" on an empty list
        auto* button = FindControl<QPushButton>(&window, id);
        ASSERT_FALSE(button->isEnabled());
        FaceAndInk seen = Measure(button->grab().toImage());
        EXPECT_GE(Contrast(seen.face, seen.ink), 3.0)
            << button->text().toStdString() << ": " << seen.ink.name().toStdString() << " on "
            << seen.face.name().toStdString();
    }
    // A disabled label on the plain grey, too.
    const QPalette palette = window.palette();
    EXPECT_GE(Contrast(palette.color(QPalette::Disabled, QPalette::WindowText), DialogGrey()), 3.0);
}

TEST_F(WindowLookTest, NoButtonLooksLikeTheDefaultOne) {
    auto* convert = FindControl<QPushButton>(&window, ControlId::Convert);
    convert->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(convert->hasFocus());
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
        EXPECT_FALSE(button->autoDefault()) << button->text().toStdString();
    }
}

TEST_F(WindowLookTest, DropDownListsHaveGreyRowsSeventeenPixelsHigh) {
    window.AddOutputFolder(QStringLiteral("/srv/one"));
    window.AddOutputFolder(QStringLiteral("/srv/two"));
    for (QComboBox* box : {window.formatBox(), window.outputFolderBox()}) {
        box->showPopup();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(list->isVisible());
        EXPECT_EQ(list->visualRect(list->model()->index(0, 0)).height(), kDropDownRowHeight);
        EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).height(), kDropDownRowHeight);
        // The list window and its rows, not only the palette: pick a pixel of an unselected row.
        EXPECT_EQ(list->palette().color(QPalette::Base), DialogGrey());
        EXPECT_EQ(list->window()->palette().color(QPalette::Window), DialogGrey());
        const QRect second = list->visualRect(list->model()->index(1, 0));
        const QImage rows = list->viewport()->grab().toImage();
        EXPECT_EQ(rows.pixelColor(second.right() - 2, second.center().y()), DialogGrey());
        box->hidePopup();
    }
}

TEST_F(WindowLookTest, SelectedRowStaysMarkedWhileTheListHasNoFocusAndPathsElideInTheMiddle) {
    test::TempFolder folder;
    const std::string picture = folder / "a.png";
    test::MakePicture(picture, 8, 8);
    window.AddFilesToList({picture});
    window.activateWindow();  // the loading dialog had it
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    CWndListCtrl* list = window.fileList();
    EXPECT_EQ(list->textElideMode(), Qt::ElideMiddle);
    const QRect row = list->visualRect(list->model()->index(0, 0));
    auto rowImage = [&] {
        QApplication::processEvents();
        return list->viewport()->grab().toImage().copy(0, row.top(), list->viewport()->width(),
                                                       row.height());
    };
    window.addFilesButton()->setFocus();
    const QImage plain = rowImage();  // no selection, no focus
    list->setFocus();
    list->selectionModel()->select(list->model()->index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_TRUE(list->hasFocus());
    const QImage focused = rowImage();
    EXPECT_NE(focused, plain);  // with the focus the selection shows
    window.addFilesButton()->setFocus();
    ASSERT_FALSE(list->hasFocus());
    const QImage unfocused = rowImage();
    EXPECT_NE(unfocused, plain);  // without it the selection still shows, in a quieter colour
    EXPECT_NE(unfocused, focused);
    // A pixel of the selected row where no text is: the left of the right-aligned "Size".
    EXPECT_EQ(unfocused.pixelColor(list->columnWidth(0) + 4, unfocused.height() / 2),
              InactiveSelectionGrey());
}

}  // namespace
}  // namespace scalindo::ui
