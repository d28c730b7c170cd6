/*
 * Serves the file list to a view as a read-only table that copies nothing: the entries and icons
 * are borrowed by reference, so their owner must keep both vectors alive as long as the model. The
 * row count is kept apart from the vector's size. The owner changes the vector first and then
 * calls setItemCount, which tells the view the difference.
 */
#include "ui/FileListModel.h"

#include <algorithm>

#include "resources/Strings.h"
#include "ui/StringTableText.h"

namespace scalindo::ui {
namespace {

// Indexed by column number, so the order must match the cases of ColumnText.
constexpr int kTitles[kFileListColumns] = {IDS_COL_NAME, IDS_COL_SIZE, IDS_COL_MODIFIED,
                                           IDS_COL_ATTRIBUTES};

const std::string& ColumnText(const FileEntry& entry, int column) {
    switch (column) {
        case 0:
            return entry.szPath;
        case 1:
            return entry.szSize;
        case 2:
            return entry.szModified;
        default:
            return entry.szAttributes;
    }
}

Qt::Alignment ColumnAlignment(int column) {
    return (column == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

FileListModel::FileListModel(const std::vector<FileEntry>& files, const std::vector<QIcon>& icons,
                             QObject* parent)
    : QAbstractTableModel(parent), m_files(files), m_icons(icons) {}

int FileListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and a table's cells have no children.
    return parent.isValid() ? 0 : m_count;
}

int FileListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFileListColumns;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    // The bound is the vector's size, not m_count: the two differ between a change of the entries
    // and the setItemCount that follows, and a row already gone must give an empty value.
    if (!index.isValid() || row < 0 || static_cast<size_t>(row) >= m_files.size()) {
        return {};
    }
    const FileEntry& entry = m_files[static_cast<size_t>(row)];
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(ColumnText(entry, index.column()));
        case Qt::DecorationRole:
            // An entry whose nImage is -1 or past the end of the icons is shown without an icon.
            if (index.column() == 0 && entry.nImage >= 0 &&
                static_cast<size_t>(entry.nImage) < m_icons.size()) {
                return m_icons[static_cast<size_t>(entry.nImage)];
            }
            return {};
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(ColumnAlignment(index.column()));
        default:
            return {};
    }
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kFileListColumns) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return ShownText(kTitles[section]);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(ColumnAlignment(section));
    }
    return {};
}

void FileListModel::setItemCount(int count) {
    count = std::max(count, 0);
    // From 5 rows to 8, rows 5 to 7 are announced as new; from 8 to 5, the same rows as removed.
    // m_count has to change between the begin and end calls, where Qt expects the row count to
    // switch.
    if (count > m_count) {
        beginInsertRows(QModelIndex(), m_count, count - 1);
        m_count = count;
        endInsertRows();
    } else if (count < m_count) {
        beginRemoveRows(QModelIndex(), count, m_count - 1);
        m_count = count;
        endRemoveRows();
    }
    // The entries may have moved although the count is the same, as after a sort, so all rows are
    // reported as changed. An empty list has no valid corner cells to name.
    if (m_count > 0) {
        emit dataChanged(index(0, 0), index(m_count - 1, kFileListColumns - 1));
    }
}

}  // namespace scalindo::ui
