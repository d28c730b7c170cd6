// The file list's model: it reads the main dialog's entries and their icons in place and
// answers the texts of the rows a view paints.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <vector>

#include "filelist/FileEntry.h"

namespace scalindo::ui {

// The list's columns, in order.
constexpr int kFileListColumns = 4;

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
    void setItemCount(int count);

private:
    const std::vector<FileEntry>& m_files;
    const std::vector<QIcon>& m_icons;
    int m_count = 0;
};

}  // namespace scalindo::ui
