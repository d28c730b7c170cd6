// "Options...": the dialog's controls, its rule kept in step with "Ask before overwrite", the
// values reaching the window's batch, and the settings file they travel in, through
// scalindo-batch and back, byte for byte.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cstdlib>

#include "cli/BatchTool.h"
#include "engine/picture/Magick.h"
#include "platform/FileSystem.h"
#include "support/Fixtures.h"
#include "tests/ui/ModalAnswer.h"
#include "ui/Accessibility.h"
#include "ui/CDlgConvert.h"
#include "ui/CDlgMain.h"
#include "ui/ControlIds.h"
#include "ui/OptionsDialog.h"
#include "ui/OptionsForm.h"

namespace scalindo::ui {
namespace {

using test::AnswerModal;

// Sets the dialog's controls and presses OK (or Cancel).
struct Choice {
    // The tests fill these fields by position: {0, false, false, ExistsRule::Number, false} is
    // automatic quality, both boxes clear, Number, then Cancel. Swapping two fields of the same
    // type would still compile and change what those tests choose.
    int quality = 0;
    bool strip = false;
    bool srgb = false;
    ExistsRule rule = ExistsRule::Ask;
    bool accept = true;
};
// Call this before the click that opens the dialog, because the click returns only once the dialog
// is closed. `shownRule` is written while the dialog is open, so it must outlive that click.
void AnswerOptions(const Choice& choice, ExistsRule* shownRule = nullptr) {
    // The capture copies `choice` although it is a reference, so a braced temporary at the call is
    // still good when the timer fires.
    AnswerModal<OptionsDialog>([=](OptionsDialog* dialog) {
        // Read before any control is changed, so it is the rule the window handed to the dialog
        // and not the one chosen below.
        if (shownRule != nullptr) {
            *shownRule = dialog->existsRule();
        }
        dialog->qualityBox()->setValue(choice.quality);
        dialog->stripBox()->setChecked(choice.strip);
        dialog->srgbBox()->setChecked(choice.srgb);
        // Looks the rule up by its stored value, so the order of the rows does not matter here. A
        // rule missing from the box would give -1 and leave nothing selected.
        dialog->existsBox()->setCurrentIndex(
            dialog->existsBox()->findData(static_cast<int>(choice.rule)));
        // The controls are set even when the dialog is then rejected, which gives Cancel real
        // changes to drop.
        choice.accept ? dialog->accept() : dialog->reject();
    });
}

// Picks `colour` in the next colour dialog.
void AnswerColour(const QColor& colour) {
    AnswerModal<QColorDialog>([colour](QColorDialog* dialog) {
        dialog->setCurrentColor(colour);
        dialog->accept();
    });
}

void AnswerFileDialog(const std::string& path) {
    AnswerModal<QFileDialog>([path](QFileDialog* dialog) {
        dialog->selectFile(QString::fromStdString(path));
        // QFileDialog makes accept() protected while QDialog has it public. The call is virtual,
        // so the file dialog's own accept() still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
}

TEST(OptionsDialog, ShowsAndReturnsTheOptions) {
    OptionsDialog dialog;
    // The defaults: automatic quality is the spin box's lowest value.
    EXPECT_EQ(dialog.qualityBox()->minimum(), 0);
    EXPECT_EQ(dialog.qualityBox()->value(), 0);
    EXPECT_EQ(dialog.qualityBox()->text(), "Automatic");
    EXPECT_EQ(dialog.backgroundButton()->text(), "white");
    EXPECT_EQ(dialog.existsRule(), ExistsRule::Ask);
    QStringList rules;
    for (int i = 0; i < dialog.existsBox()->count(); ++i) {
        rules << dialog.existsBox()->itemText(i);
    }
    EXPECT_EQ(rules, (QStringList{"Ask", "Replace", "Skip", "Add a number"}));

    StoredOptions given;
    given.picture = {70, true, "#336699", true, true};
    // A line the dialog has no control for; it has to come back out of options() untouched.
    given.unknownLines = {"later=kept"};
    // The rule goes in as its own argument and `given.exists` is not set, so the Skip found in
    // `back.exists` below comes from the dialog.
    dialog.setOptions(given, ExistsRule::Skip);
    EXPECT_EQ(dialog.qualityBox()->text(), "70");
    StoredOptions back = dialog.options();
    EXPECT_EQ(back.picture.quality, 70);
    EXPECT_TRUE(back.picture.strip);
    EXPECT_EQ(back.picture.background, "#336699");
    EXPECT_TRUE(back.picture.toSrgb);
    EXPECT_EQ(back.exists, ExistsRule::Skip);
    EXPECT_EQ(back.unknownLines, given.unknownLines);

    // The colour button opens the colour dialog; a cancelled choice keeps the colour.
    AnswerColour(QColor(0, 255, 0));
    dialog.backgroundButton()->click();
    EXPECT_EQ(dialog.options().picture.background, "#00ff00");
    AnswerModal<QColorDialog>([](QColorDialog* colours) { colours->reject(); });
    dialog.backgroundButton()->click();
    EXPECT_EQ(dialog.options().picture.background, "#00ff00");
}

class OptionsWindowTest : public testing::Test {
protected:
    void SetUp() override { window.show(); }
    QCheckBox* askOverwrite() { return window.optionsForm()->askOverwriteCheck(); }
    QPushButton* optionsButton() { return FindControl<QPushButton>(&window, ControlId::Options); }

    test::TempFolder temp;
    MemoryProfileStore profile;
    // Declared last because it is built on `profile`; members are destroyed in reverse order, so
    // the window goes before the store it was given.
    CDlgMain window{profile};
};

TEST_F(OptionsWindowTest, ButtonSitsBetweenLoadSettingAndConvertLikeItsNeighbours) {
    QPushButton* options = optionsButton();
    ASSERT_NE(options, nullptr);
    auto* load = FindControl<QPushButton>(&window, ControlId::LoadSetting);
    auto* convert = FindControl<QPushButton>(&window, ControlId::Convert);
    EXPECT_EQ(WithoutMnemonic(options->text()), "Options...");
    EXPECT_EQ(options->size(), load->size());
    EXPECT_EQ(options->font(), load->font());
    EXPECT_EQ(options->y(), load->y());
    // right() is x + width - 1, so a button at 10 that is 80 wide ends at 89 and the next may
    // start at 90. The strict comparisons here and below rule out even one shared pixel.
    EXPECT_GT(options->x(), load->geometry().right());
    EXPECT_LT(options->geometry().right(), convert->x());
}

// "Ask" in the dialog is the check box, both ways; the other rules are remembered while the
// check box is ticked and come back when it is cleared.
TEST_F(OptionsWindowTest, AskIsKeptInStepWithTheCheckBox) {
    ASSERT_TRUE(askOverwrite()->isChecked());
    ExistsRule shown{};
    // Number is accepted but `shown` is Ask, as it is read first. Accepting any rule other than
    // Ask must clear the check box.
    AnswerOptions({0, false, false, ExistsRule::Number}, &shown);
    optionsButton()->click();
    EXPECT_EQ(shown, ExistsRule::Ask);
    EXPECT_FALSE(askOverwrite()->isChecked());

    // Cancelled, so this opening only reads the rule that the previous OK left behind.
    AnswerOptions({0, false, false, ExistsRule::Number, false}, &shown);
    optionsButton()->click();
    EXPECT_EQ(shown, ExistsRule::Number);

    askOverwrite()->setChecked(true);
    AnswerOptions({0, false, false, ExistsRule::Ask, false}, &shown);
    optionsButton()->click();
    EXPECT_EQ(shown, ExistsRule::Ask);

    // Number was last accepted two openings ago and has been hidden behind the tick since;
    // clearing the box must bring it back as the rule shown.
    askOverwrite()->setChecked(false);
    AnswerOptions({0, false, false, ExistsRule::Ask}, &shown);
    optionsButton()->click();
    EXPECT_EQ(shown, ExistsRule::Number);
    EXPECT_TRUE(askOverwrite()->isChecked());  // "Ask" chosen ticks it

    // Cancel changes nothing.
    AnswerOptions({90, true, true, ExistsRule::Skip, false});
    optionsButton()->click();
    EXPECT_TRUE(askOverwrite()->isChecked());
    // Still 0, since each accepted choice above had quality 0 and the 90 was cancelled.
    EXPECT_EQ(window.currentRecord()->options.picture.quality, 0);
}

// The dialog's quality, background and rule reach the pictures the window's batch writes.
TEST_F(OptionsWindowTest, TheBatchConvertsWithTheChosenOptions) {
    ASSERT_TRUE(platform::MakeDirectories(temp / "out").ok());
    // Left half transparent, right half red; a JPEG of its name is in the output folder.
    test::RunMagick({"convert", "-size", "40x30", "xc:none", "-fill", "red", "-draw",
                     "rectangle 20,0 39,29", temp / "corner.png"});
    // Its 4 x 4 size tells this file apart from the converted picture, so the size check below
    // shows whether it was overwritten.
    test::MakePicture(temp / "out/corner.jpg", 4, 4, "xc:white");
    window.AddFilesToList({temp / "corner.png"});
    window.outputFolderBox()->setEditText(QString::fromStdString(temp / "out"));

    // Queued first though its dialog opens second: each answer polls on its own timer for its own
    // dialog type, so this one waits until the options answer clicks the colour button.
    AnswerColour(QColor(0, 255, 0));
    AnswerModal<OptionsDialog>([](OptionsDialog* dialog) {
        dialog->qualityBox()->setValue(80);
        dialog->existsBox()->setCurrentIndex(
            dialog->existsBox()->findData(static_cast<int>(ExistsRule::Number)));
        dialog->backgroundButton()->click();  // answered above
        dialog->accept();
    });
    optionsButton()->click();

    BatchReport report;
    AnswerModal<CDlgConvert>([&report](CDlgConvert* dialog) {
        // qWaitFor keeps handling events, so the batch can go on while this callback waits, for at
        // most 60 seconds.
        ASSERT_TRUE(QTest::qWaitFor(
            [dialog] { return dialog->currentState() == CDlgConvert::State::Finished; }, 60000));
        // Copied out before the button closes the dialog, so the checks after OnConvert() do not
        // need the dialog.
        report = dialog->report();
        dialog->findChild<QPushButton*>("cancel")->click();
    });
    window.OnConvert();
    EXPECT_EQ(report.converted, 1);
    EXPECT_EQ(test::PingSize(temp / "out/corner.jpg"), (Size{4, 4}));
    ImagePtr image = OpenImage(temp / "out/corner (2).jpg", {OpenMode::Read});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->quality, 80u);
    ExceptionPtr exception = NewException();
    // x = 5 lies in the transparent left half. JPEG has no transparency, so the chosen green must
    // show there; a white background would fail on red, at 255. The limits of 40 and 215 leave
    // room for lossy compression.
    const PixelPacket* pixel = GetVirtualPixels(image.get(), 5, 10, 1, 1, exception.get());
    ASSERT_NE(pixel, nullptr);
    EXPECT_LT(ScaleQuantumToChar(GetPixelRed(pixel)), 40);
    EXPECT_GT(ScaleQuantumToChar(GetPixelGreen(pixel)), 215);
}

// Window → settings file → scalindo-batch -s → --save-settings: the same bytes, and the file
// loads back into the window with the same options.
TEST_F(OptionsWindowTest, SettingsFileRoundTripsThroughTheToolByteForByte) {
    AnswerOptions({65, true, true, ExistsRule::Skip});
    optionsButton()->click();
    AnswerFileDialog(temp / "window.bsx");
    window.OnSaveSetting();
    const std::string saved = test::ReadFileBytes(temp / "window.bsx");
    // Must come before the substr() below, which throws if the file is shorter than kConfigSize.
    // The options text starts right after that many bytes.
    ASSERT_GT(saved.size(), kConfigSize);
    EXPECT_EQ(saved.substr(kConfigSize),
              "SCX1quality=65\nstrip-metadata=yes\nbackground=white\nconvert-to-srgb=yes\n"
              "when-file-exists=skip\n");

    // Input comes from /dev/null so the tool cannot wait on the terminal, and both paths are
    // quoted for the shell.
    const std::string command = std::string(SCALINDO_BATCH_PATH) + " -s " +
                                cli::ShellQuote(temp / "window.bsx") + " --save-settings " +
                                cli::ShellQuote(temp / "tool.bsx") + " </dev/null >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(test::ReadFileBytes(temp / "tool.bsx"), saved);

    // Puts the window back to automatic quality and Ask, so the Skip and 65 checked below can only
    // have come from the loaded file.
    AnswerOptions({0, false, false, ExistsRule::Ask});
    optionsButton()->click();
    AnswerFileDialog(temp / "tool.bsx");
    window.OnLoadSetting();
    EXPECT_FALSE(askOverwrite()->isChecked());
    ExistsRule shown{};
    // Cancelled again, so looking at the loaded rule does not write this choice over it.
    AnswerOptions({0, false, false, ExistsRule::Ask, false}, &shown);
    optionsButton()->click();
    EXPECT_EQ(shown, ExistsRule::Skip);
    EXPECT_EQ(window.currentRecord()->options.picture.quality, 65);
}

}  // namespace
}  // namespace scalindo::ui
