// The About box and its link controls: targets, colours, and opening only on a press and a
// release inside the link.
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "ui/CDlgAbout.h"
#include "ui/CHyperLink.h"
#include "ui/DialogLook.h"

namespace scalindo::ui {
namespace {

// A visible link whose opener writes to `opened` instead of starting a browser. The clicked
// signals are counted apart from it, because the link can report a click without opening anything.
class HyperLinkTest : public testing::Test {
protected:
    void SetUp() override {
        link.setLinkText("https://www.example.org/");
        link.SetTarget(link.text());
        link.setUrlOpener([this](const QUrl& url) { opened << url; });
        QObject::connect(&link, &CHyperLink::clicked, [this] { ++clicks; });
        link.show();
    }
    // Enter and Leave hand the event straight to the link, so the hover state does not depend on
    // where the real pointer is, and it has changed by the time the call returns.
    void Enter() {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link.mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(&link, &enter);
    }
    void Leave() {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&link, &leave);
    }
    QPoint Inside() const { return QPoint(2, 2); }
    // Worked out at each call, since the link changes its width with its text; 20 pixels past the
    // right edge is outside at any width.
    QPoint Outside() const { return QPoint(link.width() + 20, 2); }

    CHyperLink link;
    QList<QUrl> opened;
    int clicks = 0;
};

TEST_F(HyperLinkTest, OpensOnlyWhenPressedAndReleasedInside) {
    struct Case {
        const char* name;
        bool releaseInside;
        bool opens;
    } cases[] = {
        {"press and release inside", true, true},
        {"press inside, release outside", false, false},
    };
    for (const Case& c : cases) {
        // Both cases share one link, so the records of the first must not count in the second.
        opened.clear();
        clicks = 0;
        QTest::mousePress(&link, Qt::LeftButton, {}, Inside());
        QTest::mouseRelease(&link, Qt::LeftButton, {}, c.releaseInside ? Inside() : Outside());
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.name;
        EXPECT_EQ(clicks, c.opens ? 1 : 0) << c.name;
        if (c.opens) {
            // value(0) gives an empty URL for an empty list, so a missing opening shows as a
            // failed comparison and not as a crash.
            EXPECT_EQ(opened.value(0), QUrl("https://www.example.org/")) << c.name;
        }
    }
}

TEST_F(HyperLinkTest, OpensItsTargetOnceAndNothingWhenSwitchedOff) {
    QTest::mouseClick(&link, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://www.example.org/")}));

    // From here the link only reports: the second click raises `clicks` to 2 while `opened` stays
    // at 1.
    link.setOpenOnClick(false);
    QTest::mouseClick(&link, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(clicks, 2);  // the parent still hears of the click

    // Qt delivers no mouse clicks to a disabled widget, so neither record moves.
    link.setEnabled(false);
    QTest::mouseClick(&link, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(clicks, 2);
}

// The steps build on each other: blue at rest, red under the mouse, purple while the button is
// held.
TEST_F(HyperLinkTest, ColoursFollowTheMouse) {
    EXPECT_EQ(link.currentColour(), QColor(0, 0, 255));
    Enter();
    EXPECT_EQ(link.currentColour(), QColor(255, 0, 0));
    QTest::mousePress(&link, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(link.currentColour(), QColor(200, 0, 225));
    // No Leave is sent here; the release outside alone has to bring the resting colour back.
    QTest::mouseRelease(&link, Qt::LeftButton, {}, Outside());
    EXPECT_EQ(link.currentColour(), QColor(0, 0, 255));
    Enter();
    Leave();
    EXPECT_EQ(link.currentColour(), QColor(0, 0, 255));
    link.setEnabled(false);
    EXPECT_EQ(link.currentColour(), link.palette().color(QPalette::Active, QPalette::Dark));
}

TEST_F(HyperLinkTest, FitsItsTextWithThreeSparePixels) {
    QSize text = link.fontMetrics().size(Qt::TextSingleLine, link.text());
    EXPECT_EQ(link.size(), text + QSize(3, 3));
    // A new text must refit the link at once, without a layout pass or another show.
    link.setLinkText("x");
    EXPECT_EQ(link.width(), link.fontMetrics().size(Qt::TextSingleLine, "x").width() + 3);
}

TEST(AboutBoxTest, ShowsNameVersionLicenceAndLibrariesWithoutPlaceholders) {
    CDlgAbout dialog;
    EXPECT_EQ(dialog.windowTitle(), "About Vandrel Scalindo");
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
        // Catches a placeholder address left in any of the texts.
        EXPECT_FALSE(label->text().contains(QStringLiteral("example.")))
            << label->text().toStdString();
    }
    for (const char* text : {"Vandrel Scalindo Version 1.1", kNotice, "Licence:", "Libraries:"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    }
    // The whole versions text has to be one label's text; the pattern below then checks its form,
    // so a library update within the same major version of Qt or ImageMagick does not break the
    // test.
    EXPECT_TRUE(texts.contains(LibraryVersionsText()));
    // The versions this run uses: "Qt 6.x.y, ImageMagick 6.x.y-z, LibRaw 0.x.y".
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral(R"(^Qt 6\.\d+\.\d+, ImageMagick 6\.[\d.-]+, LibRaw \d+\.\d+)"))
                    .match(LibraryVersionsText())
                    .hasMatch())
        << LibraryVersionsText().toStdString();
    EXPECT_TRUE(dialog.findChildren<CHyperLink*>().isEmpty());
    EXPECT_EQ(dialog.palette().color(QPalette::Window), DialogGrey());
    EXPECT_EQ(dialog.size(), DialogUnits(0, 0, 235, 155).size());
    dialog.show();
    // Every text fits inside the box.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        EXPECT_TRUE(dialog.rect().contains(label->geometry())) << label->text().toStdString();
        if (label->wordWrap()) {
            // A wrapped label can lie inside the box and still lose its last lines, so the height
            // its text needs at this width is compared too.
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << label->text().toStdString();
        }
    }

    QPushButton* ok = dialog.findChild<QPushButton*>("ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    ok->click();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace scalindo::ui
