#include "ui/CWndListCtrl.h"

#include <QKeyEvent>
#include <algorithm>

#include "ui/CXHeaderCtrl.h"
#include "ui/DialogLook.h"
#include "ui/FileListModel.h"

namespace scalindo::ui {
namespace {

constexpr int kWidths[kFileListColumns] = {270, 90, 130, 130};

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
    setAcceptDrops(false);  // drops go to the window
    viewport()->setAcceptDrops(false);

    // The look's list background; the selection stays in sight while the list has no focus,
    // in a quieter highlight, so that Remove never acts on rows the user cannot see.
    const QColor background = CurrentLookColors().list;
    QPalette grey = palette();
    grey.setColor(QPalette::Base, background);
    grey.setColor(QPalette::AlternateBase, background);
    grey.setColor(QPalette::Inactive, QPalette::Highlight,
                  background == DialogGrey()
                      ? InactiveSelectionGrey()
                      : grey.color(QPalette::Active, QPalette::Highlight).darker(130));
    grey.setColor(QPalette::Inactive, QPalette::HighlightedText,
                  grey.color(QPalette::Inactive, QPalette::Text));
    setPalette(grey);
}

void CWndListCtrl::attach(FileListModel* model, CXHeaderCtrl* header) {
    setHeader(header);
    setModel(model);
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);  // the view turns it off: a title click sorts the list
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < kFileListColumns; ++column) {
        setColumnWidth(column, kWidths[column]);
    }
}

void CWndListCtrl::fitNameColumn(int extra) {
    setColumnWidth(0, kWidths[0] + extra);
}

void CWndListCtrl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        emit removeRequested();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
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
