/*
 * Sorts the entries in place with one three-way comparison per column, from which both directions
 * are derived. The caller must repaint and restore any selection held by row number.
 */
#include "ui/FileListSort.h"

#include <QCollator>
#include <QString>
#include <algorithm>

namespace scalindo::ui {
namespace {

// -1, 0 or 1 as `a` sorts before, with or after `b` in `column`.
int CompareIn(const QCollator& collator, const FileEntry& a, const FileEntry& b, int column) {
    switch (column) {
        case 1:
            // Compared instead of subtracted, as a difference may not fit the int result.
            return a.nBytes < b.nBytes ? -1 : (a.nBytes > b.nBytes ? 1 : 0);
        case 2:
            return a.nModified < b.nModified ? -1 : (a.nModified > b.nModified ? 1 : 0);
        case 3:
            return collator.compare(QString::fromStdString(a.szAttributes),
                                    QString::fromStdString(b.szAttributes));
        default:
            return collator.compare(QString::fromStdString(a.szPath),
                                    QString::fromStdString(b.szPath));
    }
}

}  // namespace

void SortFileEntries(std::vector<FileEntry>& files, int column, Qt::SortOrder order) {
    QCollator collator;  // the default locale
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(files.begin(), files.end(), [&](const FileEntry& a, const FileEntry& b) {
        const int result = CompareIn(collator, a, b, column);
        // Descending asks for > 0 and does not negate the ascending test: a negation would be true
        // for equal rows, which breaks the sort's ordering rule.
        return order == Qt::AscendingOrder ? result < 0 : result > 0;
    });
}

}  // namespace scalindo::ui
