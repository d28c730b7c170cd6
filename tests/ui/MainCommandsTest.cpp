// The window's Convert, Save Setting, Load Setting and About commands, end to end, with every
// dialog answered from the test.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "engine/record/OutputFormats.h"
#include "platform/FileSystem.h"
#include "resources/Strings.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsFile.h"
#include "support/Fixtures.h"
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/ShownText.h"
#include "ui/CDlgAbout.h"
#include "ui/CDlgConvert.h"
#include "ui/CDlgMain.h"
#include "ui/CDlgResizePercent.h"
#include "ui/CDlgResizePixels.h"
#include "ui/ControlIds.h"

namespace scalindo::ui {
namespace {

using test::AnswerModal;

// Answers the next message box with `button`, keeping its text and icon.
void AnswerBox(QMessageBox::StandardButton button, QString* text,
               QMessageBox::Icon* icon = nullptr) {
    // The capture copies the two pointers, not what they point to, so the caller's variables must
    // live until the box is answered. The answer is set up before the command that opens the box,
    // because that command returns after the box has closed.
    AnswerModal<QMessageBox>([=](QMessageBox* box) {
        *text = box->text();
        if (icon != nullptr) {
            *icon = box->icon();
        }
        // button() returns null for a standard button the box does not have, so `button` must be
        // one that the expected box offers.
        box->button(button)->click();
    });
}

// Waits in the progress dialog until the batch is done, then presses "Done".
void FinishBatch(BatchReport* report) {
    AnswerModal<CDlgConvert>([report](CDlgConvert* dialog) {
        // The wait keeps the event loop running, for up to 60 seconds, so the batch can go on
        // while the test waits for it.
        ASSERT_TRUE(QTest::qWaitFor(
            [dialog] { return dialog->currentState() == CDlgConvert::State::Finished; }, 60000));
        *report = dialog->report();
        // The report is copied before this click, since the click ends the dialog that holds it.
        dialog->findChild<QPushButton*>("cancel")->click();
    });
}

// Picks `path` in the next file dialog, keeping its title and filters.
void AnswerFileDialog(const std::string& path, QString* title, QStringList* filters) {
    AnswerModal<QFileDialog>([=](QFileDialog* dialog) {
        *title = dialog->windowTitle();
        *filters = dialog->nameFilters();
        dialog->selectFile(QString::fromStdString(path));
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
        // going through the base class still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();  // the file dialog's own checks run
    });
}

class MainCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        // The input folder has to exist before AddPictures writes into it.
        ASSERT_TRUE(platform::MakeDirectories(temp / "in").ok());
    }
    void AddPictures(int count) {
        std::vector<std::string> paths;
        // Numbering starts at 1, so three pictures are p1.png to p3.png. The folder listings and
        // SizeOf further down rely on these names.
        for (int i = 1; i <= count; ++i) {
            paths.push_back(temp / ("in/p" + std::to_string(i) + ".png"));
            test::MakePicture(paths.back(), 20, 10);
        }
        window.AddFilesToList(paths);
        ASSERT_EQ(window.files().size(), static_cast<size_t>(count));
    }

    test::TempFolder temp;
    MemoryProfileStore profile;
    // The window takes the profile by reference, so it is declared last: it is destroyed first,
    // while the profile and the temporary folder still exist.
    CDlgMain window{profile};
};

TEST_F(MainCommandsTest, ConvertWithoutFilesSendsTheUserToAddFiles) {
    QString text;
    QMessageBox::Icon icon{};
    AnswerBox(QMessageBox::Ok, &text, &icon);
    window.OnConvert();
    EXPECT_EQ(text, "The image files you selected is empty.");
    EXPECT_EQ(icon, QMessageBox::Warning);
    // QWidget::focusWidget() gives the focus within this window even when the window is not the
    // active one, so the check does not depend on the desktop.
    EXPECT_EQ(window.focusWidget(), window.addFilesButton());
}

TEST_F(MainCommandsTest, ConvertCompletesCreatesAndRecordsTheFolderThenRunsTheBatch) {
    AddPictures(3);
    // The typed name is relative; the expected folder shows that it is completed with the folder
    // of the input pictures, giving in/converted.
    window.outputFolderBox()->setEditText("converted");
    std::string folder = temp / "in/converted";

    QString question;
    QMessageBox::Icon icon{};
    AnswerBox(QMessageBox::Yes, &question, &icon);
    BatchReport report;
    // Both answers are set up before OnConvert, in the order in which the dialogs appear: the
    // folder question, then the progress dialog.
    FinishBatch(&report);
    window.OnConvert();

    EXPECT_EQ(question.toStdString(), FormatStringText(IDS_CREATE_FOLDER, folder));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_TRUE(platform::IsDirectory(folder));
    EXPECT_EQ(window.outputFolderBox()->itemText(0).toStdString(), folder);
    EXPECT_EQ(window.outputFolderBox()->currentText().toStdString(), folder);
    EXPECT_EQ(report.converted, 3);
    // No format is picked in this test, so the starting choice, JPEG, decides the extension.
    EXPECT_EQ(test::FolderEntries(folder),
              (std::vector<std::string>{"p1.jpg", "p2.jpg", "p3.jpg"}));
    EXPECT_EQ(window.files().size(), 3u);  // the list is left as it was
}

TEST_F(MainCommandsTest, ConvertBesideTheInputsAsksForNoFolder) {
    AddPictures(2);
    auto* outputPath = FindControl<QCheckBox>(&window, ControlId::OutputPathCheck);
    outputPath->setChecked(false);
    window.outputFolderBox()->setEditText(QString());
    // The focus is parked away from the folder box, so that the check at the end can tell whether
    // OnConvert moved it there.
    window.addFilesButton()->setFocus();
    // Any message box would be a fault: it is noted and dismissed. The watch ends with the test.
    bool asked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // A modal box runs its own event loop, in which this timer still fires. The progress
        // dialog is no QMessageBox, so the cast gives null for it and the watch leaves it to
        // FinishBatch.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            box->reject();
        }
    });
    watch.start(5);
    BatchReport report;
    FinishBatch(&report);
    window.OnConvert();
    EXPECT_FALSE(asked);
    EXPECT_EQ(report.converted, 2);
    // With the output path switched off the JPEG files land next to their PNG inputs, so two
    // pictures make four entries.
    EXPECT_EQ(test::FolderEntries(temp / "in"),
              (std::vector<std::string>{"p1.jpg", "p1.png", "p2.jpg", "p2.png"}));
    EXPECT_NE(window.focusWidget(), window.outputFolderBox());
    EXPECT_EQ(window.outputFolderBox()->count(), 0);  // nothing went into the history
}

TEST_F(MainCommandsTest, RefusalsMoveTheFocusToTheirControl) {
    AddPictures(1);
    // Each row has one fault. The missing folder comes with a valid 10 by 10 size, and the two bad
    // sizes use a folder that exists, so no folder question gets in before the size message.
    struct Case {
        const char* name;
        std::string folder;
        const char* width;
        const char* height;
        QMessageBox::StandardButton answer;
        std::string message;
        QWidget* focus;
    } cases[] = {
        {"missing folder answered No", temp / "missing", "10", "10", QMessageBox::No,
         FormatStringText(IDS_CREATE_FOLDER, temp / "missing"), window.outputFolderBox()},
        {"width 0", temp.path(), "0", "10", QMessageBox::Ok, LoadStringText(IDS_BAD_WIDTH),
         window.pixelPanel()->widthField()},
        {"height 0", temp.path(), "10", "0", QMessageBox::Ok, LoadStringText(IDS_BAD_HEIGHT),
         window.pixelPanel()->heightField()},
    };
    for (const Case& c : cases) {
        window.outputFolderBox()->setEditText(QString::fromStdString(c.folder));
        window.pixelPanel()->widthField()->setText(c.width);
        window.pixelPanel()->heightField()->setText(c.height);
        // The focus is reset for each row; otherwise a control focused by the row before could
        // satisfy the check by itself.
        window.addFilesButton()->setFocus();
        QString text;
        AnswerBox(c.answer, &text);
        window.OnConvert();
        EXPECT_EQ(text.toStdString(), c.message) << c.name;
        EXPECT_EQ(window.focusWidget(), c.focus) << c.name;
    }
    // Answering No must leave the disk as it was.
    EXPECT_FALSE(platform::PathExists(temp / "missing"));
}

TEST_F(MainCommandsTest, FolderQuestionShowsAFolderThatLooksLikeMarkupAsWritten) {
    AddPictures(1);
    // The name holds a tag, which a message box that detects rich text could swallow as formatting
    // instead of showing it.
    const std::string folder = temp / "in/new<b>one";
    window.outputFolderBox()->setEditText(QStringLiteral("new<b>one"));
    QString text;
    bool asWritten = false;
    AnswerModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        // The check runs while the box is open, because the click on the next line closes it.
        asWritten = test::ShownAsWritten(box);
        box->button(QMessageBox::No)->click();
    });
    window.OnConvert();
    EXPECT_EQ(text.toStdString(), FormatStringText(IDS_CREATE_FOLDER, folder));
    EXPECT_TRUE(asWritten);
}

TEST_F(MainCommandsTest, SaveThenLoadSettingBringsTheControlsBack) {
    AddPictures(1);
    window.formatBox()->setCurrentIndex(5);  // PNG
    QString title;
    QStringList filters;
    // The name is given without an extension, and the bytes are read from mine.bsx below: saving
    // has to add the extension.
    AnswerFileDialog(temp / "mine", &title, &filters);
    window.OnSaveSetting();
    EXPECT_EQ(title, "Save As");
    EXPECT_EQ(filters, QStringList{"BSX File (*.bsx)"});
    // The record, then the options block.
    ASSERT_EQ(test::ReadFileBytes(temp / "mine.bsx").substr(kConfigSize, 4), "SCX1");

    // A different format is chosen first, so the 5 expected below can have come from nothing but
    // the file.
    window.formatBox()->setCurrentIndex(1);
    AnswerFileDialog(temp / "mine.bsx", &title, &filters);
    window.OnLoadSetting();
    EXPECT_EQ(title, "Open");
    EXPECT_EQ(window.formatBox()->currentIndex(), 5);
    // Loading a setting replaces the options, not the list of pictures.
    EXPECT_EQ(window.files().size(), 1u);
}

TEST_F(MainCommandsTest, LoadSettingFailureKeepsTheControls) {
    test::WriteFileBytes(temp / "bad.bsx", "not a settings file");
    window.formatBox()->setCurrentIndex(2);
    QString title;
    QStringList filters;
    AnswerFileDialog(temp / "bad.bsx", &title, &filters);
    QString text;
    // Two dialogs follow each other: the file dialog, then the box with the error.
    AnswerBox(QMessageBox::Ok, &text);
    window.OnLoadSetting();
    EXPECT_EQ(text.toStdString(), FormatStringText(IDS_LOAD_FAILED, temp / "bad.bsx"));
    EXPECT_EQ(window.formatBox()->currentIndex(), 2);
}

// A settings file someone sent that names a format past the end of the table: refused with
// its reason in an error box, and every control stays as it was.
TEST_F(MainCommandsTest, LoadSettingRefusesAnUnknownFormat) {
    ProjectConfig crafted = DefaultConfig();
    // Valid numbers run from 0 to size - 1, so the size itself is the first one past the table.
    crafted.nFormat = static_cast<int32_t>(OutputFormats().entries.size());
    // Five bytes copy the four letters and the closing NUL.
    std::memcpy(crafted.outFormat.szExt, "show", 5);
    // 77 is a marker: were the refused file applied in part, it would turn up in the width field
    // or in the window's record.
    crafted.nWidth = 77;
    ConfigBytes bytes = ToBytes(crafted);
    test::WriteFileBytes(temp / "shared.bsx", std::string(bytes.begin(), bytes.end()));
    window.formatBox()->setCurrentIndex(2);
    window.pixelPanel()->widthField()->setText(QStringLiteral("500"));
    QString title;
    QStringList filters;
    AnswerFileDialog(temp / "shared.bsx", &title, &filters);
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerBox(QMessageBox::Ok, &text, &icon);
    window.OnLoadSetting();
    EXPECT_EQ(text.toStdString(), UnknownFormatFileText(temp / "shared.bsx", crafted.nFormat));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(window.formatBox()->currentIndex(), 2);
    EXPECT_EQ(window.pixelPanel()->widthField()->text(), QStringLiteral("500"));
    // The record still has the default 640, neither the file's 77 nor the 500 typed above, which
    // stays in the control until the controls are copied into the record.
    EXPECT_EQ(window.currentRecord()->config.nWidth, 640);
}

TEST_F(MainCommandsTest, AboutOpensTheAboutBox) {
    QString title;
    AnswerModal<CDlgAbout>([&](CDlgAbout* about) {
        title = about->windowTitle();
        about->accept();
    });
    window.OnAbout();
    EXPECT_EQ(title, "About Vandrel Scalindo");
}

}  // namespace
}  // namespace scalindo::ui

namespace scalindo::ui {
namespace {

class InPlaceQuestionTest : public MainCommandsTest {
protected:
    // No output format, no output folder, no question: each picture is halved in place.
    void ResizeInPlace(bool askOverwrite) {
        // A copy of the window's record is changed and sent through ExchangeConfig, so the
        // controls take on these choices as they would from a loaded setting.
        ProjectRecord record = *window.currentRecord();
        record.config.bChangeFormat = 0;
        record.config.bChangeFolder = 0;
        record.config.bAskOverwrite = askOverwrite ? 1 : 0;
        record.config.nResizeMode = kResizePercent;
        // Half of 20 by 10 is 10 by 5, the size that tells a replaced picture from an untouched
        // one.
        record.config.fScale = 0.5f;
        window.ExchangeConfig(ExchangeDirection::ToControls, record);
    }
    Size SizeOf(int picture) {
        return test::PingSize(temp / ("in/p" + std::to_string(picture) + ".png"));
    }
};

TEST_F(InPlaceQuestionTest, NoKeepsEveryOriginal) {
    AddPictures(3);
    // The overwrite question is off here, yet the question about replacing originals must still
    // come.
    ResizeInPlace(false);
    QString question;
    QMessageBox::Icon icon{};
    AnswerBox(QMessageBox::No, &question, &icon);
    window.OnConvert();
    EXPECT_EQ(question, QStringLiteral("This will replace 3 original pictures. Replace them?"));
    EXPECT_EQ(icon, QMessageBox::Question);
    for (int i = 1; i <= 3; ++i) {
        // The originals keep 20 by 10, which shows that answering No stopped the batch before it
        // wrote to them.
        EXPECT_EQ(SizeOf(i), (Size{20, 10})) << i;
    }
}

TEST_F(InPlaceQuestionTest, YesRunsTheBatchOverTheOriginals) {
    AddPictures(1);
    ResizeInPlace(false);
    QString question;
    AnswerBox(QMessageBox::Yes, &question);
    BatchReport report;
    FinishBatch(&report);
    window.OnConvert();
    // One picture takes the singular wording, in contrast to the three of the test before.
    EXPECT_EQ(question, QStringLiteral("This will replace 1 original picture. Replace it?"));
    EXPECT_EQ(report.converted, 1);
    EXPECT_EQ(SizeOf(1), (Size{10, 5}));
}

TEST_F(InPlaceQuestionTest, NoQuestionWhenNoInputIsWrittenOver) {
    AddPictures(2);
    ResizeInPlace(false);
    window.formatBox()->setCurrentIndex(0);
    // click() toggles the box. ResizeInPlace left it unchecked, so this turns the output format
    // on, and the next line makes sure of that.
    FindControl<QCheckBox>(&window, ControlId::OutputFormatCheck)->click();  // JPEG beside them
    ASSERT_TRUE(FindControl<QCheckBox>(&window, ControlId::OutputFormatCheck)->isChecked());
    BatchReport report;
    FinishBatch(&report);  // the progress dialog comes first: no message box in between
    window.OnConvert();
    EXPECT_EQ(report.converted, 2);
    // The output goes to p1.jpg, so the PNG input keeps its size.
    EXPECT_EQ(SizeOf(1), (Size{20, 10}));
    EXPECT_TRUE(platform::PathExists(temp / "in/p1.jpg"));
}

}  // namespace
}  // namespace scalindo::ui
