// The program's only top-level window: the four steps of a conversion over the background
// picture, the file list with its entries, the preview pane, the two resize panels and a
// control for every option of the current record. It loads the stored records as the last
// step of its set-up and writes them on every close request.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <optional>
#include <string>
#include <vector>

#include "engine/ProjectConfig.h"
#include "filelist/FileEntry.h"
#include "settings/ProfileStore.h"
#include "settings/ProjectConfigList.h"
#include "ui/ExchangeDirection.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QMimeData;
class QPushButton;
class QRadioButton;

namespace scalindo::ui {

class CDlgResizePercent;
class CDlgResizePixels;
class CWndImgPreview;
class CWndListCtrl;
class CXHeaderCtrl;
class FileListModel;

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
    const std::vector<FileEntry>& files() const { return m_files; }

    // Controls the commands of other dialogs move the focus to or read.
    QPushButton* addFilesButton() const { return m_btnAddFiles; }
    QComboBox* outputFolderBox() const { return m_cboOutputPath; }
    QComboBox* formatBox() const { return m_cboFormat; }
    CDlgResizePixels* pixelPanel() const { return m_dlgPixels; }
    CDlgResizePercent* percentPanel() const { return m_dlgPercent; }
    CWndListCtrl* fileList() const { return m_listFiles; }
    CWndImgPreview* previewPane() const { return m_preview; }

public slots:
    // Commands whose dialogs live elsewhere (CDlgMainCommands.cpp).
    virtual void OnConvert();
    virtual void OnSaveSetting();
    virtual void OnLoadSetting();
    virtual void OnAbout();

    void OnAddFiles();
    void OnFilesDropped(const QMimeData& data);
    void OnRemove();
    void OnClear();
    void OnBrowse();
    // The preview rule, run on every change of the list's rows or selection.
    void OnItemChanged();
    void OnPreviewCheck();

    // Visibility rules: they read the controls and never write the record.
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

private:
    void createControls();
    void setUpFormats();
    void setUpFileList();
    void setUpPanels();
    void connectCommands();
    // Remove is enabled exactly when a row is selected, Clear when the list has entries.
    void updateButtonStates();
    void registerIcons(size_t first);
    void setResizeMode(int32_t mode);

    ProfileStore& m_profile;
    ProjectConfigList m_configs;

    QIcon m_hIcon;
    CWndListCtrl* m_listFiles = nullptr;
    CXHeaderCtrl* m_header = nullptr;
    FileListModel* m_model = nullptr;
    std::vector<QIcon> m_imageList;       // icons of the rows; only grows
    std::vector<OutputFormat> m_formats;  // index-parallel to the items of 1009
    CWndImgPreview* m_preview = nullptr;
    QPushButton* m_btnAddFiles = nullptr;
    QPushButton* m_btnRemove = nullptr;
    QPushButton* m_btnClear = nullptr;
    QCheckBox* m_chkPreview = nullptr;
    QComboBox* m_cboFormat = nullptr;
    QComboBox* m_cboOutputPath = nullptr;
    QCheckBox* m_chkOutputFormat = nullptr;
    QCheckBox* m_chkOutputPath = nullptr;
    QLabel* m_lblSourceFolder = nullptr;
    QLabel* m_lblSourceFormat = nullptr;
    QPushButton* m_btnBrowse = nullptr;
    QCheckBox* m_chkKeepTime = nullptr;
    QCheckBox* m_chkAskOverwrite = nullptr;
    QPushButton* m_btnConvert = nullptr;
    QPushButton* m_btnSaveSetting = nullptr;
    QPushButton* m_btnLoadSetting = nullptr;
    QCheckBox* m_chkResize = nullptr;
    QRadioButton* m_rdoPixels = nullptr;
    QRadioButton* m_rdoPercent = nullptr;
    QButtonGroup* m_resizeModes = nullptr;
    QPushButton* m_btnAbout = nullptr;
    CDlgResizePixels* m_dlgPixels = nullptr;
    CDlgResizePercent* m_dlgPercent = nullptr;
    std::vector<FileEntry> m_files;  // the rows of the list, in order
    QPixmap m_bmpBackground;

    // A loaded record whose resize mode names no choice keeps it until the user picks one;
    // meanwhile neither mode button is ticked.
    std::optional<int32_t> m_keptResizeMode;
};

}  // namespace scalindo::ui
