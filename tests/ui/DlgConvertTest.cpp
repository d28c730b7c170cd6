// The progress dialog driving real batches: counter and bar, Cancel and the close box during
// a file, the overwrite answers and their effect on later files, failures, "Open Directory".
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "engine/output/Overwrite.h"
#include "platform/FileSystem.h"
#include "support/Fixtures.h"
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/ShownText.h"
#include "ui/CDlgConvert.h"
#include "ui/CDlgOverwrite.h"
#include "ui/ElidedLabel.h"

namespace scalindo::ui {
namespace {

using test::AnswerModal;

// An upper limit only: the waits return as soon as their condition holds, so a passing test does
// not take this long.
constexpr int kBatchTimeoutMs = 60000;

// The dialog with a hook in the runner's blocking hand-off: while the hook runs, the
// dispatcher waits at the start of that file, so a test can act "during file n" without
// timing (no later file starts; earlier ones may still be converting).
class ObservedConvert : public CDlgConvert {
public:
    // Gets the index in the list, counted from 0, so index 2 is the file that MakeBatch names f3.
    // It may stay empty.
    std::function<void(int index)> duringFile;
    std::deque<std::function<void(CDlgOverwrite*)>> answers;  // one per question, in order
    QList<int> started;
    QStringList counters;  // after each file done
    QList<int> barValues;  // after each file done
    int questions = 0;

    using CDlgConvert::CDlgConvert;

protected:
    // The base class goes first, so the hook finds the dialog as it stands once this file has been
    // announced.
    void OnFileStarted(const QString& outputPath, int index) override {
        CDlgConvert::OnFileStarted(outputPath, index);
        started << index;
        if (duringFile) {
            duringFile(index);
        }
    }
    void OnFileDone(int index) override {
        // The labels are read after the base class has updated them, which makes each entry what
        // the user sees once that file is done.
        CDlgConvert::OnFileDone(index);
        counters << findChild<QLabel*>("counter")->text();
        barValues << findChild<QProgressBar*>("progress")->value();
    }
    void OnAskOverwrite(const QString& outputPath) override {
        ++questions;
        if (!answers.empty()) {
            // The answer has to be arranged before the base class puts the question, because this
            // function does not get control back until the question is settled. A question without
            // a prepared answer is still counted.
            AnswerModal<CDlgOverwrite>(answers.front());
            answers.pop_front();
        }
        CDlgConvert::OnAskOverwrite(outputPath);
    }
};

// The answer is captured by value, since the function runs long after Press has returned.
std::function<void(CDlgOverwrite*)> Press(OverwriteValue answer) {
    return [answer](CDlgOverwrite* dialog) { dialog->button(answer)->click(); };
}

std::function<void(CDlgOverwrite*)> PressEscape() {
    return [](CDlgOverwrite* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); };
}

// Holds a temporary folder with `in` and `out` and the record the dialog works from. A test calls
// MakeBatch, changes the record or the files where its case needs it, and only then gives the
// record to a dialog.
class DlgConvertTest : public testing::Test {
protected:
    // `count` pictures in.../in, converted to JPEG in .../out, no resize.
    void MakeBatch(int count) {
        ASSERT_TRUE(platform::MakeDirectories(temp / "in").ok());
        ASSERT_TRUE(platform::MakeDirectories(temp / "out").ok());
        record.config = DefaultConfig();
        record.config.bResize = 0;
        record.config.bChangeFormat = 1;
        record.config.outFormat = OutputFormat{-1, "jpg"};
        ASSERT_TRUE(SetFieldText(record.config.szOutputFolder, temp / "out"));
        // Emptied first, so tests that run through a table can call MakeBatch once per case. With
        // a count of 0 only the folders and the settings are prepared, and the test names its own
        // files.
        record.files.clear();
        for (int i = 1; i <= count; ++i) {
            record.files.push_back(temp / ("in/f" + std::to_string(i) + ".png"));
            test::MakePicture(record.files.back(), 16, 12);
        }
    }
    std::string Output(int n) const { return temp / ("out/f" + std::to_string(n) + ".jpg"); }
    // Compares the width with the 16 pixels MakeBatch draws, which no resize changes, so a file
    // that merely exists does not pass.
    bool Written(int n) const { return test::PingSize(Output(n)).cx == 16; }

    QPushButton* button(CDlgConvert& dialog, const char* name) {
        return dialog.findChild<QPushButton*>(name);
    }
    QString LabelText(CDlgConvert& dialog, const char* name) {
        return dialog.findChild<QLabel*>(name)->text();
    }
    // The wait keeps the event loop turning, which the batch needs to get on. A timeout ends only
    // this helper: the failure is recorded and the calling test continues.
    void WaitForFinished(CDlgConvert& dialog) {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return dialog.currentState() == CDlgConvert::State::Finished; },
                            kBatchTimeoutMs));
    }

    test::TempFolder temp;
    ProjectRecord record;
};

TEST_F(DlgConvertTest, TenFilesReachDoneWithTheCounterAndBarFull) {
    MakeBatch(10);
    ObservedConvert dialog;
    dialog.setConfig(&record);
    dialog.duringFile = [&](int index) {
        // Index 4 is the fifth file. Had Escape stopped the batch there, the ten counter values
        // expected below would not be reached.
        if (index == 4) {  // Escape does not stop a running batch
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
    };
    dialog.show();
    WaitForFinished(dialog);

    QStringList expected;
    QList<int> bar;
    for (int i = 1; i <= 10; ++i) {
        // The counter runs from 1/10 to 10/10 and the bar from 1 to 10, one step for each file
        // done.
        expected << QStringLiteral("%1/10").arg(i);
        bar << i;
    }
    EXPECT_EQ(dialog.counters, expected);
    EXPECT_EQ(dialog.barValues, bar);  // files done, in list order
    EXPECT_EQ(dialog.findChild<QProgressBar*>("progress")->maximum(), 10);
    EXPECT_EQ(button(dialog, "cancel")->text(), "Done");
    EXPECT_TRUE(button(dialog, "cancel")->isEnabled());
    // The dialog's own focus widget is asked for, which does not depend on the window being active
    // as hasFocus() does.
    EXPECT_EQ(dialog.focusWidget(), button(dialog, "cancel"));
    EXPECT_EQ(LabelText(dialog, "status"), "");
    EXPECT_EQ(LabelText(dialog, "path"), QString::fromStdString(Output(10)));
    EXPECT_FALSE(button(dialog, "details")->isVisible());
    EXPECT_EQ(dialog.report().endCode, 0);
    EXPECT_EQ(dialog.report().converted, 10);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(Written(i)) << i;
    }

    EXPECT_EQ(LabelText(dialog, "counts"),
              "10 converted, 0 with warnings, 0 skipped, 0 failed, 0 not started");

    QTest::keyClick(&dialog, Qt::Key_Escape);  // once finished, Escape closes the dialog
    EXPECT_EQ(dialog.currentState(), CDlgConvert::State::Ended);
}

TEST_F(DlgConvertTest, ReturnPressesTheFocusedButtonCancelThenDone) {
    MakeBatch(5);
    ObservedConvert dialog;
    dialog.setConfig(&record);
    dialog.duringFile = [&](int index) {
        // Index 1 is the second file. It is already under way, so it is finished: 2 converted, and
        // the remaining 3 of 5 are not started.
        if (index == 1) {
            button(dialog, "cancel")->setFocus();
            QTest::keyClick(button(dialog, "cancel"), Qt::Key_Return);  // Cancel: a stop
        }
    };
    dialog.show();
    // hasFocus() below is true only in an active window.
    dialog.activateWindow();
    WaitForFinished(dialog);
    EXPECT_EQ(dialog.report().endCode, STOPPED_BY_USER);
    EXPECT_EQ(LabelText(dialog, "counts"),
              "2 converted, 0 with warnings, 0 skipped, 0 failed, 3 not started");
    ASSERT_TRUE(button(dialog, "cancel")->hasFocus());
    QTest::keyClick(button(dialog, "cancel"), Qt::Key_Return);  // Done
    EXPECT_EQ(dialog.currentState(), CDlgConvert::State::Ended);
}

TEST_F(DlgConvertTest, EveryEndGivesTheCountsAndTellsTheDesktopWhenNoWindowIsActive) {
    // The five numbers in each `counts` add up to the 3 files of the batch. The last case has one
    // file of each kind: f1 converted, f2 with a warning, f3 skipped.
    const struct {
        const char* name;
        bool windowActive;
        bool damaged;   // the second picture is cut short: converted with a warning
        bool existing;  // the third output exists and is kept
        const char* counts;
        bool notified;
    } cases[] = {
        {"plain", false, false, false,
         "3 converted, 0 with warnings, 0 skipped, 0 failed, 0 not started", true},
        {"active window", true, false, false,
         "3 converted, 0 with warnings, 0 skipped, 0 failed, 0 not started", false},
        {"damaged and skipped", false, true, true,
         "1 converted, 1 with warnings, 1 skipped, 0 failed, 0 not started", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBatch(3);
        if (c.damaged) {
            record.files[1] = temp / "in/f2.jpg";
            // A larger picture with varied content, so that half of its bytes still holds the
            // header and a part of the image. It takes the place of f2.png in the list, and its
            // output is still f2.jpg.
            test::MakePicture(record.files[1], 400, 300, "plasma:");
            const std::string bytes = test::ReadFileBytes(record.files[1]);
            test::WriteFileBytes(record.files[1], bytes.substr(0, bytes.size() / 2));
        }
        if (c.existing) {
            test::WriteFileBytes(Output(3), "old");
        }
        ObservedConvert dialog;
        dialog.setConfig(&record);
        // Used only where the third output exists; in the other cases no question comes and the
        // answer stays in the queue.
        dialog.answers.push_back(Press(OverwriteNo));
        QStringList notes;
        dialog.setNotifier(
            [&](const QString& summary, const QString& body) { notes << summary << body; });
        // Stands in for the question whether a window is active, so the result does not depend on
        // the desktop the test runs on.
        dialog.setActiveProbe([&] { return c.windowActive; });
        dialog.show();
        WaitForFinished(dialog);
        EXPECT_EQ(LabelText(dialog, "counts").toStdString(), c.counts);
        if (c.notified) {
            // Exactly one message, with the summary and then the counts as its body; a second one
            // would make the list longer.
            EXPECT_EQ(notes, (QStringList{"The conversion has finished.", c.counts}));
        } else {
            EXPECT_TRUE(notes.isEmpty());
        }
        EXPECT_EQ(button(dialog, "details")->isVisible(), c.damaged);
        dialog.hide();
        // All cases share one temporary folder. Outputs left here would make the next case ask
        // about overwriting, so both folders go and MakeBatch makes them again.
        platform::RemoveTree(temp / "out");
        platform::RemoveTree(temp / "in");
    }
}

TEST_F(DlgConvertTest, CancelDuringFileThreeFinishesItThenShowsTheCounts) {
    MakeBatch(10);
    ObservedConvert dialog;
    dialog.setConfig(&record);
    CDlgConvert::State stateAfterClick{};
    // The dispatcher is held at the start of the third file while the hook runs, so the state, the
    // label and the button can be checked before anything moves on.
    dialog.duringFile = [&](int index) {
        if (index == 2) {
            button(dialog, "cancel")->click();
            // Kept for the comparison after the batch, when the dialog itself has moved on to
            // Finished.
            stateAfterClick = dialog.currentState();
            EXPECT_FALSE(button(dialog, "cancel")->isEnabled());
            EXPECT_EQ(LabelText(dialog, "status"), "Stopping...");
            EXPECT_TRUE(dialog.isVisible());
        }
    };

    dialog.show();
    WaitForFinished(dialog);  // a stopped batch keeps the dialog, to say what happened

    EXPECT_EQ(stateAfterClick, CDlgConvert::State::Stopping);
    EXPECT_EQ(LabelText(dialog, "counts"),
              "3 converted, 0 with warnings, 0 skipped, 0 failed, 7 not started");
    EXPECT_EQ(button(dialog, "cancel")->text(), "Done");
    EXPECT_EQ(dialog.report().endCode, STOPPED_BY_USER);
    // No fourth start may follow the click: indices 0, 1 and 2 give the 3 converted files, and 10
    // - 3 = 7 are not started.
    EXPECT_EQ(dialog.started, (QList<int>{0, 1, 2}));
    EXPECT_TRUE(Written(3));
    EXPECT_FALSE(platform::PathExists(Output(4)));
}

TEST_F(DlgConvertTest, CloseBoxDuringFileThreeStopsWithTheButtonEnabled) {
    MakeBatch(10);
    ObservedConvert dialog;
    dialog.setConfig(&record);
    dialog.duringFile = [&](int index) {
        if (index == 2) {
            // The refused close still asks for a stop, as the end code below shows. Unlike Cancel
            // it leaves the state at Running and the button enabled.
            EXPECT_FALSE(dialog.close());  // refused while the worker runs
            EXPECT_EQ(dialog.currentState(), CDlgConvert::State::Running);
            EXPECT_TRUE(button(dialog, "cancel")->isEnabled());
            EXPECT_TRUE(dialog.isVisible());
        }
    };

    dialog.show();
    WaitForFinished(dialog);

    EXPECT_EQ(dialog.report().endCode, STOPPED_BY_USER);
    EXPECT_TRUE(dialog.close());  // once the batch has ended, the close box closes it
    EXPECT_EQ(dialog.currentState(), CDlgConvert::State::Ended);
    // The file under way at the close is finished as after Cancel, and the fourth is not written.
    EXPECT_TRUE(Written(3));
    EXPECT_FALSE(platform::PathExists(Output(4)));
}

TEST_F(DlgConvertTest, DeletingARunningDialogWaitsForTheWorker) {
    MakeBatch(10);
    // On the heap, because the test deletes it while its batch runs.
    auto* dialog = new ObservedConvert;
    dialog->setConfig(&record);
    bool deleted = false;
    dialog->duringFile = [&](int index) {
        if (index == 1) {
            // Queued ahead of the worker's next hand-off, so it runs before file 3 can get
            // past its start.
            QTimer::singleShot(0, [&] {
                delete dialog;
                deleted = true;
            });
        }
    };
    dialog->show();
    // Waits for the flag and not for a state of the dialog, which no longer exists by then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return deleted; }, kBatchTimeoutMs));

    // The delete has returned, so these checks need no further wait: the destructor has let the
    // worker come to its end.
    EXPECT_TRUE(Written(2));  // the file under way is finished
    EXPECT_FALSE(platform::PathExists(Output(4)));
}

// Each case gives the outputs that exist beforehand, the answers in the order of the questions,
// and what must be left. With outputs 1 and 4 present, NoToAll at file 1 also keeps 4 without
// asking, while 2, 3 and 5 are written. With Yes and then Escape, file 1 is replaced, file 2 keeps
// "old" and the batch stops. Cancel at file 5 finds no later file to stop, so the end code stays
// 0.
TEST_F(DlgConvertTest, OverwriteAnswersDecideTheLaterFiles) {
    struct Case {
        const char* name;
        std::vector<int> existing;  // outputs there before the batch, holding "old"
        std::vector<std::function<void(CDlgOverwrite*)>> answers;
        int questions;
        std::vector<int> replaced;  // of the existing outputs
        int endCode;
        CDlgConvert::State end;
    };
    const Case cases[] = {
        {"No asks again, NoToAll settles the rest",
         {1, 2, 3, 4, 5},
         {Press(OverwriteNo), Press(OverwriteNoToAll)},
         2,
         {},
         0,
         CDlgConvert::State::Finished},
        {"Yes asks again, YesToAll settles the rest",
         {1, 2, 3, 4, 5},
         {Press(OverwriteYes), Press(OverwriteYesToAll)},
         2,
         {1, 2, 3, 4, 5},
         0,
         CDlgConvert::State::Finished},
        {"NoToAll still writes new outputs",
         {1, 4},
         {Press(OverwriteNoToAll)},
         1,
         {},
         0,
         CDlgConvert::State::Finished},
        {"Escape skips the file and stops",
         {1, 2, 3, 4, 5},
         {Press(OverwriteYes), PressEscape()},
         2,
         {1},
         STOPPED_BY_USER,
         CDlgConvert::State::Finished},
        {"Cancel on the last file ends the list normally",
         {5},
         {Press(OverwriteCancel)},
         1,
         {},
         0,
         CDlgConvert::State::Finished},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBatch(5);
        for (int n : c.existing) {
            test::WriteFileBytes(Output(n), "old");
        }
        ObservedConvert dialog;
        dialog.setConfig(&record);
        // Copied into the queue, from which the dialog takes one answer per question; the table
        // itself stays as it is.
        dialog.answers.assign(c.answers.begin(), c.answers.end());
        dialog.show();
        // Either end state finishes the wait, so a wrong one fails at the comparison below and not
        // after a full timeout.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                auto state = dialog.currentState();
                return state == CDlgConvert::State::Finished || state == CDlgConvert::State::Ended;
            },
            kBatchTimeoutMs));

        EXPECT_EQ(dialog.questions, c.questions);
        EXPECT_EQ(dialog.currentState(), c.end);
        EXPECT_EQ(dialog.report().endCode, c.endCode);
        for (int n = 1; n <= 5; ++n) {
            bool existed = std::count(c.existing.begin(), c.existing.end(), n) > 0;
            bool replaced = std::count(c.replaced.begin(), c.replaced.end(), n) > 0;
            std::string bytes = test::ReadFileBytes(Output(n));
            // An output that was there counts as replaced once its bytes differ from "old". New
            // outputs are checked only when the batch ran to its end, since a stop leaves later
            // ones unwritten.
            if (existed) {
                EXPECT_EQ(bytes != "old", replaced) << "file " << n;
            } else if (c.endCode == 0) {
                EXPECT_TRUE(Written(n)) << "file " << n;
            }
        }
        dialog.hide();
        // The outputs of this case would count as existing in the next one. The inputs may stay,
        // as MakeBatch draws them again.
        platform::RemoveTree(temp / "out");
    }
}

TEST_F(DlgConvertTest, FailedFilesAreCountedAndListed) {
    MakeBatch(3);
    // The file keeps its name with .png, so it enters the batch like the others and fails only
    // when it is read.
    test::WriteFileBytes(record.files[1], "this is no picture");
    ObservedConvert dialog;
    dialog.setConfig(&record);
    dialog.show();
    WaitForFinished(dialog);

    EXPECT_EQ(LabelText(dialog, "status"), "1 of 3 files could not be converted.");
    ASSERT_TRUE(button(dialog, "details")->isVisible());
    EXPECT_EQ(button(dialog, "cancel")->text(), "Done");
    ASSERT_EQ(dialog.report().failures.size(), 1u);
    EXPECT_EQ(dialog.report().failures[0].inputPath, record.files[1]);

    QString shown;
    // Set up before the click, which does not return until the details dialog is closed. The text
    // is copied out while that dialog still exists.
    AnswerModal<QDialog>([&](QDialog* details) {
        shown = details->findChild<QPlainTextEdit*>("failures")->toPlainText();
        details->accept();
    });
    button(dialog, "details")->click();
    EXPECT_TRUE(shown.startsWith(QString::fromStdString(record.files[1]) + ": "))
        << shown.toStdString();
    // Longer than the path and the two characters ": ", so a reason really follows.
    EXPECT_GT(shown.size(), QString::fromStdString(record.files[1]).size() + 2);
    EXPECT_TRUE(Written(1));
    EXPECT_TRUE(Written(3));
}

// A damaged picture is converted as far as it decodes; the dialog says so, as the tool does:
// in its count at the end and in Details, after the failures.
TEST_F(DlgConvertTest, PicturesConvertedWithWarningsAreCountedAndListed) {
    MakeBatch(3);
    // One file of each kind: f1 is whole, f2 cannot be read, and the third entry is replaced by a
    // JPEG cut in half.
    test::WriteFileBytes(record.files[1], "this is no picture");
    const std::string cut = temp / "in/cut.jpg";
    test::MakePicture(cut, 40, 30, "plasma:");
    const std::string whole = test::ReadFileBytes(cut);
    test::WriteFileBytes(cut, whole.substr(0, whole.size() / 2));
    record.files[2] = cut;
    ObservedConvert dialog;
    dialog.setConfig(&record);
    dialog.show();
    WaitForFinished(dialog);

    EXPECT_EQ(LabelText(dialog, "status"),
              "1 of 3 files could not be converted. 1 of 3 files were converted with warnings.");
    ASSERT_TRUE(button(dialog, "details")->isVisible());
    EXPECT_EQ(dialog.report().withWarnings, 1);
    QString shown;
    AnswerModal<QDialog>([&](QDialog* details) {
        shown = details->findChild<QPlainTextEdit*>("failures")->toPlainText();
        details->accept();
    });
    button(dialog, "details")->click();
    const QStringList lines = shown.split(QLatin1Char('\n'));
    // The whole picture gets no line: one line is for the failure, and the one after it for the
    // warning.
    ASSERT_EQ(lines.size(), 2) << shown.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QString::fromStdString(record.files[1]) + ": "));
    EXPECT_TRUE(
        lines[1].startsWith(QString::fromStdString(cut) + ": warning: the picture is damaged: "))
        << lines[1].toStdString();
}

TEST_F(DlgConvertTest, OutputPathThatLooksLikeMarkupIsShownAsWritten) {
    MakeBatch(0);
    // A label that guesses the format of its text could take <b> for a tag, hide it and set the
    // rest in bold.
    record.files = {temp / "in/a<b>c.png"};
    test::MakePicture(record.files[0], 16, 12);
    ObservedConvert dialog;
    dialog.setConfig(&record);
    dialog.show();
    WaitForFinished(dialog);
    const std::string output = temp / "out/a<b>c.jpg";
    EXPECT_EQ(test::PingSize(output).cx, 16);
    auto* path = dialog.findChild<QLabel*>("path");
    // text() gives back what was set, whatever the label makes of it, so the way it is displayed
    // needs the separate check below.
    EXPECT_EQ(path->text().toStdString(), output);
    EXPECT_TRUE(test::ShownAsWritten(path));
}

TEST_F(DlgConvertTest, LongOutputPathIsShortenedInTheMiddleKeepingTheFileName) {
    MakeBatch(0);
    // Twelve letters and three long folder names make the path too wide for the label, wherever
    // the temporary folder lies.
    const std::string deep =
        temp / ("out/" + std::string(12, 'd') + "/" +
                std::string("a-rather-long-folder-name/")
                    .append("a-rather-long-folder-name/a-rather-long-folder-name"));
    ASSERT_TRUE(platform::MakeDirectories(deep).ok());
    ASSERT_TRUE(SetFieldText(record.config.szOutputFolder, deep));
    record.files = {temp / "in/the-file-name.png"};
    test::MakePicture(record.files[0], 16, 12);
    ObservedConvert dialog;
    dialog.setConfig(&record);
    dialog.show();
    WaitForFinished(dialog);

    auto* path = dialog.findChild<ElidedLabel*>("path");
    ASSERT_NE(path, nullptr);
    // text() keeps the full path, while shownText() is the shortened form the next checks are
    // about.
    EXPECT_EQ(path->text().toStdString(), deep + "/the-file-name.jpg");
    const QString shown = path->shownText();
    // U+2026 is the ellipsis that stands for the part left out.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("the-file-name.jpg"))) << shown.toStdString();
    // Four characters are enough to show that the beginning of the path survives and the cut is
    // not at the left.
    EXPECT_TRUE(shown.startsWith(QString::fromStdString(temp / "").left(4))) << shown.toStdString();
    EXPECT_LE(path->fontMetrics().horizontalAdvance(shown), path->width());
}

TEST_F(DlgConvertTest, OpenDirectoryOpensTheOutputFolderDuringAndAfterTheBatch) {
    MakeBatch(3);
    record.config.bChangeFolder = 0;  // opened even when the outputs go beside their inputs
    ObservedConvert dialog;
    dialog.setConfig(&record);
    QList<QUrl> opened;
    // Takes the place of the desktop's file manager and records what would be opened.
    dialog.setUrlOpener([&](const QUrl& url) { opened << url; });
    dialog.duringFile = [&](int index) {
        // The first click comes while the second file is held at its start, the other one after
        // the end.
        if (index == 1) {
            button(dialog, "openDirectory")->click();
        }
    };
    dialog.show();
    WaitForFinished(dialog);
    button(dialog, "openDirectory")->click();

    QUrl folder = QUrl::fromLocalFile(QString::fromStdString(temp / "out"));
    // The same folder twice, once for each click. It is `out` although this batch does not write
    // there.
    EXPECT_EQ(opened, (QList<QUrl>{folder, folder}));
    EXPECT_EQ(dialog.report().converted, 3);  // the batch went on
}

}  // namespace
}  // namespace scalindo::ui
