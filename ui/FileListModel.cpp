#include "ui/FileListModel.h"

#include <algorithm>

#include "resources/Strings.h"

namespace scalindo::ui {
namespace {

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
    : QAbstractTableModel(parent), files_(files), icons_(icons) {}

int FileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

int FileListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFileListColumns;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (!index.isValid() || row < 0 || static_cast<size_t>(row) >= files_.size()) {
        return {};
    }
    const FileEntry& entry = files_[static_cast<size_t>(row)];
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(ColumnText(entry, index.column()));
        case Qt::DecorationRole:
            if (index.column() == 0 && entry.nImage >= 0 &&
                static_cast<size_t>(entry.nImage) < icons_.size()) {
                return icons_[static_cast<size_t>(entry.nImage)];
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
        return QString::fromStdString(LoadStringText(kTitles[section]));
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(ColumnAlignment(section));
    }
    return {};
}

void FileListModel::SetItemCount(int count) {
    count = std::max(count, 0);
    if (count > count_) {
        beginInsertRows(QModelIndex(), count_, count - 1);
        count_ = count;
        endInsertRows();
    } else if (count < count_) {
        beginRemoveRows(QModelIndex(), count, count_ - 1);
        count_ = count;
        endRemoveRows();
    }
    if (count_ > 0) {
        emit dataChanged(index(0, 0), index(count_ - 1, kFileListColumns - 1));
    }
}

}  // namespace scalindo::ui
