// Steps two and three of the main window: the output format and folder with the folder
// history, "Keep original date/time attributes", "Ask before overwrite", and the resize rule
// with its two panels. It places its controls in the window it is given, copies them to and
// from a record and keeps their visibility rules.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/record/OutputRecipe.h"
#include "engine/record/ProjectConfig.h"
#include "ui/ExchangeDirection.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace scalindo::ui {

class CDlgResizePercent;
class CDlgResizePixels;

class OptionsForm : public QObject {
    Q_OBJECT
public:
    // Places the controls in `window`, which owns them and the folder dialog.
    explicit OptionsForm(QWidget* window);

    // ToRecord: every option from the controls into `config`; ToControls: from `config` into
    // the controls, then the visibility rules. False only when the output folder text does not
    // fit the record (the user has been told; the record is unchanged).
    bool ExchangeConfig(ExchangeDirection direction, ProjectConfig& config);

    // The format and size the controls show, as an output's shape; `config` gives what they
    // do not show. Reads the controls only: never refuses, never tells the user anything.
    OutputShape ShownShape(const ProjectConfig& config) const;

    // Puts `folder` at the top of the output-folder list, drops every other entry equal to
    // it (exactly: Linux folder names are case-sensitive) and selects it.
    void AddOutputFolder(const QString& folder);
    void OnBrowse();

    // Visibility rules: they read the controls and never write the record.
    void OnOutputFormatCheck();
    void OnOutputPathCheck();
    void OnResizeCheck();
    void OnResizeMode();

    QComboBox* formatBox() const { return m_cboFormat; }
    QComboBox* outputFolderBox() const { return m_cboOutputPath; }
    CDlgResizePixels* pixelPanel() const { return m_dlgPixels; }
    CDlgResizePercent* percentPanel() const { return m_dlgPercent; }
    // The window's tab order runs through these.
    QPushButton* browseButton() const { return m_btnBrowse; }
    QCheckBox* outputFormatCheck() const { return m_chkOutputFormat; }
    QCheckBox* outputPathCheck() const { return m_chkOutputPath; }
    QCheckBox* keepTimeCheck() const { return m_chkKeepTime; }
    QCheckBox* askOverwriteCheck() const { return m_chkAskOverwrite; }
    QCheckBox* resizeCheck() const { return m_chkResize; }
    QRadioButton* pixelsRadio() const { return m_rdoPixels; }
    QLabel* sourceFormatNote() const { return m_lblSourceFormat; }
    QLabel* sourceFolderNote() const { return m_lblSourceFolder; }
    QRadioButton* percentRadio() const { return m_rdoPercent; }

private:
    void createControls();
    void setUpFormats();
    void setUpPanels();
    void connectControls();
    void setResizeMode(int32_t mode);

    QWidget* m_window;
    std::vector<OutputFormat> m_formats;  // index-parallel to the items of the format box
    QComboBox* m_cboFormat = nullptr;
    QComboBox* m_cboOutputPath = nullptr;
    QCheckBox* m_chkOutputFormat = nullptr;
    QCheckBox* m_chkOutputPath = nullptr;
    QLabel* m_lblSourceFolder = nullptr;
    QLabel* m_lblSourceFormat = nullptr;
    QPushButton* m_btnBrowse = nullptr;
    QCheckBox* m_chkKeepTime = nullptr;
    QCheckBox* m_chkAskOverwrite = nullptr;
    QCheckBox* m_chkResize = nullptr;
    QRadioButton* m_rdoPixels = nullptr;
    QRadioButton* m_rdoPercent = nullptr;
    QButtonGroup* m_resizeModes = nullptr;
    CDlgResizePixels* m_dlgPixels = nullptr;
    CDlgResizePercent* m_dlgPercent = nullptr;

    // A loaded record whose resize mode names no choice keeps it until the user picks one;
    // meanwhile neither mode button is ticked.
    std::optional<int32_t> m_keptResizeMode;
};

}  // namespace scalindo::ui
