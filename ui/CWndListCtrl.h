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
    // Selected row numbers, ascending.
    std::vector<int> selectedRows() const;

protected:
    // The selection shows only while the list has the focus: every row is repainted when
    // the focus comes or goes.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace scalindo::ui
