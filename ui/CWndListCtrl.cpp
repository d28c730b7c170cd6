#include "ui/CWndListCtrl.h"

#include <QStyledItemDelegate>
#include <algorithm>

#include "ui/CXHeaderCtrl.h"
#include "ui/DialogLook.h"
#include "ui/FileListModel.h"

namespace scalindo::ui {
namespace {

constexpr int kWidths[kFileListColumns] = {270, 90, 130, 130};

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

    // The look's list background; the selection is hidden while the list has no focus.
    const QColor background = CurrentLookColors().list;
    QPalette grey = palette();
    grey.setColor(QPalette::Base, background);
    grey.setColor(QPalette::AlternateBase, background);
    grey.setColor(QPalette::Inactive, QPalette::Highlight, background);
    grey.setColor(QPalette::Inactive, QPalette::HighlightedText,
                  grey.color(QPalette::Inactive, QPalette::Text));
    setPalette(grey);
}

void CWndListCtrl::attach(FileListModel* model, CXHeaderCtrl* header) {
    setHeader(header);
    setModel(model);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < kFileListColumns; ++column) {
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

std::vector<int> CWndListCtrl::selectedRows() const {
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
