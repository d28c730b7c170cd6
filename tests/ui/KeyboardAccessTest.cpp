// The main window from the keyboard and for screen readers: Tab follows the reading order and
// reaches every control, mnemonics are unique, Return presses the focused button, Escape
// closes a dialog but never the window, Delete removes the selected files, and every control
// has a name, a description and a tooltip.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/Fixtures.h"
#include "tests/ui/AccessKeys.h"
#include "tests/ui/ModalAnswer.h"
#include "ui/Accessibility.h"
#include "ui/CDlgAbout.h"
#include "ui/CDlgMain.h"
#include "ui/CDlgResizePercent.h"
#include "ui/CDlgResizePixels.h"
#include "ui/CWndImgPreview.h"
#include "ui/CWndListCtrl.h"
#include "ui/ControlIds.h"
#include "ui/DesktopFontScale.h"
#include "ui/OptionsForm.h"

namespace scalindo::ui {
namespace {

// Each window test starts with a fresh main window, backed by an in-memory profile store, that is
// shown and active before the body runs. The tests send key events through QTest and then read the
// result from the focus widget, the radio and panel state, or the window's file list. One test
// sends no keys: it walks the window's child widgets and asks Qt's accessibility layer what each
// is called. The two plain tests at the end need no window and check the font scale and mnemonic
// helpers from tables of inputs.
class KeyboardAccessTest : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        // Focus exists only in the active window: without this wait QApplication::focusWidget()
        // could be null. A failed assertion here also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The name a screen reader reads out, as Qt's accessibility layer gives it.
    static QString SpokenName(QWidget* control) {
        // Qt owns the returned interface, so it must not be deleted. A null one becomes an empty
        // name, which the callers' checks report as a failure instead of crashing.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        return face != nullptr ? face->text(QAccessible::Name) : QString();
    }
    // What a control is called in a failure message.
    static std::string Called(QWidget* control) {
        // Looked up by property name so that one helper serves every widget class; a widget
        // without a text property gives an empty string between the quotes.
        const QString text = control->property("text").toString();
        return std::string(control->metaObject()->className()) + " '" + text.toStdString() + "'";
    }

    // Must stay declared before window: members are built in declaration order, and window's
    // constructor is handed this store.
    MemoryProfileStore profile;
    CDlgMain window{profile};
};

TEST_F(KeyboardAccessTest, TabFollowsTheReadingOrderThroughEveryControl) {
    window.fileList()->setFocus();
    // Only one radio button of the size mode pair is listed, because Tab stops once per exclusive
    // group; the arrow keys reach the other.
    const std::vector<ControlId> expected = {
        ControlId::FileList,       ControlId::AddFiles,
        ControlId::Remove,         ControlId::Clear,
        ControlId::PreviewCheck,   ControlId::KeepTime,
        ControlId::AskOverwrite,   ControlId::OutputFormatCheck,
        ControlId::FormatBox,      ControlId::OutputPathCheck,
        ControlId::OutputPathBox,  ControlId::Browse,
        ControlId::Resize,         ControlId::InPixels,
        ControlId::NewWidth,       ControlId::NewHeight,
        ControlId::MatchLongSides, ControlId::KeepAspect,
        ControlId::NoEnlarge,      ControlId::About,
        ControlId::SaveSetting,    ControlId::LoadSetting,
        ControlId::Options,        ControlId::Convert,
    };
    // Remove and Clear wait for files: with files and a selection every stop is enabled.
    test::TempFolder folder;
    test::MakePicture(folder / "a.png", 8, 8);
    window.AddFilesToList({folder / "a.png"});
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The walk has to begin on the first entry of expected, so the focus is put back after the
    // files are added and the window is activated again.
    window.fileList()->setFocus();
    window.fileList()->selectionModel()->select(
        window.fileList()->model()->index(0, 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    std::vector<ControlId> seen;
    // One step more than there are stops: with 24 expected controls the loop records 25, and the
    // last shows where Tab goes after Convert.
    for (size_t i = 0; i < expected.size() + 1; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The folder box's own text field stands for the box.
        if (ControlIdOf(focus) == ControlId::None && focus->parentWidget() != nullptr) {
            focus = focus->parentWidget();
        }
        seen.push_back(ControlIdOf(focus));
        // The key goes to the widget that really has the focus, since focus may by now point to
        // its parent box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    std::vector<ControlId> once(seen.begin(), seen.end() - 1);
    EXPECT_EQ(once, expected);
    EXPECT_EQ(seen.back(), ControlId::FileList);  // and round again
}

TEST_F(KeyboardAccessTest, PercentageModeIsReachedByTabAndTheArrowKeys) {
    QRadioButton* pixels = window.optionsForm()->pixelsRadio();
    pixels->setFocus();
    // An arrow key moves the focus within the group and checks the button it lands on, so no click
    // or Space is needed before the panel changes.
    QTest::keyClick(pixels, Qt::Key_Right);  // the other mode of the pair, beside it
    EXPECT_TRUE(window.optionsForm()->percentRadio()->isChecked());
    EXPECT_TRUE(window.percentPanel()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.percentPanel()->percentField());
}

TEST_F(KeyboardAccessTest, MnemonicsAreOnEveryLabelledControlAndUnique) {
    const std::vector<test::AccessKey> keys = test::AccessKeys(window);
    for (const test::AccessKey& key : keys) {
        EXPECT_FALSE(key.key.isEmpty()) << key.control << " has no mnemonic";
    }
    for (const std::string& clash : test::ClashingKeys(keys)) {
        ADD_FAILURE() << clash;
    }
    // Both loops above would pass on an empty list; the exact count catches controls that drop out
    // of it.
    EXPECT_EQ(keys.size(), 23u);
}

TEST_F(KeyboardAccessTest, AltAndAMnemonicMoveTheFocusToItsControl) {
    // The letter belongs to a label, which cannot take the focus itself, so it passes to the width
    // field.
    QTest::keyClick(&window, Qt::Key_W, Qt::AltModifier);  // "New &Width"
    EXPECT_EQ(QApplication::focusWidget(), window.pixelPanel()->widthField());
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);  // "Output Pa&th:"
    EXPECT_EQ(ControlIdOf(QApplication::focusWidget()), ControlId::OutputPathCheck);
}

TEST_F(KeyboardAccessTest, ReturnPressesTheFocusedButtonAndEscapeClosesTheDialogItOpened) {
    QPushButton* about = FindControl<QPushButton>(&window, ControlId::About);
    about->setFocus();
    bool opened = false;
    // Arranged before Return is pressed, because a modal dialog holds up the key click until it
    // closes.
    test::AnswerModal<CDlgAbout>([&](CDlgAbout* dialog) {
        opened = true;
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(about, Qt::Key_Return);
    // Without this flag the test would also pass if Return opened nothing.
    EXPECT_TRUE(opened);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(about, Qt::Key_Escape);  // the window itself stays
    EXPECT_TRUE(window.isVisible());
}

TEST_F(KeyboardAccessTest, DeleteRemovesTheSelectedFilesOnly) {
    test::TempFolder folder;
    std::vector<std::string> paths;
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        paths.push_back(folder / name);
        test::MakePicture(paths.back(), 8, 8);
    }
    window.AddFilesToList(paths);
    CWndListCtrl* list = window.fileList();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);  // nothing selected: nothing goes
    EXPECT_EQ(window.files().size(), 3u);
    // The middle of three rows, so the checks below show that the neighbours on both sides stay
    // and keep their order.
    list->selectionModel()->select(list->model()->index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(list, Qt::Key_Delete);
    // An assertion rather than an expectation, since the next lines index entries 0 and 1.
    ASSERT_EQ(window.files().size(), 2u);
    EXPECT_EQ(window.files()[0].szPath, paths[0]);
    EXPECT_EQ(window.files()[1].szPath, paths[2]);
}

TEST_F(KeyboardAccessTest, EveryControlHasANameADescriptionAndATooltip) {
    int checked = 0;
    // The search is recursive and also returns Qt's internal child widgets and those of any child
    // dialogs, hence the filter below.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool interactive = qobject_cast<QAbstractButton*>(control) != nullptr ||
                                 qobject_cast<QComboBox*>(control) != nullptr ||
                                 qobject_cast<QAbstractItemView*>(control) != nullptr ||
                                 qobject_cast<QLineEdit*>(control) != nullptr ||
                                 qobject_cast<CWndImgPreview*>(control) != nullptr ||
                                 control == window.pixelPanel() || control == window.percentPanel();
        // The list's and the drop-down boxes' own inner parts are read through their owners.
        if (!interactive || control->window() != &window ||
            qobject_cast<QComboBox*>(control->parentWidget()) != nullptr ||
            qobject_cast<QAbstractItemView*>(control->parentWidget()) != nullptr) {
            continue;
        }
        ++checked;
        EXPECT_FALSE(SpokenName(control).isEmpty()) << Called(control);
        EXPECT_FALSE(control->accessibleDescription().isEmpty()) << Called(control);
        EXPECT_FALSE(control->toolTip().isEmpty()) << Called(control);
    }
    // A lower bound, so that a filter which skips too much cannot let the test pass with little
    // checked.
    EXPECT_GE(checked, 27);
    EXPECT_EQ(SpokenName(window.fileList()), QStringLiteral("Image files"));
    EXPECT_EQ(SpokenName(window.outputFolderBox()), QStringLiteral("Output folder"));
    EXPECT_EQ(SpokenName(window.percentPanel()->percentField()), QStringLiteral("Percentage"));
    EXPECT_EQ(SpokenName(window.pixelPanel()), QStringLiteral("Size in pixels"));
    EXPECT_EQ(SpokenName(window.addFilesButton()), QStringLiteral("Add Files..."));
}

TEST(DesktopFont, LargeDesktopFontsScaleTheWindowInQuarterSteps) {
    // The rows fit points divided by 10, rounded to the nearest quarter and held between 1 and 3.
    // So 12 gives 1.2 and becomes 1.25, 13.75 gives 1.375, which lies halfway and goes up to 1.5,
    // and 40 stops at 3. Zero and negative sizes give 1.
    const struct {
        double points;
        double scale;
    } cases[] = {{0, 1},       {8, 1},    {9, 1},  {10, 1},   {11, 1}, {12, 1.25},
                 {13.75, 1.5}, {15, 1.5}, {20, 2}, {24, 2.5}, {40, 3}, {-1, 1}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(DesktopFontScale(c.points), c.scale) << c.points;
    }
}

TEST(Mnemonics, SignIsDroppedAsReadOut) {
    EXPECT_EQ(WithoutMnemonic(QStringLiteral("&Add Files...")), QStringLiteral("Add Files..."));
    // A single sign vanishes, while a doubled one stands for a literal ampersand and leaves one
    // behind.
    EXPECT_EQ(WithoutMnemonic(QStringLiteral("Pa&th && more")), QStringLiteral("Path & more"));
    // A sign at the very end has no letter to mark, so it is kept.
    EXPECT_EQ(WithoutMnemonic(QStringLiteral("end&")), QStringLiteral("end&"));
}

}  // namespace
}  // namespace scalindo::ui
