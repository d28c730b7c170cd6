// The file list's column header, painted flat in the dialog grey: titles ellipsised and
// aligned like their columns, shadow-coloured dividers, and a 153-grey line under the items.
// A double-click on a divider does not fit the column to its contents; it is a press. A click
// on a title asks for the list to be sorted by that column; the sorted column shows a small
// arrow beside its title.
#pragma once

#include <QColor>
#include <QHeaderView>

namespace scalindo::ui {

class CXHeaderCtrl : public QHeaderView {
    Q_OBJECT
public:
    explicit CXHeaderCtrl(QWidget* parent = nullptr);

    QColor shadowColor() const { return m_clrShadow; }
    QColor itemTextColor() const { return m_clrItemText; }
    // The column the list is sorted by (-1: none, the order the files came in).
    void setSortMark(int section, Qt::SortOrder order);
    int sortMarkSection() const { return m_sortSection; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void readSystemColors();
    void PaintItem(QPainter& painter, QRect rect, int logicalIndex) const;

    QColor m_clrShadow;      // divider lines; follows palette changes
    QColor m_clrButtonText;  // follows palette changes
    QColor m_clrItemText;    // the titles' colour, fixed when the header is made
    bool m_bDividers = true;
    int m_nGap = 6;  // each title keeps this far from its item's edges
    int m_sortSection = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

}  // namespace scalindo::ui
