// "Options": the picture options the record has no place for (quality, metadata, background,
// colours) and what to do when an output's name is taken. The window hands it the current
// options and takes them back on OK; Cancel changes nothing.
#pragma once

#include <QColor>
#include <QDialog>

#include "engine/StoredOptions.h"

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

    QSpinBox* qualityBox() const { return quality_; }
    QCheckBox* stripBox() const { return strip_; }
    QPushButton* backgroundButton() const { return background_; }
    QCheckBox* srgbBox() const { return srgb_; }
    QComboBox* existsBox() const { return exists_; }

private:
    void buildControls();
    void chooseBackground();
    void showBackground();

    QSpinBox* quality_ = nullptr;
    QCheckBox* strip_ = nullptr;
    QPushButton* background_ = nullptr;
    QCheckBox* srgb_ = nullptr;
    QComboBox* exists_ = nullptr;
    StoredOptions options_;   // what was handed in; the controls change a copy
    QString backgroundText_;  // as stored ("white", "#336699", any colour name)
};

}  // namespace scalindo::ui
