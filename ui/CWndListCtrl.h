// The file list: a view over the main dialog's entries, which asks for the texts of the rows
// it paints and keeps only the row count and the selection. Like a virtual list, it holds
// the selection by row number: shrinking the count drops the rows at the end, whatever
// entries were removed.
#pragma once

#include <QTreeView>
#include <vector>

namespace scalindo::ui {

class CXHeaderCtrl;
class FileListModel;

class CWndListCtrl : public QTreeView {
    Q_OBJECT
public:
    explicit CWndListCtrl(QWidget* parent = nullptr);

    // Takes the model and sets up the columns, the header and the grey look.
    void attach(FileListModel* model, CXHeaderCtrl* header);
    // The "Name" column at its default width and `extra` pixels more: a larger list gives
    // its room to the paths.
    void fitNameColumn(int extra);
    // Selected row numbers, ascending.
    std::vector<int> selectedRows() const;

signals:
    // The Delete key: the selected rows are to be removed.
    void removeRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace scalindo::ui
