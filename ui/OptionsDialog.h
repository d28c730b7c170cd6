// "Options": the picture options the record has no place for (quality, metadata, background,
// colours) and what to do when an output's name is taken. The window hands it the current
// options and takes them back on OK; Cancel changes nothing.
#pragma once

#include <QColor>
#include <QDialog>

#include "engine/record/StoredOptions.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace scalindo::ui {

class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit OptionsDialog(QWidget* parent = nullptr);

    // `rule` is the rule in force (the window's "Ask before overwrite" decides Ask).
    void setOptions(const StoredOptions& options, ExistsRule rule);
    // The options as the controls show them, lines of a later version kept; their rule is
    // existsRule().
    StoredOptions options() const;
    ExistsRule existsRule() const;

    QSpinBox* qualityBox() const { return m_quality; }
    QCheckBox* stripBox() const { return m_strip; }
    QPushButton* backgroundButton() const { return m_background; }
    QCheckBox* srgbBox() const { return m_srgb; }
    QComboBox* existsBox() const { return m_exists; }

private:
    void buildControls();
    void fitQualityField();
    void chooseBackground();
    void showBackground();

    QSpinBox* m_quality = nullptr;
    QCheckBox* m_strip = nullptr;
    QPushButton* m_background = nullptr;
    QCheckBox* m_srgb = nullptr;
    QComboBox* m_exists = nullptr;
    StoredOptions m_options;   // what was handed in; the controls change a copy
    QString m_backgroundText;  // as stored ("white", "#336699", any colour name)
};

}  // namespace scalindo::ui
