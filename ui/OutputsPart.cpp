/*
 * Edits a working copy of the outputs and the user's presets, which the owner hands in with
 * setOutputs and reads back through moreOutputs() and presets(). List row 0 stands for the first
 * output and row n for m_more[n - 1], a shift that selection, editing and removal all rely on.
 * Changes to the further outputs go into m_more first, then showRows rebuilds the list and the
 * button states from it. Changes to the presets go into m_presets, then fillPresetMenu rebuilds
 * the menu.
 */
#include "ui/OutputsPart.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "resources/Strings.h"
#include "ui/Accessibility.h"
#include "ui/AppMessageBox.h"
#include "ui/OutputEditor.h"
#include "ui/OutputSummary.h"

namespace scalindo::ui {
namespace {

// The settings keep at most this many presets of the user's, and titles this long.
constexpr size_t kMaxOwnPresets = 64;
constexpr int kMaxPresetTitleBytes = 200;
constexpr int kListRows = 6;

QString Said(const char* text) {
    return QCoreApplication::translate("Window", text);
}

QPushButton* Button(QWidget* parent, const char* text) {
    auto* button = new QPushButton(Said(text), parent);
    // Inside a dialog a push button is an auto-default by default, so Enter could press it instead
    // of the dialog's own default button.
    button->setAutoDefault(false);
    return button;
}

// A title the settings can keep on one line; empty when `typed` is none.
std::string PresetTitle(const QString& typed) {
    // simplified() trims the ends and turns each run of white space, line breaks and tabs
    // included, into one space. The loop therefore only meets the other control characters, and
    // one of them rejects the whole title.
    const QString title = typed.simplified();
    for (QChar c : title) {
        if (c.category() == QChar::Other_Control) {
            return {};
        }
    }
    // The limit counts UTF-8 bytes, not characters: 200 plain letters fit, but only 100 letters of
    // two bytes each.
    const QByteArray bytes = title.toUtf8();
    return bytes.size() <= kMaxPresetTitleBytes ? bytes.toStdString() : std::string();
}

}  // namespace

OutputsPart::OutputsPart(QWidget* parent)
    : QGroupBox(QCoreApplication::translate("Window", "Outputs"), parent) {
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("outputs"));
    // Tall enough for about six lines of text before the list has to scroll.
    m_list->setMinimumHeight(m_list->fontMetrics().lineSpacing() * kListRows);
    m_list->setMinimumWidth(m_list->fontMetrics().averageCharWidth() * 60);
    m_add = Button(this, QT_TRANSLATE_NOOP("Window", "&Add..."));
    m_edit = Button(this, QT_TRANSLATE_NOOP("Window", "&Edit..."));
    m_remove = Button(this, QT_TRANSLATE_NOOP("Window", "Re&move"));
    m_preset = Button(this, QT_TRANSLATE_NOOP("Window", "Add p&reset"));
    m_savePreset = Button(this, QT_TRANSLATE_NOOP("Window", "&Save as preset..."));
    m_presetMenu = new QMenu(m_preset);
    m_preset->setMenu(m_presetMenu);
    Describe(m_list, IDS_TIP_OUTPUT_LIST, IDS_NAME_OUTPUT_LIST);
    Describe(m_add, IDS_TIP_ADD_OUTPUT);
    Describe(m_edit, IDS_TIP_EDIT_OUTPUT);
    Describe(m_remove, IDS_TIP_REMOVE_OUTPUT);
    Describe(m_preset, IDS_TIP_ADD_PRESET);
    Describe(m_savePreset, IDS_TIP_SAVE_PRESET);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_add, m_edit, m_remove, m_preset, m_savePreset}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &OutputsPart::addOutput);
    connect(m_edit, &QPushButton::clicked, this, &OutputsPart::editOutput);
    connect(m_remove, &QPushButton::clicked, this, &OutputsPart::removeOutput);
    connect(m_savePreset, &QPushButton::clicked, this, &OutputsPart::saveAsPreset);
    connect(m_list, &QListWidget::currentRowChanged, this, &OutputsPart::showButtonStates);
    connect(m_list, &QListWidget::itemActivated, this, &OutputsPart::editOutput);
    // Starts from a default first output and no further ones, so row 0, the shipped presets and
    // the button states are there before the owner calls setOutputs.
    setOutputs(OutputRecipe(), {}, {});
}

// Replaces all three copies and selects the first row; edits made here before are dropped.
void OutputsPart::setOutputs(const OutputRecipe& first, const std::vector<OutputRecipe>& more,
                             const std::vector<OutputPreset>& presets) {
    m_first = first;
    m_more = more;
    m_presets = presets;
    fillPresetMenu();
    showRows(0);
}

void OutputsPart::setFirstOutput(const OutputRecipe& first) {
    m_first = first;
    // Only the text of row 0 changes, so the selection and the other rows stay as they are.
    if (QListWidgetItem* row = m_list->item(0)) {
        row->setText(
            QCoreApplication::translate("Window", "Main window: %1").arg(OutputSummary(m_first)));
    }
}

void OutputsPart::showRows(int selected) {
    m_list->clear();
    // An empty row holds place 0 until setFirstOutput writes its text; without it that call would
    // find no row to fill.
    m_list->addItem(QString());
    setFirstOutput(m_first);
    for (const OutputRecipe& recipe : m_more) {
        m_list->addItem(OutputSummary(recipe));
    }
    // Cuts the wish to the last row: with two further outputs there are rows 0 to 2, so a wish for
    // 3 selects 2.
    m_list->setCurrentRow(std::min(selected, m_list->count() - 1));
    // Called directly as well, because currentRowChanged fires only when the row changes, while
    // mayAdd() depends on the number of outputs.
    showButtonStates();
}

void OutputsPart::fillPresetMenu() {
    m_presetMenu->clear();
    auto addEntries = [this](const std::vector<OutputPreset>& list) {
        for (const OutputPreset& preset : list) {
            QAction* entry = m_presetMenu->addAction(QString::fromStdString(preset.name));
            entry->setToolTip(OutputSummary(preset.recipe));
            // The entry keeps a copy of its own, since m_presets can move its elements or be
            // replaced while the menu still holds the entry.
            const OutputRecipe recipe = preset.recipe;
            connect(entry, &QAction::triggered, this, [this, recipe] { addRecipe(recipe); });
        }
    };
    addEntries(ShippedPresets());
    if (!m_presets.empty()) {
        m_presetMenu->addSeparator();
        addEntries(m_presets);
    }
}

int OutputsPart::selectedOutput() const {
    const int row = m_list->currentRow();
    // Row 1 gives index 0. Row 0 and no selection (-1) both give -1, which callers take as nothing
    // to edit, remove or save.
    return row >= 1 && row - 1 < static_cast<int>(m_more.size()) ? row - 1 : -1;
}

bool OutputsPart::mayAdd() const {
    // The first output counts towards kMaxOutputs too, hence the 1 added to m_more.
    return m_more.size() + 1 < kMaxOutputs;
}

void OutputsPart::showButtonStates() {
    const bool further = selectedOutput() >= 0;
    m_add->setEnabled(mayAdd());
    m_preset->setEnabled(mayAdd());
    m_edit->setEnabled(further);
    m_remove->setEnabled(further);
    m_savePreset->setEnabled(further);
}

void OutputsPart::addOutput() {
    if (!mayAdd()) {
        return;
    }
    // A new output starts as the main window's, under a name of its own.
    OutputRecipe recipe = m_first;
    // The first output counts as number 1, so with no further ones yet the new label is "2".
    recipe.picture.label = std::to_string(m_more.size() + 2);
    recipe.picture.name = "{name}-{output}";
    OutputEditor editor(window());
    editor.setRecipe(recipe);
    editor.setExampleFile(m_exampleFile);
    // The recipe joins m_more only on OK; a cancelled editor leaves the list untouched.
    if (editor.exec() == QDialog::Accepted) {
        addRecipe(editor.recipe());
    }
}

void OutputsPart::addRecipe(const OutputRecipe& recipe) {
    // Preset menu entries call this directly, so the limit is checked here as well as in
    // addOutput.
    if (!mayAdd()) {
        return;
    }
    m_more.push_back(recipe);
    // After the append, the size of m_more is also the row number of the new output: the first one
    // added is row 1.
    showRows(static_cast<int>(m_more.size()));
}

void OutputsPart::editOutput() {
    const int index = selectedOutput();
    if (index < 0) {
        return;
    }
    OutputEditor editor(window());
    editor.setRecipe(m_more[static_cast<size_t>(index)]);
    editor.setExampleFile(m_exampleFile);
    if (editor.exec() == QDialog::Accepted) {
        m_more[static_cast<size_t>(index)] = editor.recipe();
        // Back from the index in m_more to its row, so the edited output stays selected.
        showRows(index + 1);
    }
}

void OutputsPart::removeOutput() {
    const int index = selectedOutput();
    if (index < 0) {
        return;
    }
    m_more.erase(m_more.begin() + index);
    showRows(index);  // the row above: the first output at worst
}

void OutputsPart::saveAsPreset() {
    const int index = selectedOutput();
    if (index < 0) {
        return;
    }
    const OutputRecipe& recipe = m_more[static_cast<size_t>(index)];
    bool ok = false;
    const QString typed =
        QInputDialog::getText(window(), QCoreApplication::translate("Window", "Save as Preset"),
                              QCoreApplication::translate("Window", "Preset name:"),
                              QLineEdit::Normal, QString::fromStdString(recipe.picture.label), &ok);
    // Cancel ends quietly, whereas OK with an unusable name brings the message below.
    if (!ok) {
        return;
    }
    const std::string title = PresetTitle(typed);
    if (title.empty()) {
        ShowMessageBox(window(),
                       QCoreApplication::translate(
                           "Window", "A preset needs a name of one line, at most 200 bytes."),
                       QMessageBox::Warning);
        return;
    }
    // The same name again replaces the user's own preset.
    for (OutputPreset& preset : m_presets) {
        // Only the user's own presets are compared, so a title equal to a shipped one adds a
        // separate entry. The match is exact, including upper and lower case.
        if (preset.name == title) {
            preset.recipe = recipe;
            fillPresetMenu();
            return;
        }
    }
    // Checked after the search for the same name, so replacing a preset still works when the list
    // is full.
    if (m_presets.size() >= kMaxOwnPresets) {
        ShowMessageBox(
            window(),
            QCoreApplication::translate("Window", "There are already %1 presets of your own.")
                .arg(kMaxOwnPresets),
            QMessageBox::Warning);
        return;
    }
    m_presets.push_back({title, recipe});
    // The menu holds copies of the recipes, so it must be rebuilt before the new preset can be
    // chosen.
    fillPresetMenu();
}

}  // namespace scalindo::ui
