/*
 * Remembers where each control stood when it was added and computes its place anew from that
 * rectangle and the extra room. As the present geometry is never the starting point, repeated
 * calls do not add up rounding errors. Controls are held by plain pointer and must outlive the
 * layout.
 */
#include "ui/GrowingLayout.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace scalindo::ui {
namespace {

// Rounds halves away from zero: a share of 0.5 of 5 extra pixels gives 3.
int Share(double share, int extra) {
    return static_cast<int>(std::lround(share * extra));
}

}  // namespace

void GrowingLayout::add(QWidget* control, Growth growth) {
    m_items.push_back({control, control->geometry(), growth});
}

QSize GrowingLayout::extra(QSize size) const {
    return {std::max(0, size.width() - m_default.width()),
            std::max(0, size.height() - m_default.height())};
}

void GrowingLayout::apply(QSize size) const {
    const QSize more = extra(size);
    for (const Item& item : m_items) {
        const Growth& g = item.growth;
        QRect place = item.place;
        place.translate(Share(g.moveX, more.width()), Share(g.moveY, more.height()));
        place.setWidth(place.width() + Share(g.growWidth, more.width()));
        place.setHeight(place.height() + Share(g.growHeight, more.height()));
        if (item.control->geometry() != place) {
            item.control->setGeometry(place);
        }
    }
}

}  // namespace scalindo::ui
