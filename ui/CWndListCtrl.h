// The file list: a view over the main dialog's entries, which asks for the texts of the rows
// it paints and keeps only the row count and the selection. Like a virtual list, it holds
// the selection by row number: shrinking the count drops the rows at the end, whatever
// entries were removed.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QTreeView>
#include <vector>

#include "filelist/FileEntry.h"

namespace scalindo::ui {

class CXHeaderCtrl;

// The four columns: "Name" (full path), "Size", "Modified", "Attributes".
class FileListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    FileListModel(const std::vector<FileEntry>& files, const std::vector<QIcon>& icons,
                  QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The row count follows the entries only when told: rows are added or dropped at the
    // end, and every remaining row is repainted.
    void SetItemCount(int count);

private:
    const std::vector<FileEntry>& files_;
    const std::vector<QIcon>& icons_;
    int count_ = 0;
};

class CWndListCtrl : public QTreeView {
    Q_OBJECT
public:
    explicit CWndListCtrl(QWidget* parent = nullptr);

    // Takes the model and sets up the columns, the header and the grey look.
    void Attach(FileListModel* model, CXHeaderCtrl* header);
    // Selected row numbers, ascending.
    std::vector<int> SelectedRows() const;

protected:
    // The selection shows only while the list has the focus: every row is repainted when
    // the focus comes or goes.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace scalindo::ui
