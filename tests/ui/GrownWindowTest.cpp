// The main window beyond its default size: the default is also the smallest size and looks as
// it always did; a larger window gives the list and the preview the room. The list sorts by a
// column when its title is clicked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "support/Fixtures.h"
#include "ui/Artwork.h"
#include "ui/CDlgMain.h"
#include "ui/CWndImgPreview.h"
#include "ui/CWndListCtrl.h"
#include "ui/CXHeaderCtrl.h"
#include "ui/ControlIds.h"
#include "ui/DialogLook.h"

namespace scalindo::ui {
namespace {

class GrownWindowTest : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QImage Look() {
        QApplication::processEvents();
        return window.grab().toImage();
    }
    QRect Place(ControlId id) { return FindControl(&window, id)->geometry(); }

    MemoryProfileStore profile;
    CDlgMain window{profile};
};

TEST_F(GrownWindowTest, DefaultSizeIsTheSmallestAndComesBackUnchanged) {
    EXPECT_EQ(window.size(), QSize(875, 606));
    EXPECT_EQ(window.minimumSize(), QSize(875, 606));
    EXPECT_GT(window.maximumWidth(), 875);
    const QImage before = Look();
    window.resize(1300, 1000);
    EXPECT_NE(Look().size(), before.size());
    window.resize(875, 606);
    EXPECT_EQ(Look(), before);
    window.resize(600, 400);  // below the smallest size: held at it
    EXPECT_EQ(window.size(), QSize(875, 606));
}

TEST_F(GrownWindowTest, ListAndPreviewTakeTheExtraRoomTheStepsBelowMoveDown) {
    const QRect list = Place(ControlId::FileList);
    const QRect preview = Place(ControlId::PreviewPane);
    const QRect convert = Place(ControlId::Convert);
    const QRect browse = Place(ControlId::Browse);
    const QRect resize = Place(ControlId::Resize);
    const QRect folder = Place(ControlId::OutputPathBox);
    const QRect add = Place(ControlId::AddFiles);
    window.resize(875 + 300, 606 + 200);
    QApplication::processEvents();

    EXPECT_EQ(Place(ControlId::FileList), list.adjusted(0, 0, 200, 200));
    EXPECT_EQ(Place(ControlId::PreviewPane), preview.adjusted(200, 0, 300, 200));
    EXPECT_EQ(Place(ControlId::AddFiles), add.translated(200, 0));
    EXPECT_EQ(Place(ControlId::Convert), convert.translated(300, 200));
    EXPECT_EQ(Place(ControlId::Browse), browse.translated(300, 200));
    EXPECT_EQ(Place(ControlId::Resize), resize.translated(0, 200));
    EXPECT_EQ(Place(ControlId::OutputPathBox), folder.adjusted(0, 200, 300, 200));
    EXPECT_EQ(window.fileList()->columnWidth(0), 270 + 200);
    EXPECT_EQ(window.previewPane()->pictureBox().Width(), preview.width() + 100 - 2);

    // The artwork follows: the first panel's inside reaches the list's new bottom and right,
    // and the last one sits under the moved Convert button.
    const QImage look = Look();
    const QRect grown = Place(ControlId::FileList);
    EXPECT_EQ(look.pixelColor(grown.right() + 4, grown.bottom()), DialogGrey());
    EXPECT_EQ(look.pixelColor(Place(ControlId::PreviewPane).right() + 4, grown.bottom()),
              DialogGrey());
    const QRect moved = Place(ControlId::Convert);
    EXPECT_EQ(look.pixelColor(moved.left() - 3, moved.center().y()), DialogGrey());
    EXPECT_EQ(DrawBackground(QSize(1175, 806)).size(), QSize(1175, 806));
}

class SortedListTest : public GrownWindowTest {
protected:
    void ClickTitle(int column) {
        CXHeaderCtrl* header = qobject_cast<CXHeaderCtrl*>(window.fileList()->header());
        ASSERT_NE(header, nullptr);
        const QPoint at(header->sectionViewportPosition(column) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const FileEntry& entry : window.files()) {
            names.push_back(entry.szPath.substr(entry.szPath.rfind('/') + 1));
        }
        return names;
    }
    test::TempFolder folder;
};

TEST_F(SortedListTest, TitleClicksSortByThatColumnAndTheSelectionFollowsItsFile) {
    // A desktop's locale (the tests may run under "C", where ICU's number order is not used).
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Sizes grow against the names' order; the names mix capitals and numbers.
    const struct {
        const char* name;
        int side;
    } files[] = {{"b.png", 8}, {"a10.png", 30}, {"B2.png", 20}, {"a2.png", 60}};
    std::vector<std::string> paths;
    for (const auto& f : files) {
        paths.push_back(folder / f.name);
        test::MakePicture(paths.back(), f.side, f.side, "plasma:");
    }
    window.AddFilesToList(paths);
    CWndListCtrl* list = window.fileList();
    list->selectionModel()->select(list->model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);

    ClickTitle(0);  // the locale's order: capitals beside small letters, numbers as numbers
    EXPECT_EQ(Names(), (std::vector<std::string>{"a2.png", "a10.png", "b.png", "B2.png"}));
    EXPECT_EQ(list->selectedRows(), std::vector<int>{3});  // B2.png, still selected
    EXPECT_EQ(list->model()->data(list->model()->index(3, 0)).toString().toStdString(), paths[2]);
    ClickTitle(0);  // again: the other way round
    EXPECT_EQ(Names(), (std::vector<std::string>{"B2.png", "b.png", "a10.png", "a2.png"}));
    EXPECT_EQ(list->selectedRows(), std::vector<int>{0});

    ClickTitle(1);  // by size in bytes
    std::vector<uint64_t> bytes;
    for (const FileEntry& entry : window.files()) {
        bytes.push_back(entry.nBytes);
    }
    EXPECT_TRUE(std::is_sorted(bytes.begin(), bytes.end()));
    EXPECT_GT(bytes.back(), bytes.front());
    QLocale::setDefault(before);
}

}  // namespace
}  // namespace scalindo::ui
