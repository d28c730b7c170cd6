// "Options": the picture options the record has no place for (quality, metadata, background,
// colours), what to do when an output's name is taken, and the outputs each file makes (the
// first is the main window's). The window hands it the current options and takes them back
// on OK; Cancel changes nothing.
#pragma once

#include <QColor>
#include <QDialog>
#include <string>

#include "engine/record/StoredOptions.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace scalindo::ui {

class OutputsPart;

class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit OptionsDialog(QWidget* parent = nullptr);

    // `rule` is the rule in force (the window's "Ask before overwrite" decides Ask).
    void setOptions(const StoredOptions& options, ExistsRule rule);
    // The main window's format and size: with this dialog's picture options, the first output.
    void setFirstShape(const OutputShape& shape);
    // The first listed file, for the example names of the output editor.
    void setExampleFile(const std::string& path);
    // The options as the controls show them, lines of a later version kept; their rule is
    // existsRule().
    StoredOptions options() const;
    ExistsRule existsRule() const;

    QSpinBox* qualityBox() const { return m_quality; }
    QCheckBox* stripBox() const { return m_strip; }
    QPushButton* backgroundButton() const { return m_background; }
    QCheckBox* srgbBox() const { return m_srgb; }
    QComboBox* existsBox() const { return m_exists; }
    OutputsPart* outputsPart() const { return m_outputs; }

private:
    void buildControls();
    void fitQualityField();
    void chooseBackground();
    void showBackground();
    void showFirstOutput();

    QSpinBox* m_quality = nullptr;
    QCheckBox* m_strip = nullptr;
    QPushButton* m_background = nullptr;
    QCheckBox* m_srgb = nullptr;
    QComboBox* m_exists = nullptr;
    OutputsPart* m_outputs = nullptr;
    OutputShape m_firstShape;
    StoredOptions m_options;   // what was handed in; the controls change a copy
    QString m_backgroundText;  // as stored ("white", "#336699", any colour name)
};

}  // namespace scalindo::ui
