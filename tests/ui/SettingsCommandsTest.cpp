// "Save Setting..." and "Load Setting..." with a scripted file prompt: the extension rule,
// the file written, and both failure messages.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <cstring>
#include <optional>

#include "engine/record/OutputFormats.h"
#include "platform/FileSystem.h"
#include "resources/Strings.h"
#include "settings/ProfileStore.h"
#include "settings/ProjectConfigList.h"
#include "support/Fixtures.h"
#include "tests/ui/ModalAnswer.h"
#include "tests/ui/ShownText.h"
#include "ui/SettingsCommands.h"

namespace scalindo::ui {
namespace {

// Holds copies, so the checks can run after the box has closed.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next message box with OK and keeps what it showed.
void ExpectMessageBox(ShownBox& shown) {
    // Call this before the command that opens the box, because that command does not return until
    // the box is answered. The lambda keeps a reference, so `shown` must still exist at that
    // moment.
    test::AnswerModal<QMessageBox>([&shown](QMessageBox* box) {
        shown = {box->windowTitle(), box->text(), box->icon()};
        box->accept();
    });
}

class SettingsCommandsTest : public testing::Test {
protected:
    // Each test starts from a list loaded from its own newly made profile. Current() dereferences
    // the list's current entry, so the load has to come first.
    void SetUp() override { configs.LoadFromProfile(profile); }

    // A prompt that answers `path` (nothing: cancelled) and notes how it was asked.
    SettingsFilePrompt Answering(std::optional<std::string> path) {
        // The path is copied into the prompt, but `this` is a plain pointer: the prompt must not
        // outlive the fixture, whose `asked` list gains one entry per question.
        return [this, path](int titleId, FileDialogKind kind, const std::string& filter) {
            asked.push_back({titleId, kind, filter});
            return path;
        };
    }
    // A reference into the list, so tests that assign through it change the very record that is
    // saved or overwritten by a load.
    ProjectConfig& Current() { return configs.Current()->config; }

    struct Asked {
        int titleId;
        FileDialogKind kind;
        std::string filter;
    };
    std::vector<Asked> asked;
    MemoryProfileStore profile;
    ProjectConfigList configs;
    test::TempFolder temp;
};

TEST_F(SettingsCommandsTest, SaveAddsTheExtensionOnlyWhenTheNameLacksIt) {
    // The folder must exist beforehand, since saving into a missing one fails.
    ASSERT_TRUE(platform::MakeDirectories(temp / "x.bsx.d").ok());
    // The extension is matched in any letter case and anywhere in the path. "b" becomes "b.bsx",
    // while "x.bsx.d/f" and "d.bsx.old" already contain ".bsx" and are written as typed.
    struct Case {
        std::string typed;
        std::string written;
    } cases[] = {
        {temp / "b", temp / "b.bsx"},
        {temp / "B.BSX", temp / "B.BSX"},
        {temp / "c.BsX", temp / "c.BsX"},
        {temp / "x.bsx.d/f", temp / "x.bsx.d/f"},
        {temp / "d.bsx.old", temp / "d.bsx.old"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveSettingFile(nullptr, configs, Answering(c.typed)),
                  SettingsCommandResult::Done)
            << c.typed;
        // The record fills the first kConfigSize bytes and the options block starts directly
        // behind it, so its mark is found at exactly that offset.
        std::string bytes = test::ReadFileBytes(c.written);
        EXPECT_EQ(bytes.substr(kConfigSize, 4), "SCX1") << c.written;  // the options block
        EXPECT_EQ(bytes.substr(0, 4), std::string("\x72\x83\x61\x73", 4)) << c.written;
    }
    // Reading back the typed name does not rule out a second file with the extension added.
    EXPECT_FALSE(platform::PathExists(temp / "x.bsx.d/f.bsx"));
    // Guards the access to asked[0], which would be out of range if no question had been asked.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].titleId, IDS_SAVE_AS);
    EXPECT_EQ(asked[0].kind, FileDialogKind::Save);
    EXPECT_EQ(asked[0].filter, "BSX File (*.bsx)/*.bsx//");
}

TEST_F(SettingsCommandsTest, SavedFileLoadsBackWithoutTouchingTheInputList) {
    Current().nWidth = 1234;
    configs.Current()->files = {"/pics/a.png"};
    ASSERT_EQ(SaveSettingFile(nullptr, configs, Answering(temp / "s")),
              SettingsCommandResult::Done);

    // Both the width and the list are changed after saving. The load must bring back 1234 but
    // leave the two new paths, which shows that it replaces the settings and not the inputs.
    Current().nWidth = 1;
    configs.Current()->files = {"/pics/b.png", "/pics/c.png"};
    ASSERT_EQ(LoadSettingFile(nullptr, configs, Answering(temp / "s.bsx")),
              SettingsCommandResult::Done);

    EXPECT_EQ(Current().nWidth, 1234);
    EXPECT_EQ(configs.Current()->files, (PathList{"/pics/b.png", "/pics/c.png"}));
    EXPECT_EQ(asked.back().titleId, IDS_OPEN);
    EXPECT_EQ(asked.back().kind, FileDialogKind::Open);
}

TEST_F(SettingsCommandsTest, FailuresAreReportedWithTheirPath) {
    // The size is that of a real record, so the file has to be refused for its content and not for
    // its length.
    test::WriteFileBytes(temp / "wrong.bsx", std::string(kConfigSize, 'x'));
    // A file someone sent, naming a format past the end of the table.
    const int32_t unknown = static_cast<int32_t>(OutputFormats().entries.size());
    ProjectConfig crafted = DefaultConfig();
    crafted.nFormat = unknown;
    std::memcpy(crafted.outFormat.szExt, "/.bashrc", 8);
    // A marker: if any of the refused record were taken over, the width of 77 would show up in the
    // byte comparison with `before`.
    crafted.nWidth = 77;
    ConfigBytes craftedBytes = ToBytes(crafted);
    test::WriteFileBytes(temp / "shared.bsx",
                         std::string(craftedBytes.begin(), craftedBytes.end()));
    // Compares the whole record as bytes, so a change in any of its fields is noticed, not just in
    // the ones set here.
    ConfigBytes before = ToBytes(Current());
    // The first case types "missing/s" but expects "s.bsx" in the message: the path reported is
    // the one tried, with the extension added. The unknown format has a message of its own that
    // names the number and the valid range.
    struct Case {
        const char* name;
        bool save;
        std::string path;
        std::string message;
    } cases[] = {
        {"save into a missing folder", true, temp / "missing/s",
         FormatStringText(IDS_SAVE_FAILED, temp / "missing/s.bsx")},
        {"load a file of another kind", false, temp / "wrong.bsx",
         FormatStringText(IDS_LOAD_FAILED, temp / "wrong.bsx")},
        {"load a missing file", false, temp / "none.bsx",
         FormatStringText(IDS_LOAD_FAILED, temp / "none.bsx")},
        {"load a file naming an unknown format", false, temp / "shared.bsx",
         "The settings file \"" + (temp / "shared.bsx") +
             "\" was not loaded: output format number " + std::to_string(unknown) +
             " is not one of this program's formats (0 to " + std::to_string(unknown - 1) + ")."},
    };
    for (const Case& c : cases) {
        ShownBox shown;
        // Armed before the command runs, and anew for each case, as one call answers one box.
        ExpectMessageBox(shown);
        SettingsCommandResult result = c.save
                                           ? SaveSettingFile(nullptr, configs, Answering(c.path))
                                           : LoadSettingFile(nullptr, configs, Answering(c.path));
        EXPECT_EQ(result, SettingsCommandResult::Failed) << c.name;
        EXPECT_EQ(shown.text.toStdString(), c.message) << c.name;
        EXPECT_EQ(shown.title, "Scalindo") << c.name;
        EXPECT_EQ(shown.icon, QMessageBox::Critical) << c.name;
        EXPECT_EQ(ToBytes(Current()), before) << c.name;
    }
}

// Answers every message box shown while it lives with OK, keeping what each showed.
class EveryMessageBox {
public:
    // Polls every 5 ms, which works while the command waits because a modal box runs its own event
    // loop. The cast gives null when no modal widget is open or it is not a message box. Unlike
    // ExpectMessageBox this also suits cases where no box may appear, since `shown` then simply
    // stays empty.
    EveryMessageBox() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown.push_back({box->windowTitle(), box->text(), box->icon()});
                box->accept();
            }
        });
        poll_.start(5);
    }
    std::vector<ShownBox> shown;

private:
    // Declared after `shown` and so destroyed before it: the timer is gone before the list its
    // handler fills.
    QTimer poll_;
};

// A file saved with "skip" and then damaged: its record is loaded; a damaged block is said
// once, with the defaults used for its options, never dropped in silence.
TEST_F(SettingsCommandsTest, DamagedOptionsAreSaidOnceAndTheDefaultsUsed) {
    // The rule is set through the record and the options together, so a load that loses the
    // options block can change it.
    SetExistsRule(Current(), configs.Current()->options, ExistsRule::Skip);
    configs.Current()->options.picture.quality = 66;
    Current().nWidth = 321;
    const std::string path = temp / "skip.bsx";
    ASSERT_EQ(SaveSettingFile(nullptr, configs, Answering(path)), SettingsCommandResult::Done);
    const std::string saved = test::ReadFileBytes(path);
    std::string mangled = saved;
    // The replacement has the same length, so the block keeps its size and nothing but one value
    // is wrong.
    mangled.replace(mangled.find("=skip"), 5, "=sk1p");
    std::string magicBroken = saved;
    magicBroken.replace(kConfigSize, 4, "SCX9");
    // A missing last byte does no harm, and a file that ends after the record is accepted without
    // a message and gets default options. Damage inside the block drops all of it: with just the
    // rule mangled, the quality also falls back to 0 instead of staying 66.
    const struct {
        const char* name;
        std::string file;
        bool reported;
        ExistsRule rule;
        int quality;
    } cases[] = {
        {"as saved", saved, false, ExistsRule::Skip, 66},
        {"the last byte dropped", saved.substr(0, saved.size() - 1), false, ExistsRule::Skip, 66},
        {"the block cut away", saved.substr(0, kConfigSize), false, ExistsRule::Ask, 0},
        {"a value mangled", mangled, true, ExistsRule::Ask, 0},
        {"the magic broken", magicBroken, true, ExistsRule::Ask, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteFileBytes(path, c.file);
        // Values that no case expects. 12 is neither the saved 66 nor the default 0, so whatever
        // is checked below must have been set by the load.
        Current().nWidth = 1;
        configs.Current()->options = StoredOptions();
        configs.Current()->options.picture.quality = 12;
        EveryMessageBox boxes;
        // Damaged options do not make the load fail: the result is Done and the width of 321 still
        // arrives from the record.
        EXPECT_EQ(LoadSettingFile(nullptr, configs, Answering(path)), SettingsCommandResult::Done);
        EXPECT_EQ(Current().nWidth, 321);
        EXPECT_EQ(ExistsRuleOf(Current(), configs.Current()->options), c.rule);
        EXPECT_EQ(configs.Current()->options.picture.quality, c.quality);
        // Fatal, because boxes.shown[0] is read below; it also catches a second message for the
        // same damage.
        ASSERT_EQ(boxes.shown.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_NE(boxes.shown[0].text.toStdString().find(
                          "its options after the record are damaged: "),
                      std::string::npos)
                << boxes.shown[0].text.toStdString();
            // A warning, as the record was loaded; a load that fails shows a critical box instead.
            EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Warning);
        }
    }
}

TEST_F(SettingsCommandsTest, PathThatLooksLikeMarkupIsShownAsWritten) {
    // No such file exists, so the load fails and the message has to carry this path. Taken as rich
    // text, the "<b>" would vanish from the display.
    const std::string path = temp / "a<b>c.bsx";
    QString text;
    bool asWritten = false;
    test::AnswerModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        // text() returns the string as it was set, however it is drawn, so equal text alone proves
        // nothing about the display. This is asked before accept(), while the box is still open.
        asWritten = test::ShownAsWritten(box);
        box->accept();
    });
    EXPECT_EQ(LoadSettingFile(nullptr, configs, Answering(path)), SettingsCommandResult::Failed);
    EXPECT_EQ(text.toStdString(), FormatStringText(IDS_LOAD_FAILED, path));
    EXPECT_TRUE(asWritten);
}

// No answer to a message box is prepared here, so cancelling has to be silent. The temp folder
// must stay empty as well: a cancelled save leaves no file behind.
TEST_F(SettingsCommandsTest, CancelledDialogsDoNothing) {
    ConfigBytes before = ToBytes(Current());
    EXPECT_EQ(SaveSettingFile(nullptr, configs, Answering(std::nullopt)),
              SettingsCommandResult::Cancelled);
    EXPECT_EQ(LoadSettingFile(nullptr, configs, Answering(std::nullopt)),
              SettingsCommandResult::Cancelled);
    EXPECT_EQ(ToBytes(Current()), before);
    EXPECT_TRUE(test::FolderEntries(temp.path()).empty());
}

}  // namespace
}  // namespace scalindo::ui
