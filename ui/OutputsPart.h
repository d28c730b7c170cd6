// The "Outputs" part of the Options dialog: the outputs each file makes, the first being the
// main window's own settings (shown, never edited or removed here), with Add, Edit, Remove,
// the presets to add (the shipped ones, then the user's own) and "Save as preset...".
#pragma once

#include <QGroupBox>
#include <string>
#include <vector>

#include "engine/record/OutputPresets.h"

class QListWidget;
class QMenu;
class QPushButton;

namespace scalindo::ui {

class OutputsPart : public QGroupBox {
    Q_OBJECT

public:
    explicit OutputsPart(QWidget* parent);

    void setOutputs(const OutputRecipe& first, const std::vector<OutputRecipe>& more,
                    const std::vector<OutputPreset>& presets);
    // The first row again, after the options it shows changed.
    void setFirstOutput(const OutputRecipe& first);
    // The file whose name the editor's example shows.
    void setExampleFile(const std::string& path) { m_exampleFile = path; }

    const std::vector<OutputRecipe>& moreOutputs() const { return m_more; }
    const std::vector<OutputPreset>& presets() const { return m_presets; }

    QListWidget* outputList() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* presetButton() const { return m_preset; }
    QPushButton* savePresetButton() const { return m_savePreset; }
    QMenu* presetMenu() const { return m_presetMenu; }

    void addOutput();
    void editOutput();
    void removeOutput();
    // Appends `recipe` as the last output and selects it.
    void addRecipe(const OutputRecipe& recipe);
    void saveAsPreset();

private:
    void showRows(int selected);
    void fillPresetMenu();
    void showButtonStates();
    // The selected further output's index in m_more; -1 for none or the first row.
    int selectedOutput() const;
    bool mayAdd() const;

    QListWidget* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_preset = nullptr;
    QPushButton* m_savePreset = nullptr;
    QMenu* m_presetMenu = nullptr;
    OutputRecipe m_first;
    std::vector<OutputRecipe> m_more;
    std::vector<OutputPreset> m_presets;
    std::string m_exampleFile;
};

}  // namespace scalindo::ui
