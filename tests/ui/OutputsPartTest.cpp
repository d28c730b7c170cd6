// The "Outputs" part of "Options...": further outputs added through the editor, edited,
// removed and taken from the presets reach the record's stored options; the first row is the
// main window's own output and stays; the main window counts the outputs; the editor gives
// back what it was handed and shows the first file's name as the template makes it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <functional>

#include "engine/record/OutputFormats.h"
#include "engine/record/RecipeLines.h"
#include "platform/FileSystem.h"
#include "support/Fixtures.h"
#include "tests/ui/ModalAnswer.h"
#include "ui/CDlgMain.h"
#include "ui/ControlIds.h"
#include "ui/OptionsDialog.h"
#include "ui/OptionsForm.h"
#include "ui/OutputEditor.h"
#include "ui/OutputsPart.h"

namespace scalindo::ui {
namespace {

using test::AnswerModal;

// Every field of a recipe, as the settings write it: equal lines, equal recipes.
std::string Lines(const OutputRecipe& recipe) {
    return RecipeLines("", recipe, true);
}

int FormatIndex(const std::string& extension) {
    const auto& entries = OutputFormats().entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (ExtensionText(entries[i]) == extension) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The editor's controls for a 256 x 256 WebP thumbnail cropped on its subject.
void ChooseThumbnail(OutputEditor* editor) {
    editor->formatBox()->setCurrentIndex(FormatIndex("webp") + 1);
    editor->setSizeChoice(SizeChoice::Fill);
    editor->widthBox()->setValue(256);
    editor->heightBox()->setValue(256);
    editor->cropBox()->setCurrentIndex(
        editor->cropBox()->findData(static_cast<int>(Gravity::Attention)));
    editor->targetBox()->setValue(300);
    editor->sharpenBox()->setValue(0.5);
    editor->labelField()->setText("thumb");
    editor->nameField()->setText("thumbs/{name}");
}

class OutputsWindowTest : public testing::Test {
protected:
    void SetUp() override { window.show(); }

    // Opens "Options...", runs `inside` on its outputs part, then OK (or Cancel).
    void InOptions(std::function<void(OutputsPart*)> inside, bool accept = true) {
        AnswerModal<OptionsDialog>([inside, accept](OptionsDialog* dialog) {
            inside(dialog->outputsPart());
            accept ? dialog->accept() : dialog->reject();
        });
        FindControl<QPushButton>(&window, ControlId::Options)->click();
    }
    const std::vector<OutputRecipe>& more() { return window.currentRecord()->options.moreOutputs; }
    QStringList Rows(OutputsPart* part) {
        QStringList rows;
        for (int i = 0; i < part->outputList()->count(); ++i) {
            rows << part->outputList()->item(i)->text();
        }
        return rows;
    }

    test::TempFolder temp;
    MemoryProfileStore profile;
    CDlgMain window{profile};
};

TEST_F(OutputsWindowTest, AnOutputAddedInTheEditorReachesTheStoredOptionsAndTheCount) {
    test::MakePicture(temp / "cat.png", 8, 8);
    window.AddFilesToList({temp / "cat.png"});
    EXPECT_TRUE(window.outputCountLabel()->isHidden());
    QStringList rows;
    QString example;
    InOptions([&](OutputsPart* part) {
        AnswerModal<OutputEditor>([&](OutputEditor* editor) {
            ChooseThumbnail(editor);
            example = editor->exampleLabel()->text();
            editor->accept();
        });
        part->addButton()->click();
        rows = Rows(part);
    });
    EXPECT_EQ(example, "thumbs/cat.webp");  // the first listed file, in the new format
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith("Main window: JPG, 640 \u00D7 480")) << rows[0].toStdString();
    EXPECT_EQ(rows[1], "thumb: WEBP, fill 256 \u00D7 256, subject, at most 300 KB, thumbs/{name}");

    ASSERT_EQ(more().size(), 1u);
    const ConvertOptions& added = more()[0].picture;
    EXPECT_EQ(more()[0].shape.nFormat, FormatIndex("webp"));
    EXPECT_EQ(SizeRuleText(added.size), "fill:256x256");
    EXPECT_EQ(added.crop, Gravity::Attention);
    EXPECT_EQ(added.maxBytes, 300 * 1024);
    EXPECT_EQ(added.sharpen, 0.5);
    EXPECT_EQ(added.name, "thumbs/{name}");
    EXPECT_EQ(window.outputCountLabel()->text(), "Outputs per file: 2");
    EXPECT_TRUE(window.outputCountLabel()->isVisible());

    // Cancelling the editor or the dialog adds nothing.
    InOptions([](OutputsPart* part) {
        AnswerModal<OutputEditor>([](OutputEditor* editor) { editor->reject(); });
        part->addButton()->click();
        EXPECT_EQ(part->moreOutputs().size(), 1u);
    });
    InOptions([](OutputsPart* part) { part->addRecipe(OutputRecipe()); }, false);
    EXPECT_EQ(more().size(), 1u);
}

TEST_F(OutputsWindowTest, EditChangesOnlyTheSelectedOutputAndRemoveTakesItAway) {
    InOptions([](OutputsPart* part) {
        for (const OutputPreset& preset : ShippedPresets()) {
            part->addRecipe(preset.recipe);
        }
    });
    ASSERT_EQ(more().size(), ShippedPresets().size());
    const std::string untouched = Lines(more()[0]);

    InOptions([](OutputsPart* part) {
        part->outputList()->setCurrentRow(2);
        AnswerModal<OutputEditor>([](OutputEditor* editor) {
            EXPECT_EQ(editor->labelField()->text(), "email");
            editor->qualityBox()->setValue(70);
            editor->chromaBox()->setCurrentIndex(
                editor->chromaBox()->findData(static_cast<int>(Chroma::Full)));
            editor->progressiveCheck()->setChecked(true);
            editor->accept();
        });
        part->editButton()->click();
        EXPECT_EQ(part->outputList()->currentRow(), 2);
    });
    EXPECT_EQ(more()[1].picture.quality, 70);
    EXPECT_EQ(more()[1].picture.chroma, Chroma::Full);
    EXPECT_TRUE(more()[1].picture.progressive);
    EXPECT_EQ(SizeRuleText(more()[1].picture.size), "long:1280");
    EXPECT_EQ(Lines(more()[0]), untouched);

    InOptions([](OutputsPart* part) {
        part->outputList()->setCurrentRow(1);
        part->removeButton()->click();
        EXPECT_EQ(part->outputList()->currentRow(), 0);
    });
    ASSERT_EQ(more().size(), ShippedPresets().size() - 1);
    EXPECT_EQ(more()[0].picture.label, "email");
    EXPECT_EQ(window.outputCountLabel()->text(),
              QString("Outputs per file: %1").arg(ShippedPresets().size()));
}

TEST_F(OutputsWindowTest, TheFirstRowIsTheMainWindowsAndCannotBeEditedOrRemoved) {
    window.formatBox()->setCurrentIndex(FormatIndex("png"));
    InOptions([](OutputsPart* part) {
        part->addRecipe(OutputRecipe());
        part->outputList()->setCurrentRow(0);
        EXPECT_FALSE(part->removeButton()->isEnabled());
        EXPECT_FALSE(part->editButton()->isEnabled());
        EXPECT_FALSE(part->savePresetButton()->isEnabled());
        part->removeOutput();  // as a key or a stray call would
        part->editOutput();    // no editor opens: the test would hang on it
        EXPECT_EQ(part->outputList()->count(), 2);
        EXPECT_TRUE(part->outputList()->item(0)->text().startsWith("Main window: PNG"));
    });
    EXPECT_EQ(more().size(), 1u);

    // The row follows the dialog's own quality as it changes.
    AnswerModal<OptionsDialog>([](OptionsDialog* dialog) {
        dialog->qualityBox()->setValue(55);
        EXPECT_TRUE(dialog->outputsPart()->outputList()->item(0)->text().contains("quality 55"));
        dialog->reject();
    });
    FindControl<QPushButton>(&window, ControlId::Options)->click();
}

TEST_F(OutputsWindowTest, PresetsAddTheirRecipeAndTheUsersOwnAreKept) {
    QStringList entries;
    InOptions([&](OutputsPart* part) {
        for (QAction* entry : part->presetMenu()->actions()) {
            entries << entry->text();
        }
        part->presetMenu()->actions().at(2)->trigger();  // "Thumbnail 256 square"
        AnswerModal<QInputDialog>([](QInputDialog* ask) {
            ask->setTextValue("  My  thumbs ");
            ask->accept();
        });
        part->savePresetButton()->click();
    });
    ASSERT_EQ(entries.size(), static_cast<int>(ShippedPresets().size()));
    EXPECT_EQ(entries[2], "Thumbnail 256 square");
    ASSERT_EQ(more().size(), 1u);
    EXPECT_EQ(Lines(more()[0]), Lines(ShippedPresets()[2].recipe));
    const auto& own = window.currentRecord()->options.presets;
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].name, "My thumbs");
    EXPECT_EQ(Lines(own[0].recipe), Lines(ShippedPresets()[2].recipe));

    // The user's own come after the shipped ones, past a separator.
    InOptions([](OutputsPart* part) {
        const QList<QAction*> actions = part->presetMenu()->actions();
        ASSERT_EQ(actions.size(), static_cast<int>(ShippedPresets().size()) + 2);
        EXPECT_TRUE(actions[static_cast<int>(ShippedPresets().size())]->isSeparator());
        EXPECT_EQ(actions.last()->text(), "My thumbs");
    });
}

TEST_F(OutputsWindowTest, TheCountFollowsALoadedRecord) {
    ProjectRecord& record = *window.currentRecord();
    record.options.moreOutputs.resize(2);
    window.ExchangeConfig(ExchangeDirection::ToControls, record);
    EXPECT_EQ(window.outputCountLabel()->text(), "Outputs per file: 3");
    record.options.moreOutputs.clear();
    window.ExchangeConfig(ExchangeDirection::ToControls, record);
    EXPECT_TRUE(window.outputCountLabel()->text().isEmpty());
    EXPECT_TRUE(window.outputCountLabel()->isHidden());
}

// What the editor is handed comes back unchanged, also values its fields round (a factor of a
// third, a target that is no whole number of kilobytes) and fields it does not show.
TEST(OutputEditor, GivesBackWhatItWasHanded) {
    std::vector<OutputRecipe> recipes;
    for (const OutputPreset& preset : ShippedPresets()) {
        recipes.push_back(preset.recipe);
    }
    OutputRecipe third;
    third.shape.bChangeFormat = 0;
    third.shape.nResizeMode = kResizePercent;
    third.shape.fScale = 1.0f / 3;
    third.picture.maxBytes = 500000;
    third.picture.background = "#336699";
    third.picture.toSrgb = true;
    recipes.push_back(third);
    OutputRecipe original;
    original.shape.bResize = 0;
    original.shape.bMatchLongSides = 1;
    original.picture.neverLarger = true;
    original.picture.crop = Gravity::SouthWest;
    recipes.push_back(original);

    OutputEditor editor;
    for (const OutputRecipe& recipe : recipes) {
        editor.setRecipe(recipe);
        EXPECT_EQ(Lines(editor.recipe()), Lines(recipe));
        EXPECT_EQ(editor.recipe().shape.fScale, recipe.shape.fScale);
    }
    editor.setRecipe(third);
    EXPECT_EQ(editor.sizeChoice(), SizeChoice::Percent);
    editor.percentBox()->setValue(25);
    EXPECT_EQ(editor.recipe().shape.fScale, 0.25f);
}

// Only the controls that mean something for the size rule and the format can be changed.
TEST(OutputEditor, ControlsFollowTheSizeRuleAndTheFormat) {
    OutputEditor editor;
    struct Case {
        SizeChoice choice;
        bool width, height, percent, crop;
    };
    const Case cases[] = {
        {SizeChoice::Original, false, false, false, false},
        {SizeChoice::Box, true, true, false, false},
        {SizeChoice::Percent, false, false, true, false},
        {SizeChoice::LongEdge, true, false, false, false},
        {SizeChoice::ShortEdge, true, false, false, false},
        {SizeChoice::Fill, true, true, false, true},
    };
    for (const Case& c : cases) {
        editor.setSizeChoice(c.choice);
        const int shown = static_cast<int>(c.choice);
        EXPECT_EQ(editor.widthBox()->isEnabled(), c.width) << shown;
        EXPECT_EQ(editor.heightBox()->isEnabled(), c.height) << shown;
        EXPECT_EQ(editor.percentBox()->isEnabled(), c.percent) << shown;
        EXPECT_EQ(editor.cropBox()->isEnabled(), c.crop) << shown;
    }
    editor.formatBox()->setCurrentIndex(FormatIndex("png") + 1);
    EXPECT_FALSE(editor.progressiveCheck()->isEnabled());
    EXPECT_FALSE(editor.chromaBox()->isEnabled());
    editor.formatBox()->setCurrentIndex(FormatIndex("jpg") + 1);
    EXPECT_TRUE(editor.progressiveCheck()->isEnabled());
}

// The example under the template: each token for a known file, and the names the batch
// would refuse said as such, with OK closed to them.
TEST(OutputEditor, ExampleNameFollowsTheTemplate) {
    test::TempFolder temp;
    const std::string file = temp / "trip/beach.png";
    ASSERT_TRUE(platform::MakeDirectories(temp / "trip").ok());
    test::MakePicture(file, 8, 8);
    OutputEditor editor;
    OutputRecipe recipe;
    recipe.shape.nFormat = FormatIndex("jpg");
    recipe.picture.label = "web";
    recipe.picture.size = {SizeRuleKind::Fill, 300, 200};
    editor.setRecipe(recipe);
    editor.setExampleFile(file);
    struct Case {
        const char* pattern;
        const char* shown;  // empty: refused
    };
    const Case cases[] = {
        {"{name}", "beach.jpg"},
        {"{folder}/{output}-{name}", "trip/web-beach.jpg"},
        {"{name}_{width}x{height}", "beach_300x200.jpg"},
        {"{counter:4}-{counter}", "0001-1.jpg"},
        {"{name}.{ext}", "beach.png.jpg"},  // {ext}: the input's own
        {"../{name}", ""},
        {"/tmp/{name}", ""},
        {"{nom}", ""},
        {"{name", ""},
    };
    for (const Case& c : cases) {
        editor.nameField()->setText(c.pattern);
        const bool refused = *c.shown == '\0';
        EXPECT_EQ(editor.okButton()->isEnabled(), !refused) << c.pattern;
        if (!refused) {
            EXPECT_EQ(editor.exampleLabel()->text().toStdString(), c.shown) << c.pattern;
        }
    }
    // A date in the file's own time, in the form asked for.
    editor.nameField()->setText("{date:%Y}");
    EXPECT_TRUE(editor.exampleLabel()->text().contains(QRegularExpression("^20[0-9]{2}\\.jpg$")))
        << editor.exampleLabel()->text().toStdString();
    // An empty template is the input's own name.
    editor.nameField()->clear();
    EXPECT_EQ(editor.recipe().picture.name, "{name}");
}

}  // namespace
}  // namespace scalindo::ui
