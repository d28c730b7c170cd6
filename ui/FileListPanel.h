// The first step of the main window: the file list with its entries, "Add Files...", "Remove",
// "Clear", the "Preview" check box and the preview pane. It places its controls in the window
// it is given, loads files under the loading dialog and runs the preview rule.
#pragma once

#include <QIcon>
#include <QObject>
#include <string>
#include <vector>

#include "engine/record/ProjectConfig.h"
#include "filelist/FileEntry.h"
#include "ui/ExchangeDirection.h"

class QCheckBox;
class QPushButton;
class QWidget;

namespace scalindo::ui {

class CWndImgPreview;
class CWndListCtrl;
class CXHeaderCtrl;
class FileListModel;

class FileListPanel : public QObject {
    Q_OBJECT
public:
    // Places the controls in `window`, which owns them and runs the panel's dialogs.
    explicit FileListPanel(QWidget* window);
    ~FileListPanel() override;

    // ToRecord: the rows' paths and the "Preview" check into `record`; ToControls: the check
    // only (paths are never copied back into the list).
    void ExchangeConfig(ExchangeDirection direction, ProjectRecord& record);

    // Loads the candidates under the loading dialog and appends what it found to the list.
    // Files that are no pictures (`refused` ones and candidate files the loader could not
    // read) are named in one message.
    void AddFilesToList(const std::vector<std::string>& candidates,
                        std::vector<std::string> refused = {});

    void OnAddFiles();
    void OnRemove();
    void OnClear();
    void OnPreviewCheck();
    // The preview rule, run on every change of the list's rows or selection.
    void OnItemChanged();
    // A click on a column's title: sorted by it, ascending, or the other way when it is
    // already the sorted column. The selected files stay selected.
    void OnSortColumn(int column);

    const std::vector<FileEntry>& files() const { return m_files; }
    CWndListCtrl* fileList() const { return m_listFiles; }
    CWndImgPreview* previewPane() const { return m_preview; }
    QPushButton* addFilesButton() const { return m_btnAddFiles; }
    QPushButton* removeButton() const { return m_btnRemove; }
    QPushButton* clearButton() const { return m_btnClear; }
    QCheckBox* previewCheck() const { return m_chkPreview; }

private:
    void createControls();
    void connectControls();
    // Remove is enabled exactly when a row is selected, Clear when the list has entries.
    void updateButtonStates();
    void registerIcons(size_t first);

    QWidget* m_window;
    CWndListCtrl* m_listFiles = nullptr;
    CXHeaderCtrl* m_header = nullptr;
    FileListModel* m_model = nullptr;
    std::vector<QIcon> m_imageList;  // icons of the rows; only grows
    CWndImgPreview* m_preview = nullptr;
    QPushButton* m_btnAddFiles = nullptr;
    QPushButton* m_btnRemove = nullptr;
    QPushButton* m_btnClear = nullptr;
    QCheckBox* m_chkPreview = nullptr;
    std::vector<FileEntry> m_files;  // the rows of the list, in order
    int m_sortColumn = -1;           // none: the order the files came in
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

}  // namespace scalindo::ui
