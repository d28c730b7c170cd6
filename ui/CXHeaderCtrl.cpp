/*
 * Paints the column header itself instead of leaving it to the platform style. The constructor
 * caches the palette colours the painting needs, and event() refreshes them when the palette
 * changes. paintEvent fills the clip, walks the sections in visual order and hands each visible
 * one to PaintItem, which asks the model for title and alignment. setSortMark only records which
 * section carries the triangle and repaints; it sorts nothing.
 */
#include "ui/CXHeaderCtrl.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/DialogLook.h"

namespace scalindo::ui {

CXHeaderCtrl::CXHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    readSystemColors();
    // Copied once here, so a later palette change moves the divider colour but not the titles or
    // the triangle.
    m_clrItemText = m_clrButtonText;
    setSectionsClickable(true);
    setSectionsMovable(false);
    setHighlightSections(false);
    // The style's own indicator stays off because PaintItem draws the mark.
    setSortIndicatorShown(false);
}

void CXHeaderCtrl::setSortMark(int section, Qt::SortOrder order) {
    m_sortSection = section;
    m_sortOrder = order;
    // The header paints on its viewport, so the viewport is what needs the repaint.
    viewport()->update();
}

void CXHeaderCtrl::readSystemColors() {
    m_clrShadow = palette().color(QPalette::Dark);
    m_clrButtonText = palette().color(QPalette::ButtonText);
}

bool CXHeaderCtrl::event(QEvent* event) {
    // The base class handles the event first; the colours are then read again from the changed
    // palette.
    bool handled = QHeaderView::event(event);
    if (event->type() == QEvent::PaletteChange) {
        readSystemColors();
    }
    return handled;
}

void CXHeaderCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The platform header would fit the column to its contents; start a drag instead.
    QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(),
                      event->globalPosition(), event->button(), event->buttons(),
                      event->modifiers());
    mousePressEvent(&press);
}

void CXHeaderCtrl::paintEvent(QPaintEvent* event) {
    // Widgets are painted into a back buffer and reach the screen in one piece; with the
    // whole clip filled first, nothing flickers.
    QPainter painter(viewport());
    const QRect clip = event->rect();
    if (clip.isEmpty()) {
        return;
    }
    const LookColors look = CurrentLookColors();
    painter.fillRect(clip, look.panel);
    painter.setFont(font());

    // Scrolling shifts the items left by offset(). Scrolled by 30 with visible widths 100 and 200,
    // left is -30 and total 300, so the closing line on the right stands at x = 269.
    const int left = -offset();
    int total = 0;
    const int count = this->count();
    for (int visual = 0; visual < count; ++visual) {
        int logical = logicalIndex(visual);
        if (isSectionHidden(logical)) {
            continue;
        }
        int width = sectionSize(logical);
        QRect rect(sectionViewportPosition(logical), 0, width, viewport()->height());
        // The gap comes off both sides: a 100-pixel section leaves 88 for its title, and one of 12
        // pixels or less leaves nothing, so PaintItem returns at once.
        PaintItem(painter, rect.adjusted(m_nGap, 0, -m_nGap, 0), logical);
        // The last item gets no divider, since the frame line drawn after the loop closes it.
        if (visual < count - 1 && m_bDividers) {
            painter.setPen(m_clrShadow);
            int x = rect.right();  // the item's last column of pixels
            painter.drawLine(x, rect.top() + 2, x, rect.bottom() - 2);
        }
        total += width;
    }
    if (total > 0) {
        painter.setPen(look.frame);
        int bottom = viewport()->height() - 1;
        painter.drawLine(left, bottom, left + total - 1, bottom);
        painter.drawLine(left + total - 1, 0, left + total - 1, bottom);
    }
}

void CXHeaderCtrl::PaintItem(QPainter& painter, QRect rect, int logicalIndex) const {
    if (rect.width() <= 0 || model() == nullptr) {
        return;
    }
    const QString text = model()->headerData(logicalIndex, orientation()).toString();
    // A section without a title shows no sort triangle either.
    if (text.isEmpty()) {
        return;
    }
    QVariant align = model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole);
    Qt::Alignment horizontal = align.isValid()
                                   ? Qt::Alignment(align.toInt()) & Qt::AlignHorizontal_Mask
                                   : Qt::Alignment(Qt::AlignLeft);
    if (logicalIndex == m_sortSection) {
        // A small triangle at the item's right edge: up for ascending, down for descending.
        constexpr int kMark = 7;
        // With a right edge of 99 the triangle spans x 93 to 99 and its tip is at 96. The title's
        // right edge then moves to 89, which keeps three pixels free between them.
        const int x = rect.right() - kMark + 1;
        const int y = rect.center().y();
        QPolygon triangle;
        if (m_sortOrder == Qt::AscendingOrder) {
            triangle << QPoint(x, y + 2) << QPoint(x + kMark - 1, y + 2) << QPoint(x + 3, y - 2);
        } else {
            triangle << QPoint(x, y - 2) << QPoint(x + kMark - 1, y - 2) << QPoint(x + 3, y + 2);
        }
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_clrItemText);
        painter.drawPolygon(triangle);
        painter.restore();
        rect.setRight(rect.right() - kMark - 3);
    }
    painter.setPen(m_clrItemText);
    painter.drawText(rect, horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
}

}  // namespace scalindo::ui
