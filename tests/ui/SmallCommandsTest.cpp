// Smaller points of the window: the folder offered on a first Convert, file dialogs that open
// where the last one ended, "Open Directory" without a file manager, the preview's loading
// sign, the quality field's "Automatic" and the Details list's wrapped lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>
#include <condition_variable>
#include <mutex>

#include "ModalAnswer.h"
#include "platform/FileSystem.h"
#include "preview/Thumbnail.h"
#include "resources/Strings.h"
#include "support/Fixtures.h"
#include "ui/CDlgConvert.h"
#include "ui/CDlgMain.h"
#include "ui/CWndImgPreview.h"
#include "ui/FileFilters.h"
#include "ui/OptionsDialog.h"
#include "ui/Translations.h"
#include "ui/WindowConvertFrontEnd.h"

namespace scalindo::ui {
namespace {

using test::AnswerModal;

// Points the desktop's pictures folder (XDG user dirs) at `folder` for one test.
class PicturesFolder {
public:
    // The old value is read in the initializer list, before the body replaces the variable, so the
    // destructor has it to put back. config_ also exists by then, ready to take the file.
    explicit PicturesFolder(const std::string& folder) : saved_(qgetenv("XDG_CONFIG_HOME")) {
        // For a folder /tmp/t/Pictures this writes the line XDG_PICTURES_DIR="/tmp/t/Pictures";
        // the format wants the quotes.
        test::WriteFileBytes(config_ / "user-dirs.dirs", "XDG_PICTURES_DIR=\"" + folder + "\"\n");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config_.path()));
    }
    // A destructor's body runs before the members are destroyed, so the variable stops naming
    // config_ before that folder object goes.
    ~PicturesFolder() { qputenv("XDG_CONFIG_HOME", saved_); }

private:
    QByteArray saved_;
    test::TempFolder config_;
};

TEST(FirstConvert, AnEmptyFolderBoxOffersResizedInThePicturesFolder) {
    test::TempFolder temp;
    PicturesFolder pictures(temp / "Pictures");
    // Checked first, and with ASSERT: if the redirection did not take, the test ends here rather
    // than convert into the pictures folder of whoever runs it.
    ASSERT_EQ(OfferedOutputFolder(), QString::fromStdString(temp / "Pictures/Resized"));
    test::MakePicture(temp / "a.png", 20, 10);
    MemoryProfileStore profile;
    CDlgMain window(profile);
    window.show();
    window.AddFilesToList({temp / "a.png"});
    window.outputFolderBox()->setEditText(QString());

    QString question;
    // Both answers are set up before OnConvert is called, because a modal box holds that call
    // until somebody closes it.
    AnswerModal<QMessageBox>([&](QMessageBox* box) {
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    AnswerModal<CDlgConvert>([](CDlgConvert* dialog) {
        // The button is clicked after the batch has finished, so the folder checks at the end read
        // a complete result. The limit is 60 seconds.
        ASSERT_TRUE(QTest::qWaitFor(
            [dialog] { return dialog->currentState() == CDlgConvert::State::Finished; }, 60000));
        dialog->findChild<QPushButton*>("cancel")->click();
    });
    window.OnConvert();
    // The question to create the offered folder, not "Output folder has not been specified."
    EXPECT_EQ(question.toStdString(),
              FormatStringText(IDS_CREATE_FOLDER, temp / "Pictures/Resized"));
    EXPECT_EQ(window.outputFolderBox()->currentText().toStdString(), temp / "Pictures/Resized");
    EXPECT_EQ(test::FolderEntries(temp / "Pictures/Resized"), std::vector<std::string>{"a.jpg"});
}

TEST(FileDialogs, OpenWhereTheLastOneEndedNeverInTheWorkingFolder) {
    test::TempFolder temp;
    PicturesFolder pictures(temp / "Pictures");
    ASSERT_TRUE(platform::MakeDirectories(temp / "Pictures").ok());
    ASSERT_TRUE(platform::MakeDirectories(temp / "holiday").ok());
    test::MakePicture(temp / "holiday/a.png", 8, 8);
    // The remembered folder outlives a single dialog, so an earlier test may have set it. An empty
    // text clears it, and the pictures folder is then the fallback.
    RememberDialogFolder(QString());  // a fresh run
    EXPECT_EQ(LastDialogFolder(), QString::fromStdString(temp / "Pictures"));

    std::vector<QString> openedIn;
    // Prepares the answer to one dialog and so comes before each PromptFileNames. `file` is
    // captured by copy because the handler runs after this lambda has returned.
    auto pick = [&](const std::string& file) {
        AnswerModal<QFileDialog>([&, file](QFileDialog* dialog) {
            // Read before selectFile, which moves the dialog to the folder of an absolute path and
            // would hide where it opened.
            openedIn.push_back(dialog->directory().absolutePath());
            dialog->selectFile(QString::fromStdString(file));
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
    };
    std::vector<std::string> paths;
    pick(temp / "holiday/a.png");
    ASSERT_TRUE(PromptFileNames(nullptr, paths, IDS_OPEN, FileDialogKind::OpenMany, {}));
    // The first dialog ended in "holiday", so the second one has to open there although nothing
    // else changed in between.
    pick(temp / "holiday/a.png");
    ASSERT_TRUE(PromptFileNames(nullptr, paths, IDS_OPEN, FileDialogKind::OpenMany, {}));
    ASSERT_EQ(openedIn.size(), 2u);
    EXPECT_EQ(openedIn[0], QString::fromStdString(temp / "Pictures"));
    EXPECT_EQ(openedIn[1], QString::fromStdString(temp / "holiday"));
}

TEST(OpenDirectory, SaysSoWhenNoFileManagerIsAvailable) {
    // The offscreen platform has no way to open a folder, like a desktop without a file manager.
    test::TempFolder temp;
    // The dialog is given a pointer to this record, which is declared first and therefore outlives
    // it.
    ProjectRecord record;
    record.config = test::ConfigWriting("png", temp.path());
    // The using-declaration makes the handler callable from the test without a click on a button.
    struct OpenableConvert : CDlgConvert {
        using CDlgConvert::OnOpenDirectory;
    } dialog;
    dialog.setConfig(&record);
    QString text;
    AnswerModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        box->accept();
    });
    dialog.OnOpenDirectory();
    EXPECT_TRUE(text.startsWith(QStringLiteral("No file manager is available")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(temp.path())));
}

// A renderer that holds each render until the test lets it go.
struct HeldRenderer {
    std::mutex mutex;
    std::condition_variable released;
    // Guarded by mutex and not reset: after Release() a later render passes straight through,
    // since the wait tests the flag before it sleeps.
    bool go = false;
    void Release() {
        std::lock_guard<std::mutex> lock(mutex);
        go = true;
        released.notify_all();
    }
};

TEST(PreviewPane, ShowsALoadingSignWhileASlowPictureRenders) {
    test::TempFolder temp;
    test::MakePicture(temp / "big.png", 40, 30);
    // Shared with the renderer's closure, so the mutex and the condition stay alive as long as a
    // copy of the renderer does, even past the end of this test.
    auto held = std::make_shared<HeldRenderer>();
    CWndImgPreview pane;
    pane.resize(100, 63);
    pane.setRenderer([held](const std::string& path, const Box& box) {
        std::unique_lock<std::mutex> lock(held->mutex);
        // The predicate covers both a spurious wake-up and a Release() that came first. The wait
        // gives up the lock meanwhile, otherwise Release() could not set the flag.
        held->released.wait(lock, [&] { return held->go; });
        return RenderThumbnail(path, box);
    });
    pane.show();
    // Taken before ShowFile, as the picture of an empty pane that the loading sign must differ
    // from.
    const QImage idle = pane.grab().toImage();
    pane.ShowFile(temp / "big.png");
    EXPECT_FALSE(pane.loadingSignShown());  // a quick render shows none
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane.loadingSignShown(); }, 5000));
    EXPECT_NE(pane.grab().toImage(), idle);
    held->Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane.awaiting(); }, 5000));
    EXPECT_FALSE(pane.loadingSignShown());
}

TEST(OptionsDialog, AutomaticFitsTheQualityFieldInEveryLanguage) {
    for (const char* name : {"en_US", "de_DE", "fr_FR", "pl_PL"}) {
        InstallTranslations(*qApp, QLocale(QString::fromLatin1(name)));
        {
            // The inner block destroys the dialog before the translators are taken out, so it
            // lives in one language from start to end.
            OptionsDialog dialog;
            dialog.show();
            auto* quality = dialog.findChild<QSpinBox*>("quality");
            ASSERT_NE(quality, nullptr);
            // A spin box shows its special text when the value equals its minimum, here 0.
            quality->setValue(0);
            QLineEdit* field = quality->findChild<QLineEdit*>();
            // The inner line edit is measured, not the spin box, because the arrows and the frame
            // take part of the outer width.
            const int needed = field->fontMetrics().horizontalAdvance(quality->specialValueText());
            EXPECT_GE(field->width(), needed)
                << name << ": " << quality->specialValueText().toStdString();
        }
        // findChildren returns a list of its own, so deleting the translators inside the loop does
        // not disturb it.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

TEST(DetailsList, WrapsLongLines) {
    BatchReport report;
    report.total = 1;
    // 300 letters without a space cannot wrap between words, so the line has to break inside the
    // name.
    report.failures.push_back({0, std::string(300, 'x') + ".png", "a reason far too long to fit"});
    QPlainTextEdit* list = nullptr;
    AnswerModal<QDialog>([&](QDialog* dialog) {
        list = dialog->findChild<QPlainTextEdit*>("failures");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);  // nothing hides to the right
        dialog->accept();
    });
    ShowFailureList(nullptr, report);
    // Shows that the handler ran and found the list. The pointer is just compared here, as the
    // dialog may already be gone.
    EXPECT_NE(list, nullptr);
}

}  // namespace
}  // namespace scalindo::ui
