// What the window looks like: the background picture, the list header and the preview pane.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include "ui/Artwork.h"
#include "ui/CWndImgPreview.h"
#include "ui/CXHeaderCtrl.h"
#include "ui/DialogLook.h"

namespace scalindo::ui {
namespace {

QColor Pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

TEST(Background, PanelsAreExactlyTheDialogGreyInside) {
    const QImage picture = DrawBackground();
    ASSERT_EQ(picture.size(), QSize(875, 606));
    for (const BackgroundPanel& panel : kBackgroundPanels) {
        int wrong = 0;
        // The panel's edges are the last pixels inside it, so both loops include them.
        for (int y = panel.top; y <= panel.bottom; ++y) {
            for (int x = kPanelLeft; x <= kPanelRight; ++x) {
                // The comparison adds 0 or 1, so a badly drawn panel gives one failure with its
                // count of wrong pixels, not a failure per pixel.
                wrong += Pixel(picture, x, y) != DialogGrey();
            }
        }
        EXPECT_EQ(wrong, 0) << panel.title;
        // Outside each panel the picture is darker: the panels stand out.
        EXPECT_LT(Pixel(picture, 10, panel.top).lightness(), DialogGrey().lightness());
        // The title strip above the inside is darker still and carries white text.
        int white = 0;
        for (int x = kPanelLeft; x < kPanelLeft + 120; ++x) {
            // The patch is 120 columns by 18 rows, from 22 to 5 pixels above the inside. Blended
            // glyph edges do not count as white, and a low threshold shows that text is there
            // without tying the test to a font.
            for (int y = panel.top - 22; y < panel.top - 4; ++y) {
                white += Pixel(picture, x, y) == QColor(Qt::white);
            }
        }
        EXPECT_GT(white, 10) << panel.title;
    }
}

TEST(AppIcon, ComesInTheSmallAndLargeSizes) {
    const QIcon icon = AppIcon();
    for (int size : {16, 32, 48, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    }
    const QImage small = DrawAppIcon(16);
    EXPECT_EQ(small.size(), QSize(16, 16));
    EXPECT_EQ(small.pixelColor(0, 0).alpha(), 0);  // rounded corner
    EXPECT_EQ(small.pixelColor(8, 8).alpha(), 255);
}

class HeaderTest : public testing::Test {
protected:
    void SetUp() override {
        model.setHorizontalHeaderLabels({"Name", "Size", "A title far too long for its column"});
        model.setHeaderData(1, Qt::Horizontal, int(Qt::AlignRight), Qt::TextAlignmentRole);
        view.setHeader(header);
        view.setModel(&model);
        view.resize(500, 200);
        // Sections exist once the model is attached, so the widths come after setModel. 120 + 90 +
        // 60 puts the last pixels of the columns at x = 119, 209 and 269, the first and last of
        // which are probed below.
        header->resizeSection(0, 120);
        header->resizeSection(1, 90);
        header->resizeSection(2, 60);
        view.show();
    }

    QStandardItemModel model{0, 3};
    QTreeView view;
    // setHeader makes the header a child of the view, which then deletes it.
    CXHeaderCtrl* header = new CXHeaderCtrl;
};

TEST_F(HeaderTest, PaintsFlatGreyWithDividersAndTheLineBelow) {
    const QImage image = header->viewport()->grab().toImage();
    const int bottom = image.height() - 1;
    EXPECT_EQ(Pixel(image, 60, 2), DialogGrey());
    // rgb() reduces both sides to 8 bits per channel; comparing QColor objects would also compare
    // their colour model and 16-bit components.
    EXPECT_EQ(Pixel(image, 119, image.height() / 2).rgb(), header->shadowColor().rgb());
    EXPECT_EQ(Pixel(image, 119, 1), DialogGrey());  // dividers stop two pixels short
    EXPECT_EQ(Pixel(image, 30, bottom), FrameGrey());
    EXPECT_EQ(Pixel(image, 269, 5), FrameGrey());        // right end of the last item
    EXPECT_EQ(Pixel(image, 300, bottom), DialogGrey());  // nothing beyond the items
}

TEST_F(HeaderTest, DoubleClickOnADividerDoesNotFitTheColumn) {
    const int y = header->height() / 2;
    // x = 119 is on the divider after column 0, where a plain QHeaderView reports a double click
    // that the tree view answers by fitting the column.
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, QPoint(119, y));
    EXPECT_EQ(header->sectionSize(0), 120);
    // It is a press: moving the mouse now drags the divider.
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(119, y));
    QTest::mouseMove(header->viewport(), QPoint(149, y));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(149, y));
    // The drag covers 149 - 119 = 30 pixels, added to the width of 120.
    EXPECT_EQ(header->sectionSize(0), 150);
}

TEST_F(HeaderTest, NewSystemColoursMoveTheDividersButNotTheTitles) {
    const QColor titles = header->itemTextColor();
    QPalette changed = header->palette();
    changed.setColor(QPalette::Dark, QColor(10, 120, 10));
    changed.setColor(QPalette::ButtonText, QColor(200, 0, 0));
    header->setPalette(changed);
    EXPECT_EQ(header->shadowColor(), QColor(10, 120, 10));
    EXPECT_EQ(header->itemTextColor(), titles);
    const QImage image = header->viewport()->grab().toImage();
    EXPECT_EQ(Pixel(image, 119, image.height() / 2), QColor(10, 120, 10));
}

TEST(PreviewPane, PaintsFrameGreyAndThePictureAtItsPlacement) {
    CWndImgPreview pane;
    // At 102 by 76 the one-pixel frame leaves an inside from (1, 1) to (100, 74).
    pane.resize(102, 76);
    QImage blank = pane.grab().toImage();
    EXPECT_EQ(Pixel(blank, 0, 0), FrameGrey());
    EXPECT_EQ(Pixel(blank, 101, 75), FrameGrey());
    EXPECT_EQ(Pixel(blank, 1, 1), DialogGrey());
    EXPECT_EQ(Pixel(blank, 50, 38), DialogGrey());

    pane.setRenderer([](const std::string&, const Box& box) {
        // Right and bottom are exclusive in a Box, so this one is 100 by 74.
        EXPECT_EQ(box, (Box{1, 1, 101, 75}));
        PreviewPicture made;
        made.picture = QImage(20, 10, QImage::Format_RGB32);
        made.picture.fill(Qt::red);
        // The 20 by 10 picture is centred: (1 + 101 - 20) / 2 = 41 and (1 + 75 - 10) / 2 = 33. Its
        // last red pixel is therefore (60, 42), and x = 61 is grey again.
        made.placement = Box{41, 33, 61, 43};
        return std::optional<PreviewPicture>(made);
    });
    pane.ShowFile("/any");
    // ShowFile may return before the picture is there, so the test keeps the event loop running
    // until the pane has it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane.hasPicture(); }, 5000));
    QImage shown = pane.grab().toImage();
    EXPECT_EQ(Pixel(shown, 41, 33), QColor(Qt::red));
    EXPECT_EQ(Pixel(shown, 60, 42), QColor(Qt::red));
    EXPECT_EQ(Pixel(shown, 40, 33), DialogGrey());
    EXPECT_EQ(Pixel(shown, 61, 42), DialogGrey());
    pane.ClearPicture();
    EXPECT_EQ(Pixel(pane.grab().toImage(), 50, 38), DialogGrey());
}

}  // namespace
}  // namespace scalindo::ui
