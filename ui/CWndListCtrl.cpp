#include "ui/CWndListCtrl.h"

#include <QStyledItemDelegate>
#include <algorithm>

#include "resources/Strings.h"
#include "ui/CXHeaderCtrl.h"
#include "ui/DialogLook.h"

namespace scalindo::ui {
namespace {

constexpr int kColumns = 4;
constexpr int kTitles[kColumns] = {IDS_COL_NAME, IDS_COL_SIZE, IDS_COL_MODIFIED,
                                   IDS_COL_ATTRIBUTES};
constexpr int kWidths[kColumns] = {270, 90, 130, 130};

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
    return parent.isValid() ? 0 : kColumns;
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
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) {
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
        emit dataChanged(index(0, 0), index(count_ - 1, kColumns - 1));
    }
}

namespace {

// Selected rows look like the others while the list has no focus: background, text and icon
// (an icon drawn as selected would stay tinted on the grey).
class FocusSelectionDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
        if (view != nullptr && !view->hasFocus()) {
            option->state &= ~QStyle::State_Selected;
        }
    }
};

}  // namespace

CWndListCtrl::CWndListCtrl(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setIndentation(0);
    setSortingEnabled(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    // A long path keeps its start and its file name.
    setTextElideMode(Qt::ElideMiddle);
    setItemDelegate(new FocusSelectionDelegate(this));
    setAcceptDrops(false);  // drops go to the window
    viewport()->setAcceptDrops(false);

    // Grey background; the selection is hidden while the list has no focus.
    QPalette grey = palette();
    grey.setColor(QPalette::Base, DialogGrey());
    grey.setColor(QPalette::AlternateBase, DialogGrey());
    grey.setColor(QPalette::Inactive, QPalette::Highlight, DialogGrey());
    grey.setColor(QPalette::Inactive, QPalette::HighlightedText,
                  grey.color(QPalette::Inactive, QPalette::Text));
    setPalette(grey);
}

void CWndListCtrl::Attach(FileListModel* model, CXHeaderCtrl* header) {
    setHeader(header);
    setModel(model);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < kColumns; ++column) {
        setColumnWidth(column, kWidths[column]);
    }
}

void CWndListCtrl::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    viewport()->update();
}

void CWndListCtrl::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

std::vector<int> CWndListCtrl::SelectedRows() const {
    std::vector<int> rows;
    if (selectionModel() == nullptr) {
        return rows;
    }
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace scalindo::ui
