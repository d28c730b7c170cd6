// The overwrite question: every button, the access keys, Enter, Escape and the close box.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "engine/output/Overwrite.h"
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/ShownText.h"
#include "ui/CDlgOverwrite.h"
#include "ui/DialogLook.h"
#include "ui/ElidedLabel.h"

namespace scalindo::ui {
namespace {

using Action = std::function<void(CDlgOverwrite*)>;

// The answer is captured by value because the action runs later, inside the modal loop, long after
// this function has returned.
Action Click(OverwriteValue answer) {
    return [answer](CDlgOverwrite* dialog) { dialog->button(answer)->click(); };
}

// Keys go through the window, as typed keys do, so that access keys are matched.
Action Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [key, modifiers](CDlgOverwrite* dialog) {
        // windowHandle() is null until the widget has a native window, so a key action may run
        // only while the dialog is on screen. AnswerModal hands over the dialog in that state.
        QTest::keyClick(dialog->windowHandle(), key, modifiers);
    };
}

TEST(DlgOverwriteTest, EveryWayOutGivesItsAnswer) {
    struct Case {
        const char* name;
        Action action;
        int state;  // what AskOverwrite stores
    } cases[] = {
        {"Yes button", Click(OverwriteYes), OverwriteYes},
        {"No button", Click(OverwriteNo), OverwriteNo},
        {"Cancel button", Click(OverwriteCancel), OverwriteCancel},
        {"NoToAll button", Click(OverwriteNoToAll), OverwriteNoToAll},
        {"YesToAll button", Click(OverwriteYesToAll), OverwriteYesToAll},
        {"Enter first presses Yes", Key(Qt::Key_Return), OverwriteYes},
        {"Alt+Y", Key(Qt::Key_Y, Qt::AltModifier), OverwriteYes},
        {"Alt+N", Key(Qt::Key_N, Qt::AltModifier), OverwriteNo},
        {"Alt+C", Key(Qt::Key_C, Qt::AltModifier), OverwriteCancel},
        {"Alt+O", Key(Qt::Key_O, Qt::AltModifier), OverwriteNoToAll},
        {"Alt+E", Key(Qt::Key_E, Qt::AltModifier), OverwriteYesToAll},
        {"Escape", Key(Qt::Key_Escape), OverwriteCancel},
        {"close box", [](CDlgOverwrite* dialog) { dialog->close(); }, OverwriteCancel},
    };
    // Each row opens a new dialog through AskOverwrite, so no answer or focus carries over from
    // the row before. That matters for Enter, which is expected to press the button that has the
    // focus or default at the start.
    for (const Case& c : cases) {
        QString shownPath;
        // The handler must be in place before AskOverwrite is called, since that call returns only
        // after the dialog has ended. The path is read before the action, which may close the
        // dialog.
        test::AnswerModal<CDlgOverwrite>([&](CDlgOverwrite* dialog) {
            shownPath = dialog->findChild<QLabel*>("file")->text();
            c.action(dialog);
        });
        EXPECT_EQ(AskOverwrite(nullptr, "/out/a.jpg"), c.state) << c.name;
        EXPECT_EQ(shownPath, "/out/a.jpg") << c.name;
    }
}

TEST(DlgOverwriteTest, DismissalLeavesNoAnswer) {
    CDlgOverwrite dialog;
    test::AnswerModal<CDlgOverwrite>([](CDlgOverwrite* shown) { shown->close(); });
    // Closing gives Rejected and leaves the dialog's own answer at OverwriteAsk, while the close
    // box row above gets OverwriteCancel. Turning a dismissal into Cancel is therefore the work of
    // AskOverwrite and not of the dialog.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.answer(), OverwriteAsk);
}

TEST(DlgOverwriteTest, PathThatLooksLikeMarkupIsShownAsWritten) {
    // The samples hold an unknown tag, an entity and a real HTML tag. A QLabel left to detect the
    // format itself may take such text for rich text, so that "<i>" would vanish from the path.
    for (const char* path : {"/out/a<b>c.jpg", "/out/x&lt;y.jpg", "/out/<i>.jpg"}) {
        CDlgOverwrite dialog;
        dialog.setFile(QString::fromUtf8(path));
        QLabel* file = dialog.findChild<QLabel*>("file");
        EXPECT_EQ(file->text(), QString::fromUtf8(path));
        // text() returns the string that was set even when the label draws it as markup, so what
        // is drawn needs a check of its own.
        EXPECT_TRUE(test::ShownAsWritten(file)) << path;
    }
}

TEST(DlgOverwriteTest, LongPathIsShortenedInTheMiddleKeepingTheFileName) {
    CDlgOverwrite dialog;
    // The path has 11 + 10 * 26 + 17 = 288 characters, meant to be far wider than the label.
    const QString path = QStringLiteral("/home/user/") +
                         QStringLiteral("a-rather-long-folder-name/").repeated(10) +
                         QStringLiteral("the-file-name.jpg");
    dialog.setFile(path);
    // Showing the dialog applies the layout, and the shortening depends on the width the label
    // then has.
    dialog.show();
    auto* file = dialog.findChild<ElidedLabel*>("file");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->text(), path);
    const QString shown = file->shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/user/"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("the-file-name.jpg"))) << shown.toStdString();
    // U+2026 is the single ellipsis character that stands for the part cut out, not three dots.
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_LE(file->fontMetrics().horizontalAdvance(shown), file->width());
    EXPECT_LE(file->geometry().right(), dialog.width());
    dialog.setFile(QStringLiteral("/out/a.jpg"));
    EXPECT_EQ(file->shownText(), QStringLiteral("/out/a.jpg"));  // a short path stays whole
}

TEST(DlgOverwriteTest, ShowsTheQuestionWithItsButtonsOnTheDialogGrey) {
    CDlgOverwrite dialog;
    EXPECT_EQ(dialog.windowTitle(), "Confirm");
    QStringList texts;
    for (auto answer :
         {OverwriteYes, OverwriteNo, OverwriteCancel, OverwriteNoToAll, OverwriteYesToAll}) {
        texts << dialog.button(answer)->text();
    }
    // The character after "&" is the access key. "NoToAll" uses O and "YesToAll" uses E because N
    // and Y belong to the plain buttons; the Alt+O and Alt+E rows of the first test depend on
    // this.
    EXPECT_EQ(texts, (QStringList{"&Yes", "&No", "&Cancel", "N&oToAll", "Y&esToAll"}));
    bool questionShown = false;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // The result is accumulated over the labels because the search also finds the one for the
        // file path.
        questionShown |= label->text() == "The file already exists, overwrite?";
    }
    EXPECT_TRUE(questionShown);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), DialogGrey());
    EXPECT_EQ(dialog.size(), DialogUnits(0, 0, 323, 65).size());
}

}  // namespace
}  // namespace scalindo::ui
