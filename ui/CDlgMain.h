// The program's only top-level window: the four steps of a conversion over the background
// picture. The window itself is the shell: the artwork, files dropped anywhere on it, the
// commands of the last step (Convert, the settings files, About) and the stored records, which
// it loads as the last step of its set-up and writes on every close request. The file list
// with the preview (FileListPanel) and the options of steps two and three (OptionsForm) are
// parts of it; its operations on them forward to them.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <memory>
#include <string>
#include <vector>

#include "engine/record/ProjectConfig.h"
#include "filelist/FileEntry.h"
#include "settings/ProfileStore.h"
#include "settings/ProjectConfigList.h"
#include "ui/ExchangeDirection.h"

class QComboBox;
class QLabel;
class QMimeData;
class QPushButton;

namespace scalindo::ui {

class CDlgResizePercent;
class CDlgResizePixels;
class CWndImgPreview;
class CWndListCtrl;
class FileListPanel;
class GrowingLayout;
class OptionsForm;

class CDlgMain : public QDialog {
    Q_OBJECT
public:
    // `profile` holds the stored records; it must outlive the dialog.
    explicit CDlgMain(ProfileStore& profile, QWidget* parent = nullptr);
    ~CDlgMain() override;

    // ToRecord: every option from the controls into `record` (its input paths from the list
    // rows); ToControls: from `record` into the controls. False only when the output folder
    // text does not fit the record (the user has been told; the record is unchanged).
    bool ExchangeConfig(ExchangeDirection direction, ProjectRecord& record);

    // The stored records: loaded and shown at start-up, saved and dropped at close.
    virtual void LoadProfileConfig();
    virtual void SaveProfileConfig();

    // Puts `folder` at the top of the output-folder list, drops every other entry equal to
    // it (exactly: Linux folder names are case-sensitive) and selects it.
    void AddOutputFolder(const QString& folder);

    // Loads the candidates under the loading dialog and appends what it found to the list.
    void AddFilesToList(const std::vector<std::string>& candidates);

    // The stored records and the current one (null after close).
    ProjectConfigList& configs() { return m_configs; }
    ProjectRecord* currentRecord() { return m_configs.Current(); }
    const std::vector<FileEntry>& files() const;

    // The parts of the window.
    FileListPanel* fileListPanel() const { return m_fileListPanel; }
    OptionsForm* optionsForm() const { return m_options; }

    // Controls the commands of other dialogs move the focus to or read.
    QPushButton* addFilesButton() const;
    QComboBox* outputFolderBox() const;
    QComboBox* formatBox() const;
    CDlgResizePixels* pixelPanel() const;
    CDlgResizePercent* percentPanel() const;
    CWndListCtrl* fileList() const;
    CWndImgPreview* previewPane() const;
    // "Outputs per file: 2" beside Convert; empty and hidden for the first output alone.
    QLabel* outputCountLabel() const { return m_lblOutputCount; }

public slots:
    // The commands of the last step.
    virtual void OnConvert();
    virtual void OnSaveSetting();
    virtual void OnLoadSetting();
    virtual void OnAbout();
    // "Options...": the options stored after the record, and the rule for taken names.
    virtual void OnOptions();

    void OnFilesDropped(const QMimeData& data);

    // Forwards to the file-list panel.
    void OnAddFiles();
    void OnRemove();
    void OnClear();
    void OnItemChanged();
    void OnPreviewCheck();

    // Forwards to the options form.
    void OnBrowse();
    void OnOutputFormatCheck();
    void OnOutputPathCheck();
    void OnResizeCheck();
    void OnResizeMode();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createButtons();
    void setUpTabOrder();
    void connectCommands();
    void setUpGrowth();
    void showOutputCount();

    ProfileStore& m_profile;
    ProjectConfigList m_configs;

    QIcon m_hIcon;
    QPixmap m_bmpBackground;
    FileListPanel* m_fileListPanel = nullptr;
    OptionsForm* m_options = nullptr;
    QPushButton* m_btnConvert = nullptr;
    QPushButton* m_btnSaveSetting = nullptr;
    QPushButton* m_btnLoadSetting = nullptr;
    QPushButton* m_btnOptions = nullptr;
    QPushButton* m_btnAbout = nullptr;
    QLabel* m_lblOutputCount = nullptr;
    std::unique_ptr<GrowingLayout> m_growth;  // where the controls go in a larger window
};

}  // namespace scalindo::ui
