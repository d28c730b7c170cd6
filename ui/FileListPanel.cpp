#include "ui/FileListPanel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QPushButton>

#include "resources/Strings.h"
#include "ui/CDlgLoadFiles.h"
#include "ui/CWndImgPreview.h"
#include "ui/CWndListCtrl.h"
#include "ui/CXHeaderCtrl.h"
#include "ui/DialogLook.h"
#include "ui/FileFilters.h"
#include "ui/FileListModel.h"
#include "ui/PlaceControls.h"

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

FileListPanel::FileListPanel(QWidget* window) : QObject(window), m_window(window) {
    createControls();
    m_model = new FileListModel(m_files, m_imageList, this);
    m_header = new CXHeaderCtrl(m_listFiles);
    m_listFiles->attach(m_model, m_header);
    connectControls();
    updateButtonStates();
}

FileListPanel::~FileListPanel() {
    // The view and its model read m_files and m_imageList, which go first; the selection must
    // not run the preview rule on the way.
    disconnect(m_listFiles->selectionModel(), nullptr, this, nullptr);
    delete m_listFiles;
    delete m_model;
}

void FileListPanel::createControls() {
    m_listFiles =
        Place(m_window, new CWndListCtrl, ControlId::FileList, DialogUnits(33, 32, 439, 114));
    m_btnAddFiles = MakeButton(m_window, QT_TRANSLATE_NOOP("Window", "Add Files..."),
                               ControlId::AddFiles, DialogUnits(479, 32, 68, 14));
    m_btnRemove = MakeButton(m_window, QT_TRANSLATE_NOOP("Window", "Remove"), ControlId::Remove,
                             DialogUnits(479, 49, 68, 14));
    m_chkPreview = MakeCheck(m_window, QT_TRANSLATE_NOOP("Window", "Preview"),
                             ControlId::PreviewCheck, DialogUnits(479, 88, 41, 10));
    m_preview =
        Place(m_window, new CWndImgPreview, ControlId::PreviewPane, DialogUnits(479, 99, 68, 47));
    m_btnClear = MakeButton(m_window, QT_TRANSLATE_NOOP("Window", "Clear"), ControlId::Clear,
                            DialogUnits(480, 66, 68, 14));
}

void FileListPanel::connectControls() {
    connect(m_btnAddFiles, &QPushButton::clicked, this, &FileListPanel::OnAddFiles);
    connect(m_btnRemove, &QPushButton::clicked, this, &FileListPanel::OnRemove);
    connect(m_btnClear, &QPushButton::clicked, this, &FileListPanel::OnClear);
    connect(m_chkPreview, &QCheckBox::clicked, this, &FileListPanel::OnPreviewCheck);
    connect(m_listFiles->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        OnItemChanged();
        updateButtonStates();
    });
}

void FileListPanel::ExchangeConfig(ExchangeDirection direction, ProjectRecord& record) {
    if (direction == ExchangeDirection::ToRecord) {
        record.files.clear();
        for (const FileEntry& entry : m_files) {
            record.files.push_back(entry.szPath);
        }
        record.config.bPreview = m_chkPreview->isChecked() ? 1 : 0;
        return;
    }
    m_chkPreview->setChecked(record.config.bPreview != 0);
}

void FileListPanel::OnAddFiles() {
    std::vector<std::string> paths;
    if (PromptFileNames(m_window, paths, IDS_OPEN, FileDialogKind::OpenMany,
                        LoadStringText(IDS_IMAGE_FILTER))) {
        AddFilesToList(paths);
    }
}

void FileListPanel::AddFilesToList(const std::vector<std::string>& candidates) {
    if (candidates.empty()) {
        return;
    }
    const size_t before = m_files.size();
    {
        CDlgLoadFiles loader(m_window);
        loader.SetInput(&candidates, &m_files);
        loader.exec();
    }
    registerIcons(before);
    if (m_files.size() > before) {
        m_model->setItemCount(static_cast<int>(m_files.size()));
    }
    updateButtonStates();
}

void FileListPanel::registerIcons(size_t first) {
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

void FileListPanel::OnRemove() {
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

void FileListPanel::OnClear() {
    std::vector<FileEntry>().swap(m_files);
    m_model->setItemCount(0);
    OnItemChanged();
    updateButtonStates();
}

void FileListPanel::OnPreviewCheck() {
    m_listFiles->viewport()->update();
    OnItemChanged();
}

void FileListPanel::OnItemChanged() {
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

void FileListPanel::updateButtonStates() {
    m_btnRemove->setEnabled(!m_listFiles->selectedRows().empty());
    m_btnClear->setEnabled(!m_files.empty());
}

}  // namespace scalindo::ui
