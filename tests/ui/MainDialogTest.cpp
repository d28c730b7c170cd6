// The main dialog: its controls, the visibility rules, the copy between controls and a
// record, the folder history, the keys it swallows and the stored records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "engine/record/OutputFormats.h"
#include "settings/ProjectConfigList.h"
#include "settings/QSettingsProfileStore.h"
#include "support/Fixtures.h"
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/ShownText.h"
#include "ui/Accessibility.h"
#include "ui/Artwork.h"
#include "ui/CDlgMain.h"
#include "ui/CDlgResizePercent.h"
#include "ui/CDlgResizePixels.h"
#include "ui/ControlIds.h"
#include "ui/DialogLook.h"

namespace scalindo::ui {
namespace {

// Gives the record's bytes in the container that the profile store takes, so a test can store a
// record or compare one with a stored entry.
ProfileBytes StoredBytes(const ProjectConfig& config) {
    ConfigBytes bytes = ToBytes(config);
    return ProfileBytes(bytes.begin(), bytes.end());
}

// A record with no default left in it, and junk after every text's NUL.
ProjectConfig UnusualConfig() {
    ProjectConfig config = DefaultConfig();
    // The order matters: the whole field is filled first, then the text is written over its start.
    // What remains after the NUL is the junk that the round trip test expects to survive.
    std::memset(config.szOutputFolder, 'x', sizeof config.szOutputFolder);
    SetFieldText(config.szOutputFolder, "/srv/pictures/out put");
    config.bPreview = 0;
    config.bKeepTime = 1;
    config.bAskOverwrite = 0;
    config.bChangeFormat = 0;
    config.nFormat = 4;
    // The record names its format twice, by number and by a copy of the table entry, and the two
    // have to agree. Entry 4 is TIFF.
    config.outFormat = OutputFormats().entries[4];
    config.bChangeFolder = 0;
    SetFieldText(config.szFolderHistory[0], "/srv/pictures/out put");
    // The history holds a path with letters outside ASCII and then a relative one, so the trip
    // through the combo box is tested for both. Three entries are set, which is the count checked
    // later.
    SetFieldText(config.szFolderHistory[1], "/home/ana/Bilder/ärger");
    SetFieldText(config.szFolderHistory[2], "relative");
    config.bResize = 0;
    config.nResizeMode = kResizePercent;
    config.nWidth = 1234;
    // A negative height is no usable size, but copying between controls and record must carry it
    // unchanged; OnConvert is where a bad size is refused.
    config.nHeight = -5;
    config.bMatchLongSides = 1;
    config.bKeepAspect = 0;
    config.bNoEnlarge = 0;
    // 0.25 is exact in binary, so the byte comparison is not upset by a scale that a float can
    // hold just roughly.
    config.fScale = 0.25f;
    return config;
}

class MainDialogTest : public testing::Test {
protected:
    template <typename T = QWidget>
    T* Control(ControlId id) {
        // A failed lookup is reported with its id and null is still returned. EXPECT is used
        // because ASSERT needs a function that returns void; a caller that would use the null
        // pointer has to check it.
        T* control = FindControl<T>(&dialog, id);
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    QCheckBox* Check(ControlId id) { return Control<QCheckBox>(id); }

    MemoryProfileStore profile;
    // The dialog is declared after the profile it refers to, so it is destroyed first.
    CDlgMain dialog{profile};
};

TEST_F(MainDialogTest, WindowStartsAtThePictureSizeItsSmallestAndMayGrow) {
    // The size is the same as that of the background picture, so at the start the picture and the
    // panels drawn in it fit the window exactly.
    EXPECT_EQ(dialog.size(), QSize(875, 606));
    EXPECT_EQ(dialog.minimumSize(), QSize(875, 606));
    EXPECT_GT(dialog.maximumSize().width(), 875);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vandrel Scalindo 1.1"));
}

TEST_F(MainDialogTest, ControlsStandAtTheirPlacesWithTheirTexts) {
    // Positions are in dialog units and are turned into pixels by DialogUnits. A null text marks a
    // control whose text is not checked.
    const struct {
        ControlId id;
        int x, y;
        const char* text;
    } cases[] = {
        {ControlId::FileList, 33, 32, nullptr},
        {ControlId::AddFiles, 479, 32, "Add Files..."},
        {ControlId::Remove, 479, 49, "Remove"},
        {ControlId::PreviewCheck, 479, 88, "Preview"},
        {ControlId::PreviewPane, 479, 99, nullptr},
        {ControlId::FormatBox, 103, 197, nullptr},
        {ControlId::Browse, 479, 197, "Browse..."},
        {ControlId::OutputPathBox, 273, 197, nullptr},
        {ControlId::OutputPathCheck, 211, 199, "Output Path:"},
        {ControlId::OutputFormatCheck, 33, 199, "Output Format:"},
        {ControlId::KeepTime, 33, 185, "Keep original date/time attributes"},
        {ControlId::AskOverwrite, 211, 185, "Ask before overwrite"},
        {ControlId::Convert, 479, 328, "Convert"},
        {ControlId::SaveSetting, 115, 334, "Save Setting..."},
        {ControlId::LoadSetting, 185, 334, "Load Setting..."},
        {ControlId::Resize, 33, 248, "Resize"},
        {ControlId::InPixels, 79, 248, "In Pixels"},
        {ControlId::InPercentage, 131, 248, "In Percentage"},
        {ControlId::About, 74, 334, "About"},
        {ControlId::Clear, 480, 66, "Clear"},
    };
    for (const auto& c : cases) {
        QWidget* control = Control(c.id);
        ASSERT_NE(control, nullptr);
        // Just the corner is compared, so the width and height of 1 are placeholders.
        EXPECT_EQ(control->pos(), DialogUnits(c.x, c.y, 1, 1).topLeft()) << c.id;
        if (c.text != nullptr) {  // as shown: the mnemonic sign is not drawn
            // Reading the text as a Qt property works alike for push buttons, check boxes and
            // radio buttons, with no cast to their classes.
            EXPECT_EQ(WithoutMnemonic(control->property("text").toString()).toStdString(), c.text)
                << c.id;
        }
    }
    EXPECT_EQ(Control(ControlId::FileList)->size(), DialogUnits(33, 32, 439, 114).size());
    EXPECT_EQ(Control(ControlId::PreviewPane)->size(), DialogUnits(479, 99, 68, 47).size());
    EXPECT_TRUE(Control(ControlId::Convert)->font().bold());
    EXPECT_FALSE(Control(ControlId::AddFiles)->font().bold());
    // The order of the list matters as much as the names, because a record stores a format by its
    // index: 4 is TIFF and 5 is PNG.
    QStringList formats;
    for (int i = 0; i < Control<QComboBox>(ControlId::FormatBox)->count(); ++i) {
        formats << Control<QComboBox>(ControlId::FormatBox)->itemText(i);
    }
    EXPECT_EQ(formats.join('|').toStdString(),
              "JPEG Format (*.jpg)|BMP Format (*.bmp)|GIF Format (*.gif)|JPEG 2000 Format "
              "(*.jp2)|TIFF Format (*.tif)|PNG Format (*.png)|ICON Format (*.ico)|WebP Format "
              "(*.webp)|AVIF Format (*.avif)|JPEG XL Format (*.jxl)|HEIC Format (*.heic)");
}

// The id of the control that holds the focus (a combo box's edit field counts as the box).
ControlId FocusedId(QWidget* window) {
    // The walk goes from the focused widget up through its parents. The edit field of a combo box
    // has no id of its own, so the next step finds the box. Reaching the window, or having no
    // focus at all, gives None.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != window;
         w = w->parentWidget()) {
        if (ControlIdOf(w) != ControlId::None) {
            return ControlIdOf(w);
        }
    }
    return ControlId::None;
}

TEST_F(MainDialogTest, TabWalksTheControlsInTheirOrder) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Keyboard focus belongs to the active window, and activation arrives as an event. Without
    // this wait QApplication::focusWidget() could still be null when the first key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Control(ControlId::FileList)->setFocus();
    // Remove and Clear are disabled with an empty list; the preview pane and the two notes are
    // no tab stops. The order is the reading order: each step top to bottom, left to right.
    const std::vector<ControlId> expected = {
        ControlId::FileList,    ControlId::AddFiles,        ControlId::PreviewCheck,
        ControlId::KeepTime,    ControlId::AskOverwrite,    ControlId::OutputFormatCheck,
        ControlId::FormatBox,   ControlId::OutputPathCheck, ControlId::OutputPathBox,
        ControlId::Browse,      ControlId::Resize,          ControlId::InPixels,
        ControlId::NewWidth,    ControlId::NewHeight,       ControlId::MatchLongSides,
        ControlId::KeepAspect,  ControlId::NoEnlarge,       ControlId::About,
        ControlId::SaveSetting, ControlId::LoadSetting,     ControlId::Options,
        ControlId::Convert,     ControlId::FileList};
    std::vector<ControlId> walked = {FocusedId(&dialog)};
    // The start is recorded before the loop, so 23 expected entries take 22 presses of Tab. The
    // last entry is the file list again, which shows that the walk closes into a circle.
    // InPercentage is absent because the two radio buttons share one stop, the checked one.
    for (size_t i = 1; i < expected.size(); ++i) {
        // The key goes to whichever widget has the focus now, so the target is looked up again for
        // each step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(FocusedId(&dialog));
    }
    EXPECT_EQ(walked, expected);
}

TEST_F(MainDialogTest, EveryShownControlSitsInsideAPanelOfThePicture) {
    dialog.show();
    // `panel` is an index into kBackgroundPanels, counted from 0 at the top.
    const struct {
        ControlId id;
        int panel;
    } cases[] = {{ControlId::FileList, 0},
                 {ControlId::AddFiles, 0},
                 {ControlId::Remove, 0},
                 {ControlId::PreviewCheck, 0},
                 {ControlId::PreviewPane, 0},
                 {ControlId::Clear, 0},
                 {ControlId::FormatBox, 1},
                 {ControlId::Browse, 1},
                 {ControlId::OutputPathBox, 1},
                 {ControlId::OutputPathCheck, 1},
                 {ControlId::OutputFormatCheck, 1},
                 {ControlId::KeepTime, 1},
                 {ControlId::AskOverwrite, 1},
                 {ControlId::SourceFormatNote, 1},
                 {ControlId::SourceFolderNote, 1},
                 {ControlId::Resize, 2},
                 {ControlId::InPixels, 2},
                 {ControlId::InPercentage, 2},
                 {ControlId::Convert, 3},
                 {ControlId::SaveSetting, 3},
                 {ControlId::LoadSetting, 3},
                 {ControlId::About, 3}};
    for (const auto& c : cases) {
        const BackgroundPanel& panel = kBackgroundPanels[c.panel];
        // A QRect built from two points includes both corners, which matches the panel bounds:
        // right and bottom are the last pixels inside.
        const QRect inside(QPoint(kPanelLeft, panel.top), QPoint(kPanelRight, panel.bottom));
        EXPECT_TRUE(inside.contains(Control(c.id)->geometry())) << c.id;
    }
    // Index 2 is the panel that holds the resize controls in the table above, and the two size
    // panels have to fit in it as well.
    const QRect convertPanel(QPoint(kPanelLeft, kBackgroundPanels[2].top),
                             QPoint(kPanelRight, kBackgroundPanels[2].bottom));
    EXPECT_TRUE(convertPanel.contains(dialog.pixelPanel()->geometry()));
    // The two size panels share one place, since just one of them is shown at a time.
    EXPECT_EQ(dialog.percentPanel()->geometry(), dialog.pixelPanel()->geometry());
    // bottom() is the last row of the button, y + height - 1, so adding 2 leaves one free row. A
    // button on rows 0 to 9 puts the panel at row 11.
    EXPECT_EQ(dialog.pixelPanel()->y(), Control(ControlId::InPixels)->geometry().bottom() + 2);
}

TEST_F(MainDialogTest, VisibilityRulesFollowTheBoxes) {
    // isVisible() is false for a child of a hidden window, so without show() the checks for
    // visible controls would fail whatever the rules do.
    dialog.show();
    Check(ControlId::OutputFormatCheck)->setChecked(false);
    EXPECT_FALSE(Control(ControlId::FormatBox)->isVisible());
    EXPECT_TRUE(Control(ControlId::SourceFormatNote)->isVisible());
    // The note takes exactly the place of the box it stands in for, so nothing else has to move.
    EXPECT_EQ(Control(ControlId::SourceFormatNote)->geometry(),
              Control(ControlId::FormatBox)->geometry());
    Check(ControlId::OutputFormatCheck)->setChecked(true);
    EXPECT_TRUE(Control(ControlId::FormatBox)->isVisible());
    EXPECT_FALSE(Control(ControlId::SourceFormatNote)->isVisible());

    Check(ControlId::OutputPathCheck)->setChecked(false);
    EXPECT_FALSE(Control(ControlId::OutputPathBox)->isVisible());
    EXPECT_FALSE(Control(ControlId::Browse)->isVisible());
    EXPECT_TRUE(Control(ControlId::SourceFolderNote)->isVisible());
    EXPECT_EQ(Control(ControlId::SourceFolderNote)->geometry(),
              Control(ControlId::OutputPathBox)->geometry());
    Check(ControlId::OutputPathCheck)->setChecked(true);
    EXPECT_TRUE(Control(ControlId::OutputPathBox)->isVisible());
    EXPECT_TRUE(Control(ControlId::Browse)->isVisible());
    EXPECT_FALSE(Control(ControlId::SourceFolderNote)->isVisible());

    // The click goes near the left edge, on the round mark. The middle of a wide radio button can
    // lie beyond its text, where a click does nothing.
    QTest::mouseClick(Control(ControlId::InPercentage), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(dialog.pixelPanel()->isVisible());
    EXPECT_TRUE(dialog.percentPanel()->isVisible());
    // Percentage mode is chosen before Resize goes off, so the checks after it comes back on can
    // tell a remembered mode from a return to pixels.
    Check(ControlId::Resize)->setChecked(false);
    for (QWidget* hidden : {Control(ControlId::InPixels), Control(ControlId::InPercentage),
                            static_cast<QWidget*>(dialog.pixelPanel()),
                            static_cast<QWidget*>(dialog.percentPanel())}) {
        EXPECT_FALSE(hidden->isVisible());
    }
    Check(ControlId::Resize)->setChecked(true);
    EXPECT_TRUE(Control(ControlId::InPixels)->isVisible());
    EXPECT_TRUE(Control(ControlId::InPercentage)->isVisible());
    EXPECT_FALSE(dialog.pixelPanel()->isVisible());
    EXPECT_TRUE(dialog.percentPanel()->isVisible());
    QTest::mouseClick(Control(ControlId::InPixels), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(dialog.pixelPanel()->isVisible());
    EXPECT_FALSE(dialog.percentPanel()->isVisible());
}

TEST_F(MainDialogTest, RecordToControlsToRecordKeepsEveryByte) {
    ProjectRecord record{};
    record.config = UnusualConfig();
    // The bytes are taken before either copy, so a change made to the record on the way to the
    // controls would show too.
    const ConfigBytes original = ToBytes(record.config);
    ASSERT_TRUE(dialog.ExchangeConfig(ExchangeDirection::ToControls, record));
    EXPECT_EQ(Control<QComboBox>(ControlId::OutputPathBox)->count(), 3);
    EXPECT_EQ(Control<QComboBox>(ControlId::OutputPathBox)->currentText(),
              QStringLiteral("/srv/pictures/out put"));

    // This record starts with the junk after its folder text. ToRecord must leave it there when
    // the text itself has not changed, or the bytes would differ.
    ProjectRecord copy = record;
    ASSERT_TRUE(dialog.ExchangeConfig(ExchangeDirection::ToRecord, copy));
    EXPECT_TRUE(ToBytes(copy.config) == original);

    // Into a record of defaults: the same bytes except the junk after the folder's NUL.
    ProjectRecord fresh{};
    fresh.config = DefaultConfig();
    ASSERT_TRUE(dialog.ExchangeConfig(ExchangeDirection::ToRecord, fresh));
    ProjectConfig expected = UnusualConfig();
    // A record of defaults has no junk to keep, so the field is cleared before the same text is
    // put back. The other fields must match UnusualConfig exactly.
    std::memset(expected.szOutputFolder, 0, sizeof expected.szOutputFolder);
    SetFieldText(expected.szOutputFolder, "/srv/pictures/out put");
    EXPECT_TRUE(ToBytes(fresh.config) == ToBytes(expected));
}

TEST_F(MainDialogTest, CopyIntoTheRecordTakesWhatTheControlsShow) {
    ProjectRecord record{};
    record.config = DefaultConfig();
    // The file list of the record is replaced, not added to: the window has no files here, so this
    // entry must be gone after the copy.
    record.files = {"stale"};
    Check(ControlId::OutputFormatCheck)
        ->setChecked(false);  // the format list is hidden, its selection still counts
    Control<QComboBox>(ControlId::FormatBox)->setCurrentIndex(4);
    Control<QComboBox>(ControlId::OutputPathBox)->setEditText(QStringLiteral("typed/folder"));
    dialog.pixelPanel()->widthField()->setText(QStringLiteral("800"));
    ASSERT_TRUE(dialog.ExchangeConfig(ExchangeDirection::ToRecord, record));
    EXPECT_EQ(record.config.nFormat, 4);
    EXPECT_EQ(record.config.outFormat.nReserved, -1);
    EXPECT_STREQ(record.config.outFormat.szExt, "tif");
    EXPECT_EQ(record.config.bChangeFormat, 0);
    // The relative folder is stored as typed. Completing it with the folder of the inputs belongs
    // to OnConvert, not to this copy.
    EXPECT_EQ(FieldText(record.config.szOutputFolder), "typed/folder");
    EXPECT_EQ(FieldText(record.config.szFolderHistory[0]), "");  // typing adds no history
    EXPECT_EQ(record.config.nWidth, 800);
    EXPECT_TRUE(record.files.empty());
}

// A record naming no format of the table never reaches the window through its loaders; if
// one does all the same, the format box shows the first entry and that is what is kept, so
// the box always shows what will be written. An unknown resize mode is kept until the user
// picks one.
TEST_F(MainDialogTest, DamagedFormatShowsWhatIsWrittenAndModeIsKept) {
    ProjectRecord record{};
    record.config = DefaultConfig();
    // The first number past the table, paired with an extension that no entry of the format list
    // shows, so neither could be mistaken for a real choice.
    record.config.nFormat = static_cast<int32_t>(OutputFormats().entries.size());
    std::memcpy(record.config.outFormat.szExt, "xyz", 4);
    // 2 is neither the pixel mode nor the percentage mode, so neither radio button may be checked
    // and neither panel shown.
    record.config.nResizeMode = 2;
    ASSERT_TRUE(dialog.ExchangeConfig(ExchangeDirection::ToControls, record));
    dialog.show();
    EXPECT_EQ(Control<QComboBox>(ControlId::FormatBox)->currentIndex(), 0);
    EXPECT_FALSE(Control<QRadioButton>(ControlId::InPixels)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(ControlId::InPercentage)->isChecked());
    EXPECT_FALSE(dialog.pixelPanel()->isVisible());
    EXPECT_FALSE(dialog.percentPanel()->isVisible());

    ProjectRecord saved = record;
    ASSERT_TRUE(dialog.ExchangeConfig(ExchangeDirection::ToRecord, saved));
    // The expected record differs from the damaged one in its format alone: entry 0 replaces the
    // bad number and its text, while mode 2 stays.
    ProjectConfig expected = record.config;
    expected.nFormat = 0;
    expected.outFormat = OutputFormats().entries[0];
    EXPECT_TRUE(ToBytes(saved.config) == ToBytes(expected));

    // The box stands at entry 0, so one press of Down selects entry 1, BMP. The click after it
    // replaces the unknown mode in the same way.
    QTest::keyClick(Control(ControlId::FormatBox), Qt::Key_Down);  // the user picks the next format
    QTest::mouseClick(Control(ControlId::InPercentage), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(dialog.ExchangeConfig(ExchangeDirection::ToRecord, saved));
    EXPECT_EQ(saved.config.nFormat, 1);
    EXPECT_STREQ(saved.config.outFormat.szExt, "bmp");
    EXPECT_EQ(saved.config.nResizeMode, kResizePercent);
    EXPECT_TRUE(dialog.percentPanel()->isVisible());
}

TEST_F(MainDialogTest, FolderHistoryPutsTheNewestFirstAndComparesExactly) {
    // After four folders the list is /c /A /b /a. Adding /a again moves it to the front instead of
    // listing it twice, and /A stays because letter case counts: /a /c /A /b.
    for (const char* folder : {"/a", "/b", "/A", "/c", "/a"}) {
        dialog.AddOutputFolder(QString::fromLatin1(folder));
    }
    auto* box = Control<QComboBox>(ControlId::OutputPathBox);
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    EXPECT_EQ(items.join(' ').toStdString(), "/a /c /A /b");
    EXPECT_EQ(box->currentText(), QStringLiteral("/a"));

    for (int i = 0; i < 10; ++i) {
        dialog.AddOutputFolder(QStringLiteral("/f%1").arg(i));
    }
    // Four folders from the first part and ten new ones make 14.
    EXPECT_EQ(box->count(), 14);  // the box keeps them all while the program runs
    ProjectRecord record{};
    record.config = DefaultConfig();
    ASSERT_TRUE(dialog.ExchangeConfig(ExchangeDirection::ToRecord, record));
    // The record has fewer places than the box has items: slots 0 to 7 take /f9 down to /f2, so
    // the oldest folders are the ones left out.
    EXPECT_EQ(FieldText(record.config.szFolderHistory[0]), "/f9");
    EXPECT_EQ(FieldText(record.config.szFolderHistory[7]), "/f2");
}

TEST_F(MainDialogTest, TypedFolderIsStoredAsTypedNotCompletedFromTheHistory) {
    dialog.AddOutputFolder(QStringLiteral("/srv/outbox"));
    dialog.AddOutputFolder(QStringLiteral("/srv/Pictures"));
    dialog.AddOutputFolder(QStringLiteral("outputs"));
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* field = Control<QComboBox>(ControlId::OutputPathBox)->lineEdit();
    // Each text is the beginning of a folder in the history, and /srv/pic differs from its match
    // in letter case as well. A combo box that completes inline would turn them into the longer
    // folders.
    for (const char* typed : {"/srv/out", "/srv/pic", "out"}) {
        field->setFocus();
        field->clear();
        // The text is typed key by key, because completion reacts to typing and setText would not
        // set it off.
        QTest::keyClicks(field, QString::fromLatin1(typed));
        ProjectRecord record{};
        record.config = DefaultConfig();
        ASSERT_TRUE(dialog.ExchangeConfig(ExchangeDirection::ToRecord, record));
        EXPECT_EQ(FieldText(record.config.szOutputFolder), typed) << typed;
    }
}

TEST_F(MainDialogTest, FolderTooLongForTheRecordIsRefusedNotCut) {
    ProjectRecord record{};
    record.config = UnusualConfig();
    const ConfigBytes before = ToBytes(record.config);
    // Four characters and 300 more make a folder of 304, too long for its field. The tag at the
    // start also checks that the message shows the path as plain text.
    Control<QComboBox>(ControlId::OutputPathBox)
        ->setEditText(QStringLiteral("/<b>") + QString(300, QLatin1Char('d')));
    bool answered = false;
    // ExchangeConfig does not return while its message is open, so the answer is scheduled
    // beforehand and runs in the event loop of the box. If no box came up, `answered` would stay
    // false and the test would fail.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            answered = box->text().contains(QStringLiteral("too long")) &&
                       box->text().contains(QStringLiteral("/<b>ddd")) && test::ShownAsWritten(box);
            box->accept();
        }
    });
    EXPECT_FALSE(dialog.ExchangeConfig(ExchangeDirection::ToRecord, record));
    EXPECT_TRUE(answered);
    // The refusal comes before anything is written, so the record keeps its old folder and also
    // its other fields.
    EXPECT_TRUE(ToBytes(record.config) == before);
}

TEST_F(MainDialogTest, EnterAndEscapeNeitherCloseTheWindowNorPressAnUnfocusedButton) {
    dialog.show();
    // The spy counts the clicks on Convert. In a plain QDialog, Enter may press a default button
    // that does not have the focus, and Escape closes the dialog.
    QSignalSpy convert(Control<QPushButton>(ControlId::Convert), &QPushButton::clicked);
    auto* folder = Control<QComboBox>(ControlId::OutputPathBox);
    folder->setEditText(QStringLiteral("/typed"));
    const int items = folder->count();
    // The keys are sent to the window itself, the file list, edit fields and a size panel, because
    // a key a child does not use travels up to its parents and could be handled at any of these
    // levels.
    QWidget* targets[] = {&dialog,
                          Control(ControlId::FileList),
                          folder->lineEdit(),
                          dialog.pixelPanel()->widthField(),
                          dialog.pixelPanel(),
                          dialog.percentPanel()->percentField()};
    for (QWidget* target : targets) {
        for (auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(target, key);
            EXPECT_TRUE(dialog.isVisible());
        }
    }
    EXPECT_EQ(convert.count(), 0);
    EXPECT_EQ(folder->count(), items);  // Enter in the folder box adds nothing
    // Escape was also sent to the size panel and its field, and it must not hide the panel either.
    EXPECT_TRUE(dialog.pixelPanel()->isVisible());
    // This guards against a filter that swallows too much: a letter must still reach the field.
    QTest::keyClick(dialog.pixelPanel()->widthField(), Qt::Key_A);  // other keys still work
    EXPECT_TRUE(dialog.pixelPanel()->widthField()->text().endsWith('a'));
}

TEST(MainDialogProfile, ClosingWritesTheRecordsAndTheNextStartShowsThem) {
    test::TempFolder folder;
    const QString file = QString::fromStdString(folder / "profile.conf");
    {
        // The inner block ends the first window and its store before the second store is opened on
        // the same file, so the values below do not come from objects still in use.
        QSettingsProfileStore profile(file);
        CDlgMain dialog(profile);
        dialog.show();
        dialog.AddOutputFolder(QStringLiteral("/chosen"));
        dialog.pixelPanel()->widthField()->setText(QStringLiteral("1024"));
        FindControl<QCheckBox>(&dialog, ControlId::KeepTime)->setChecked(true);
        // close() is what writes the records; the checks after the block read what it left in the
        // file.
        EXPECT_TRUE(dialog.close());
        EXPECT_EQ(dialog.currentRecord(), nullptr);  // saved, then dropped
    }
    QSettingsProfileStore profile(file);
    std::optional<ProfileBytes> stored = profile.ReadBinary(kProfileSection, "item_0000");
    ASSERT_TRUE(stored);
    // The entry is exactly one record long: with options left at their defaults nothing is stored
    // after it.
    ASSERT_EQ(stored->size(), kConfigSize);
    ProjectConfig config;
    ReadBytes(config, stored->data(), stored->size());
    EXPECT_EQ(config.nWidth, 1024);
    // The window's own record carries this name in the profile.
    EXPECT_EQ(FieldText(config.szName), "__sys__");

    // The second start reads through the store opened above and must show the width, the folder
    // and the check box as they were left.
    CDlgMain again(profile);
    EXPECT_EQ(again.pixelPanel()->widthField()->text(), QStringLiteral("1024"));
    EXPECT_EQ(again.outputFolderBox()->currentText(), QStringLiteral("/chosen"));
    EXPECT_TRUE(FindControl<QCheckBox>(&again, ControlId::KeepTime)->isChecked());
}

TEST(MainDialogProfile, StoredRecordNamingAnUnknownFormatGivesTheDefaults) {
    MemoryProfileStore profile;
    ProjectConfig stored = UnusualConfig();
    stored.nFormat = static_cast<int32_t>(OutputFormats().entries.size());
    std::memcpy(stored.outFormat.szExt, "show", 5);
    // The entry has to be in the profile before the window is made, because the constructor loads
    // it.
    profile.WriteBinary(kProfileSection, "item_0000", StoredBytes(stored));
    std::vector<std::string> said;
    // The message comes up inside the constructor of the window, so its answer must be set up
    // first.
    test::AnswerModal<QMessageBox>([&said](QMessageBox* box) {
        said.push_back(box->text().toStdString());
        box->accept();
    });
    CDlgMain dialog(profile);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("record 1 was not loaded: output format number"), std::string::npos)
        << said[0];
    // The refused record is dropped as a whole. Its width of 1234 would have been valid, but the
    // window shows the default 640; the default record differs from DefaultConfig() in its name
    // alone.
    ProjectConfig expected = DefaultConfig();
    SetFieldText(expected.szName, "__sys__");
    EXPECT_TRUE(ToBytes(dialog.currentRecord()->config) == ToBytes(expected));
    EXPECT_EQ(dialog.pixelPanel()->widthField()->text(), QStringLiteral("640"));
    EXPECT_EQ(FindControl<QComboBox>(&dialog, ControlId::FormatBox)->currentIndex(), 0);
}

// What the profile could not give is said once as the window starts: a damaged options block
// leaves its record with the default options (and its "skip" falls back to asking), a damaged
// entry stops the loading there.
TEST(MainDialogProfile, DamagedStoredOptionsAreSaidOnceAndTheDefaultsUsed) {
    ProjectConfig config = UnusualConfig();
    StoredOptions options;
    // 66 is a marker: it comes back when the options block was read, and 0 when the default
    // options took its place.
    options.picture.quality = 66;
    // The rule is passed both the record and the options because it is kept across the two, and
    // ExistsRuleOf likewise reads it from both.
    SetExistsRule(config, options, ExistsRule::Skip);
    const ProfileBytes recordBytes = StoredBytes(RecordToStore(config, options));
    const std::string record(recordBytes.begin(), recordBytes.end());
    const std::string block = OptionsBlockBytes(config, options);
    // Each entry is the record's bytes followed by the options block. Dropping the last newline
    // does no harm. The block ends in "skip" and a newline, so cutting five characters and adding
    // sk1p spoils one value: the record stays, with its width of 1234. A broken magic in the first
    // four bytes costs the record too, so the width falls back to 640.
    const struct {
        const char* name;
        std::string entry;
        std::string said;  // "" when nothing is said
        int width;
        ExistsRule rule;
    } cases[] = {
        {"a good block", record + block, "", 1234, ExistsRule::Skip},
        {"the last newline dropped", record + block.substr(0, block.size() - 1), "", 1234,
         ExistsRule::Skip},
        {"a value mangled", record + block.substr(0, block.size() - 5) + "sk1p\n",
         "The stored options of record 1 are damaged: the line", 1234, ExistsRule::Ask},
        {"the block's magic broken", record + "SCX9" + block.substr(4),
         "record 1 is damaged, so it and the records after it were not loaded", 640,
         ExistsRule::Ask},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryProfileStore profile;
        profile.WriteBinary(kProfileSection, "item_0000",
                            ProfileBytes(c.entry.begin(), c.entry.end()));
        std::vector<std::string> said;
        // The timer repeats, so a second message would be recorded as well and the count below
        // would show it.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&said] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said.push_back(box->text().toStdString());
                box->accept();
            }
        });
        answer.start(5);
        CDlgMain dialog(profile);
        // The messages come while the window is built, so the count is final here: one for a
        // damaged entry, none for a good one.
        ASSERT_EQ(said.size(), c.said.empty() ? 0u : 1u);
        if (!c.said.empty()) {
            EXPECT_NE(said[0].find(c.said), std::string::npos) << said[0];
        }
        const ProjectRecord& current = *dialog.currentRecord();
        EXPECT_EQ(current.config.nWidth, c.width);
        EXPECT_EQ(ExistsRuleOf(current.config, current.options), c.rule);
        // Skip comes back just in the rows whose options block was read, so the rule also tells
        // which quality to expect.
        EXPECT_EQ(current.options.picture.quality, c.rule == ExistsRule::Skip ? 66 : 0);
    }
}

TEST(MainDialogProfile, EveryCloseWritesEvenWithoutChanges) {
    MemoryProfileStore profile;
    ProjectConfig stored = UnusualConfig();
    profile.WriteBinary(kProfileSection, "item_0000", StoredBytes(stored));
    // Storing the entry already counted as a write, so the count is taken afterwards and closing
    // must add exactly one.
    const int writes = profile.writeCount();
    CDlgMain dialog(profile);
    EXPECT_EQ(dialog.currentRecord()->config.nWidth, 1234);
    dialog.show();
    dialog.close();
    EXPECT_EQ(profile.writeCount(), writes + 1);
    // Loading, showing and saving leave the bytes as they were, the junk after the folder text
    // included.
    EXPECT_TRUE(*profile.ReadBinary(kProfileSection, "item_0000") == StoredBytes(stored));
}

}  // namespace
}  // namespace scalindo::ui
