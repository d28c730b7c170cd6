// The file list of the main dialog: adding files by dialog and by drop, Remove and Clear,
// the button states and the preview rule.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileIconProvider>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPushButton>
#include <QRadioButton>

#include "resources/Strings.h"
#include "ui/CDlgLoadFiles.h"
#include "ui/CDlgMain.h"
#include "ui/CWndImgPreview.h"
#include "ui/CWndListCtrl.h"
#include "ui/FileFilters.h"
#include "ui/FileListModel.h"

namespace scalindo::ui {
namespace {

// The small icon of a file type: the theme's icon of its MIME type, or the generic file
// icon. Made on the UI thread, since QIcon is not thread-safe.
QIcon IconForType(const std::string& mimeType) {
    static QFileIconProvider provider;
    if (!mimeType.empty()) {
        QMimeType type = QMimeDatabase().mimeTypeForName(QString::fromStdString(mimeType));
        if (type.isValid()) {
            QIcon icon =
                QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
            if (!icon.isNull()) {
                return icon;
            }
        }
    }
    return provider.icon(QFileIconProvider::File);
}

}  // namespace

void CDlgMain::connectCommands() {
    connect(m_btnAddFiles, &QPushButton::clicked, this, &CDlgMain::OnAddFiles);
    connect(m_btnRemove, &QPushButton::clicked, this, &CDlgMain::OnRemove);
    connect(m_btnClear, &QPushButton::clicked, this, &CDlgMain::OnClear);
    connect(m_chkPreview, &QCheckBox::clicked, this, &CDlgMain::OnPreviewCheck);
    connect(m_btnBrowse, &QPushButton::clicked, this, &CDlgMain::OnBrowse);
    connect(m_chkOutputPath, &QCheckBox::toggled, this, &CDlgMain::OnOutputPathCheck);
    connect(m_chkOutputFormat, &QCheckBox::toggled, this, &CDlgMain::OnOutputFormatCheck);
    connect(m_chkResize, &QCheckBox::toggled, this, &CDlgMain::OnResizeCheck);
    connect(m_resizeModes, &QButtonGroup::buttonClicked, this, [this] {
        m_keptResizeMode.reset();  // the user chose a mode: it is stored from now on
        OnResizeMode();
    });
    connect(m_btnConvert, &QPushButton::clicked, this, &CDlgMain::OnConvert);
    connect(m_btnSaveSetting, &QPushButton::clicked, this, &CDlgMain::OnSaveSetting);
    connect(m_btnLoadSetting, &QPushButton::clicked, this, &CDlgMain::OnLoadSetting);
    connect(m_btnAbout, &QPushButton::clicked, this, &CDlgMain::OnAbout);
    connect(m_listFiles->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        OnItemChanged();
        updateButtonStates();
    });
}

void CDlgMain::OnAddFiles() {
    std::vector<std::string> paths;
    if (PromptFileNames(this, paths, IDS_OPEN, FileDialogKind::OpenMany,
                        LoadStringText(IDS_IMAGE_FILTER))) {
        AddFilesToList(paths);
    }
}

void CDlgMain::OnFilesDropped(const QMimeData& data) {
    AddFilesToList(DroppedCandidates(data.urls()));
}

namespace {

// The files are only read: the source is told they were copied, never moved, whatever it
// proposed, so that it never deletes them.
void AcceptAsCopy(QDropEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

}  // namespace

void CDlgMain::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        AcceptAsCopy(event);
    }
}

void CDlgMain::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) {
        AcceptAsCopy(event);
    }
}

void CDlgMain::dropEvent(QDropEvent* event) {
    std::vector<std::string> candidates = DroppedCandidates(event->mimeData()->urls());
    AcceptAsCopy(event);
    // The loading dialog runs once the drop has finished, so the source is not kept waiting.
    QMetaObject::invokeMethod(
        this, [this, candidates] { AddFilesToList(candidates); }, Qt::QueuedConnection);
}

void CDlgMain::AddFilesToList(const std::vector<std::string>& candidates) {
    if (candidates.empty()) {
        return;
    }
    const size_t before = m_files.size();
    {
        CDlgLoadFiles loader(this);
        loader.SetInput(&candidates, &m_files);
        loader.exec();
    }
    registerIcons(before);
    if (m_files.size() > before) {
        m_model->setItemCount(static_cast<int>(m_files.size()));
    }
    updateButtonStates();
}

void CDlgMain::registerIcons(size_t first) {
    for (size_t i = first; i < m_files.size(); ++i) {
        QIcon icon = IconForType(m_files[i].szMimeType);
        if (icon.isNull()) {
            m_files[i].nImage = -1;
            continue;
        }
        m_imageList.push_back(icon);
        m_files[i].nImage = static_cast<int32_t>(m_imageList.size() - 1);
    }
}

void CDlgMain::OnRemove() {
    const std::vector<int> rows = m_listFiles->selectedRows();
    if (rows.empty()) {
        return;
    }
    // Each removal moves the later entries down by one.
    for (size_t k = 0; k < rows.size(); ++k) {
        m_files.erase(m_files.begin() + (rows[k] - static_cast<int>(k)));
    }
    m_model->setItemCount(static_cast<int>(m_files.size()));
    OnItemChanged();
    updateButtonStates();
}

void CDlgMain::OnClear() {
    std::vector<FileEntry>().swap(m_files);
    m_model->setItemCount(0);
    OnItemChanged();
    updateButtonStates();
}

void CDlgMain::OnPreviewCheck() {
    m_listFiles->viewport()->update();
    OnItemChanged();
}

void CDlgMain::OnItemChanged() {
    const std::vector<int> rows = m_listFiles->selectedRows();
    if (!m_chkPreview->isChecked() || rows.empty()) {
        m_preview->ClearPicture();
        return;
    }
    if (rows.size() == 1 && static_cast<size_t>(rows[0]) < m_files.size()) {
        m_preview->ShowFile(m_files[static_cast<size_t>(rows[0])].szPath);
    }
    // Two or more rows: the pane keeps what it shows.
}

void CDlgMain::updateButtonStates() {
    m_btnRemove->setEnabled(!m_listFiles->selectedRows().empty());
    m_btnClear->setEnabled(!m_files.empty());
}

}  // namespace scalindo::ui
