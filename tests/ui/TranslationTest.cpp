// The window in the user's language: every shipped translation loads by its locale, keeps
// the file types and format names working, changes what the main window shows and keeps
// its access keys apart in each window; Qt's own dialogs come in the same language; the real
// program picks the language from LANG and LANGUAGE.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTranslator>
#include <functional>
#include <memory>

#include "engine/record/OutputFormats.h"
#include "resources/Strings.h"
#include "support/Fixtures.h"
#include "support/ToolRun.h"
#include "tests/ui/AccessKeys.h"
#include "ui/Accessibility.h"
#include "ui/CDlgAbout.h"
#include "ui/CDlgConvert.h"
#include "ui/CDlgMain.h"
#include "ui/CDlgOverwrite.h"
#include "ui/CWndListCtrl.h"
#include "ui/FileFilters.h"
#include "ui/OptionsDialog.h"
#include "ui/OutputEditor.h"
#include "ui/StringTableText.h"
#include "ui/Translations.h"

namespace scalindo::ui {
namespace {

const char* const kLanguages[] = {"de_DE", "fr_FR", "es_ES", "it_IT",
                                  "pt_BR", "pl_PL", "ja_JP", "zh_CN"};

// Installs the translations of one locale for a test and takes them out after it.
class Language {
public:
    explicit Language(const char* name) {
        found_ = InstallTranslations(*qApp, QLocale(QString::fromLatin1(name)));
    }
    ~Language() {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    bool found() const { return found_; }

private:
    bool found_ = false;
};

// Every text a user reads on the window: buttons, labels, drop-down entries, the headers;
// as read, without the mnemonic sign.
QStringList ShownTexts(CDlgMain& window) {
    QStringList texts;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        texts << WithoutMnemonic(button->text());
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        texts << WithoutMnemonic(label->text());
    }
    texts << window.formatBox()->itemText(0);
    return texts;
}

// The patterns of a filter text, whatever its descriptions say.
QStringList Patterns(const QString& filters) {
    QStringList patterns;
    for (const QString& filter : QtFileFilters(filters.toStdString())) {
        patterns << filter.mid(filter.lastIndexOf(QLatin1Char('(')));
    }
    return patterns;
}

TEST(Translations, EachLanguageLoadsAndKeepsTypesAndFormats) {
    const QStringList englishTypes = Patterns(ShownText(IDS_IMAGE_FILTER));
    const QStringList englishFormats = ShownFormatNames();
    for (const char* name : kLanguages) {
        Language language(name);
        ASSERT_TRUE(language.found()) << name;
        EXPECT_NE(ShownText(IDS_COL_SIZE), QStringLiteral("Size")) << name;
        EXPECT_EQ(Patterns(ShownText(IDS_IMAGE_FILTER)), englishTypes) << name;
        EXPECT_EQ(Patterns(ShownText(IDS_SETTINGS_FILTER)),
                  Patterns(QStringLiteral("BSX File (*.bsx)/*.bsx//")))
            << name;
        const QStringList formats = ShownFormatNames();
        ASSERT_EQ(formats.size(), englishFormats.size()) << name;
        for (int i = 0; i < formats.size(); ++i) {
            // The extension in brackets is what the format is told by.
            EXPECT_EQ(MakeOutputFormat(formats[i].toStdString()).szExt,
                      std::string(OutputFormats().entries[static_cast<size_t>(i)].szExt))
                << name << ": " << formats[i].toStdString();
        }
        // A message the engine made in English is shown translated, its argument kept.
        const QString message = QString::fromStdString(FormatStringText(IDS_LOAD_FAILED, "/a b"));
        EXPECT_NE(ShownMessage(message), message) << name;
        EXPECT_TRUE(ShownMessage(message).contains(QStringLiteral("/a b"))) << name;
    }
    EXPECT_FALSE(Language("en_US").found());  // English is the source: nothing to load
    EXPECT_EQ(ShownText(IDS_COL_SIZE), QStringLiteral("Size"));
    EXPECT_EQ(ShownText(IDS_APP_TITLE), QStringLiteral("Scalindo"));
}

TEST(Translations, GermanChangesTheMainWindowsTexts) {
    MemoryProfileStore englishProfile;
    CDlgMain english(englishProfile);
    const QStringList englishTexts = ShownTexts(english);
    ASSERT_TRUE(englishTexts.contains(QStringLiteral("Convert")));

    Language german("de_DE");
    MemoryProfileStore profile;
    CDlgMain window(profile);
    const QStringList texts = ShownTexts(window);
    ASSERT_EQ(texts.size(), englishTexts.size());
    for (int i = 0; i < texts.size(); ++i) {
        if (!englishTexts[i].isEmpty()) {
            EXPECT_NE(texts[i], englishTexts[i]) << englishTexts[i].toStdString();
        }
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Konvertieren")));
    EXPECT_EQ(window.fileList()->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Größe"));
}

TEST(Translations, QtsOwnDialogsFollowTheLanguage) {
    Language german("de_DE");
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (cancel == QStringLiteral("Cancel")) {
        GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
    }
    EXPECT_EQ(cancel, QStringLiteral("Abbrechen"));
}

// The controls a text sits in, placed at fixed spots: each text needs the room its control
// has, and no translated control runs into a neighbour it did not touch in English.
struct Placed {
    QRect area;
    int needed;  // the width its text asks for
};
std::vector<Placed> PlacedControls(CDlgMain& window) {
    std::vector<Placed> placed;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        auto* label = qobject_cast<QLabel*>(control);
        if ((button == nullptr && label == nullptr) || !control->isVisibleTo(&window)) {
            continue;
        }
        const QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
        placed.push_back({area, control->sizeHint().width()});
    }
    return placed;
}

TEST(Translations, EveryTextFitsItsControlWithoutOverlap) {
    MemoryProfileStore englishProfile;
    CDlgMain english(englishProfile);
    const std::vector<Placed> before = PlacedControls(english);
    auto overlapped = [](const std::vector<Placed>& controls, size_t a, size_t b) {
        return controls[a].area.intersects(controls[b].area);
    };
    for (const char* name : kLanguages) {
        Language language(name);
        MemoryProfileStore profile;
        CDlgMain window(profile);
        const std::vector<Placed> after = PlacedControls(window);
        ASSERT_EQ(after.size(), before.size()) << name;
        std::vector<QString> texts;
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if ((qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control)) &&
                control->isVisibleTo(&window)) {
                auto* button = qobject_cast<QAbstractButton*>(control);
                texts.push_back(button ? button->text() : qobject_cast<QLabel*>(control)->text());
            }
        }
        for (size_t i = 0; i < after.size(); ++i) {
            const bool cutInEnglish = before[i].needed > before[i].area.width();
            if (after[i].needed > after[i].area.width() && !cutInEnglish) {
                ADD_FAILURE() << name << ": \"" << texts[i].toStdString() << "\" is cut";
            }
            for (size_t j = i + 1; j < after.size(); ++j) {
                if (overlapped(after, i, j) && !overlapped(before, i, j)) {
                    ADD_FAILURE() << name << ": \"" << texts[i].toStdString() << "\" runs into \""
                                  << texts[j].toStdString() << "\"";
                }
            }
        }
    }
}

// Each window and dialog that has access keys, made afresh in the language installed.
struct KeyedWindow {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

// In every language the controls with an access key in English keep one, and no two controls
// of one window share a key: Alt and a letter reaches one control only.
TEST(Translations, AccessKeysStayOnTheirControlsAndUniqueInEachWindow) {
    MemoryProfileStore profile;
    const KeyedWindow windows[] = {
        {"main window", [&] { return std::make_unique<CDlgMain>(profile); }},
        {"options", [] { return std::make_unique<OptionsDialog>(); }},
        {"output editor", [] { return std::make_unique<OutputEditor>(); }},
        {"progress", [] { return std::make_unique<CDlgConvert>(); }},
        {"overwrite question", [] { return std::make_unique<CDlgOverwrite>(); }},
        {"about", [] { return std::make_unique<CDlgAbout>(); }},
    };
    auto keyed = [](const std::vector<test::AccessKey>& keys) {
        std::vector<bool> has;
        for (const test::AccessKey& key : keys) {
            has.push_back(!key.key.isEmpty());
        }
        return has;
    };
    for (const KeyedWindow& window : windows) {
        const std::vector<bool> english = keyed(test::AccessKeys(*window.make()));
        ASSERT_FALSE(english.empty()) << window.name;
        for (const char* name : kLanguages) {
            Language language(name);
            const std::vector<test::AccessKey> keys = test::AccessKeys(*window.make());
            EXPECT_EQ(keyed(keys), english) << name << ", " << window.name;
            for (const std::string& clash : test::ClashingKeys(keys)) {
                ADD_FAILURE() << name << ", " << window.name << ": " << clash;
            }
        }
    }
}

// The real program reads the language from the environment as the desktop sets it.
TEST(Translations, TheProgramTakesTheLanguageFromTheEnvironment) {
    test::TempFolder home;
    auto help = [&](const std::string& environment) {
        return test::RunShellCommand(
                   home.path(), "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE " + environment + " " +
                                    test::ShellWords({SCALINDO_WINDOW_PATH}) + " --help")
            .out;
    };
    EXPECT_EQ(help("LANG=de_DE.UTF-8").rfind("Aufruf: scalindo", 0), 0u);
    EXPECT_EQ(help("LANG=de_DE.UTF-8 LANGUAGE=fr").rfind("Usage : scalindo", 0), 0u);
    EXPECT_EQ(help("LANG=C").rfind("Usage: scalindo [OPTION]", 0), 0u);
}

}  // namespace
}  // namespace scalindo::ui
