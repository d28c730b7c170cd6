/*
 * Owns the list's entries and keeps the view, the buttons and the preview in step with them. A
 * handler changes m_files first, then gives the model the new count, and then refreshes what
 * depends on rows or selection. The view knows its selection by row number only, so removing and
 * sorting have to drop or rebuild it. New files come in through AddFilesToList, which runs the
 * loader, reports what was left out and gives the new entries their icons before their rows
 * appear.
 */
#include "ui/FileListPanel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QItemSelection>
#include <QMimeDatabase>
#include <QPushButton>
#include <set>

#include "platform/FileSystem.h"
#include "resources/Strings.h"
#include "ui/Accessibility.h"
#include "ui/AppMessageBox.h"
#include "ui/CDlgLoadFiles.h"
#include "ui/CWndImgPreview.h"
#include "ui/CWndListCtrl.h"
#include "ui/CXHeaderCtrl.h"
#include "ui/DialogLook.h"
#include "ui/FileFilters.h"
#include "ui/FileListModel.h"
#include "ui/FileListSort.h"
#include "ui/PlaceControls.h"
#include "ui/StringTableText.h"

namespace scalindo::ui {
namespace {

// The small icon of a file type: the theme's icon of its MIME type, or the generic file
// icon. Made on the UI thread, since QIcon is not thread-safe.
QIcon IconForType(const std::string& mimeType) {
    static QFileIconProvider provider;
    if (!mimeType.empty()) {
        QMimeType type = QMimeDatabase().mimeTypeForName(QString::fromStdString(mimeType));
        if (type.isValid()) {
            // Tries the theme's icon for the exact type, then its icon for the wider family (for a
            // PNG, the generic image icon); if both are missing, the code falls through to the
            // plain file icon.
            QIcon icon =
                QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
            if (!icon.isNull()) {
                return icon;
            }
        }
    }
    return provider.icon(QFileIconProvider::File);
}

// Names the files that were not added, in one message; nothing when there are none.
void ShowRefused(QWidget* window, const std::vector<std::string>& refused) {
    if (refused.empty()) {
        return;
    }
    constexpr size_t kNamed = 20;  // a message box taller than the screen helps nobody
    QStringList lines{ShownText(IDS_NOT_PICTURES)};
    for (size_t i = 0; i < refused.size() && i < kNamed; ++i) {
        lines << FromLocalPath(refused[i]);
    }
    // Of 25 files, 20 are named and the dots stand for the other 5; exactly 20 files need no dots.
    if (refused.size() > kNamed) {
        lines << QStringLiteral("...");
    }
    ShowMessageBox(window, lines.join(QLatin1Char('\n')), QMessageBox::Information);
}

}  // namespace

// The order of the steps matters: the header is built on the list, and connectControls needs the
// list's selection model, which a Qt view has only once it has been given a model. The button
// states come last, as they read the selection.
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
    // A deleted child leaves its parent's list of children, so neither the window nor this object
    // deletes these two again.
    delete m_listFiles;
    delete m_model;
}

void FileListPanel::createControls() {
    m_listFiles =
        Place(m_window, new CWndListCtrl, ControlId::FileList, DialogUnits(33, 32, 439, 114));
    m_btnAddFiles = MakeButton(m_window, QT_TRANSLATE_NOOP("Window", "&Add Files..."),
                               ControlId::AddFiles, DialogUnits(479, 32, 68, 14));
    m_btnRemove = MakeButton(m_window, QT_TRANSLATE_NOOP("Window", "&Remove"), ControlId::Remove,
                             DialogUnits(479, 49, 68, 14));
    m_chkPreview = MakeCheck(m_window, QT_TRANSLATE_NOOP("Window", "&Preview"),
                             ControlId::PreviewCheck, DialogUnits(479, 88, 41, 10));
    m_preview =
        Place(m_window, new CWndImgPreview, ControlId::PreviewPane, DialogUnits(479, 99, 68, 47));
    m_btnClear = MakeButton(m_window, QT_TRANSLATE_NOOP("Window", "C&lear"), ControlId::Clear,
                            DialogUnits(480, 66, 68, 14));
    Describe(m_listFiles, IDS_TIP_FILE_LIST, IDS_NAME_FILE_LIST);
    Describe(m_btnAddFiles, IDS_TIP_ADD_FILES);
    Describe(m_btnRemove, IDS_TIP_REMOVE);
    Describe(m_btnClear, IDS_TIP_CLEAR);
    Describe(m_chkPreview, IDS_TIP_PREVIEW_CHECK);
    Describe(m_preview, IDS_TIP_PREVIEW, IDS_NAME_PREVIEW);
}

void FileListPanel::connectControls() {
    connect(m_btnAddFiles, &QPushButton::clicked, this, &FileListPanel::OnAddFiles);
    connect(m_btnRemove, &QPushButton::clicked, this, &FileListPanel::OnRemove);
    connect(m_btnClear, &QPushButton::clicked, this, &FileListPanel::OnClear);
    connect(m_listFiles, &CWndListCtrl::removeRequested, this, &FileListPanel::OnRemove);
    connect(m_header, &QHeaderView::sectionClicked, this, &FileListPanel::OnSortColumn);
    connect(m_chkPreview, &QCheckBox::clicked, this, &FileListPanel::OnPreviewCheck);
    // Changes of the selection made by code arrive here too, not only those made by the user. Both
    // calls read the selection afresh instead of using the signal's arguments.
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
    // setChecked does not emit clicked, so OnPreviewCheck does not run; a caller that wants the
    // pane to follow at once has to call OnItemChanged.
    m_chkPreview->setChecked(record.config.bPreview != 0);
}

void FileListPanel::OnAddFiles() {
    std::vector<std::string> paths;
    if (PromptFileNames(m_window, paths, IDS_OPEN, FileDialogKind::OpenMany,
                        LoadStringText(IDS_IMAGE_FILTER))) {
        // The paths go on without the drop test; a chosen file that is no picture comes to light
        // when it is missing from the list after loading.
        AddFilesToList(paths);
    }
}

// Without candidates the loader is not opened and only the refused files are named. `refused` is
// taken by value because files the loader leaves out are added to it.
void FileListPanel::AddFilesToList(const std::vector<std::string>& candidates,
                                   std::vector<std::string> refused) {
    if (candidates.empty()) {
        ShowRefused(m_window, refused);
        return;
    }
    // Entries from this index on are the new ones: they still need icons, and their number tells
    // whether the model must grow.
    const size_t before = m_files.size();
    bool cancelled = false;
    {
        // The inner scope ends the loader before the message about refused files opens. The loader
        // works through pointers to both vectors, so they must stay in place while it runs.
        CDlgLoadFiles loader(m_window);
        loader.SetInput(&candidates, &m_files);
        loader.exec();
        cancelled = loader.cancelled();
    }
    if (!cancelled) {
        // A candidate counts as refused if it is not listed now, still exists and is no folder; a
        // folder is never refused, since its pictures are listed in its place. A file that was
        // listed before is found in the set and not reported. After a cancel the test is left out,
        // because a missing file may simply not have been reached.
        const std::vector<std::string> paths = PathsOf(m_files);
        const std::set<std::string> listed(paths.begin(), paths.end());
        for (const std::string& candidate : candidates) {
            if (listed.count(candidate) == 0 && platform::PathExists(candidate) &&
                !platform::IsDirectory(candidate)) {
                refused.push_back(candidate);
            }
        }
    }
    ShowRefused(m_window, refused);
    // The icons are set before the model learns of the new rows, so the first paint already finds
    // them.
    registerIcons(before);
    if (m_files.size() > before) {
        m_model->setItemCount(static_cast<int>(m_files.size()));
    }
    updateButtonStates();
}

// Gives each entry from `first` on its own icon at the end of m_imageList: with 5 icons present,
// the next entry gets index 5. Entries hold these indexes, so taking an icon out or moving it
// would give other rows the wrong picture.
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
    // The rows are copied here because the selection is cleared before they are used.
    const std::vector<int> rows = m_listFiles->selectedRows();
    if (rows.empty()) {
        return;
    }
    // The list holds its selection by row number: once the rows are gone, the same numbers
    // would name files never picked, so nothing stays selected (and the preview clears).
    m_listFiles->clearSelection();
    m_listFiles->setCurrentIndex(QModelIndex());
    // Each removal moves the later entries down by one.
    for (size_t k = 0; k < rows.size(); ++k) {
        // Relies on ascending row numbers: rows 1, 3 and 4 are erased at positions 1, 2 and 2.
        m_files.erase(m_files.begin() + (rows[k] - static_cast<int>(k)));
    }
    m_model->setItemCount(static_cast<int>(m_files.size()));
    OnItemChanged();
    updateButtonStates();
}

void FileListPanel::OnClear() {
    // Swapping with an empty vector also gives back the memory, which clear() would keep.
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
    // The bound matters while OnClear runs: m_files is already empty when the model drops its
    // rows, and a selection signal at that moment may still bring old row numbers.
    if (rows.size() == 1 && static_cast<size_t>(rows[0]) < m_files.size()) {
        m_preview->ShowFile(m_files[static_cast<size_t>(rows[0])].szPath);
    }
    // Two or more rows: the pane keeps what it shows.
}

void FileListPanel::OnSortColumn(int column) {
    // m_sortColumn still holds the previous column here, so it may be updated only afterwards. It
    // starts at -1, which equals no column, so the first click sorts ascending.
    m_sortOrder = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                              : Qt::AscendingOrder;
    m_sortColumn = column;
    m_header->setSortMark(column, m_sortOrder);
    // The selected files are remembered by path before the sort, since a row number means another
    // file after it.
    std::set<std::string> selected;
    for (int row : m_listFiles->selectedRows()) {
        selected.insert(m_files[static_cast<size_t>(row)].szPath);
    }
    SortFileEntries(m_files, column, m_sortOrder);
    m_model->setItemCount(static_cast<int>(m_files.size()));  // repaints every row
    // The selection is held by row number: it follows its files to their new rows.
    QItemSelection rows;
    for (size_t i = 0; i < m_files.size(); ++i) {
        if (selected.count(m_files[i].szPath) != 0) {
            const QModelIndex index = m_model->index(static_cast<int>(i), 0);
            rows.select(index, index);
        }
    }
    // One call replaces the old selection by the new one, instead of a change for each row; the
    // Rows flag widens each index in column 0 to its whole row.
    m_listFiles->selectionModel()->select(
        rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Reads the selection and the entries as they are now, so it has to run after both have been
// changed.
void FileListPanel::updateButtonStates() {
    m_btnRemove->setEnabled(!m_listFiles->selectedRows().empty());
    m_btnClear->setEnabled(!m_files.empty());
}

}  // namespace scalindo::ui
